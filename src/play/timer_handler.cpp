#include "play/timer_handler.h"

#include <algorithm>
#include <string>

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/play_status.h"
#include "framework/core/float_compare.h"
#include "framework/sound/c_snd_manager.h"
#include "platform/core/time.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/graphic.h"
#include "play/play_panel_hooks.h"

namespace {

constexpr std::array<const char*, 3> kStarNames{"StarL", "StarM", "StarR"};
// With no sane tick rate from the scene the bar still moves ten times a second.
constexpr float kFallbackTimerSpeed = 10;

qe::GameObject* StarFg(const qe::GameObject* a_oStar) { return a_oStar ? a_oStar->findChild("StarFg") : nullptr; }

}  // namespace

void TimerHandler::readFields(const qe::FieldReader& fields) {
  fields.read("timerMinute", timerMinute);
  fields.read("starPosPercent", starPosPercent);
  fields.read("addTimerPercent", addTimerPercent);
  fields.read("timerSpeed", timerSpeed);
}

void TimerHandler::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  SetupTimer();
  SetupStars();
}

void TimerHandler::SetupTimer() {
  if (!(timerMinute > 0)) timerMinute = kDefaultTimerMinute;
  maxTimer = timerMinute * 60;
  currentTimer = maxTimer;
  qe::GameObject* fg = gameObject()->findDescendant("TmFg");
  timerImg = fg ? fg->getComponent<qe::Image>() : nullptr;
  UpdateTimerImg();
  m_bIsSetup = true;
}

void TimerHandler::SetupStars() {
  // The left star must not hold longer than the middle one, nor the right one less long.
  const float p = std::clamp(starPosPercent, 0.0f, 50.0f);
  starPosTime = {maxTimer * p / 100, maxTimer * 50 / 100, maxTimer * (100 - p) / 100};
  qe::GameObject* row = gameObject()->findDescendant("TmStars");
  for (size_t i = 0; i < stars.size(); ++i) {
    stars[i] = row ? row->findChild(kStarNames[i]) : nullptr;
    // The stars start as the full time has them, without the sound of a star coming back.
    SetStarActive(stars[i].get(), ExIsGreatEquals(currentTimer, starPosTime[i]));
  }
}

void TimerHandler::StartRunTimer() {
  if (!m_bIsSetup) return;
  PlayStatus::OnTimerStarted();
  // A pause followed at once by a clear would otherwise leave the old countdown, which has not
  // reached its next tick yet, running beside the new one at twice the speed.
  stopAllTasks();
  startTask(RunTimer());
}

qe::Task TimerHandler::RunTimer() {
  const float tick = 1 / (timerSpeed > 0 ? timerSpeed : kFallbackTimerSpeed);
  // A wait ends on a frame, which is mostly a little after the tick: the time taken off is the
  // game time that really went by, so the stage loses one second per second at any frame rate.
  const qe::Time& clock = qe::Engine::get().time();
  double lastTick = clock.time();
  while (currentTimer > 0) {
    co_await qe::Wait(tick);
    if (!PlayStatus::IsTimerRunning()) co_return;
    const double now = clock.time();
    // While a notice waits for the player's decision the stage loses no time; the countdown
    // goes on by itself once it has closed.
    if (!PlayPanelHooks::IsDecisionOpen()) currentTimer -= static_cast<float>(now - lastTick);
    lastTick = now;
    UpdateTimerImg();
    CheckStarState(starPosTime);
  }
}

void TimerHandler::AddTimer(float a_fPercent) {
  if (!m_bIsSetup) return;
  if (ExIsEquals(a_fPercent, 0)) a_fPercent = addTimerPercent;
  currentTimer = std::min(currentTimer + maxTimer * a_fPercent / 100, maxTimer);
  CheckStarState(starPosTime);
}

void TimerHandler::ResetTimer(float a_fPercent) {
  if (!m_bIsSetup) return;
  PlayStatus::OnTimerStopped();
  AddTimer(a_fPercent);
  UpdateTimerImg();
  SetAllStarActive(true);
}

int TimerHandler::GetActiveStarCnt() const {
  return static_cast<int>(
      std::count_if(stars.begin(), stars.end(), [](const auto& s) { return IsStarActive(s.get()); }));
}

void TimerHandler::CheckStarState(const std::array<float, 3>& a_oPosTime) {
  bool isLit = false;
  for (size_t i = stars.size(); i-- > 0;) {
    qe::GameObject* star = stars[i].get();
    if (!star) continue;
    const bool isActive = IsStarActive(star);
    const bool isReached = ExIsGreatEquals(currentTimer, a_oPosTime[i]);
    if (!isReached && isActive) {
      SetStarActive(star, false);
    } else if (isReached && !isActive) {
      SetStarActive(star, true);
      isLit = true;
    }
  }
  if (isLit) {
    if (auto* snd = CSndManager::InstanceOrNull()) snd->PlayFXSnd(kStarSndPath, 0, false);
  }
}

bool TimerHandler::IsStarActive(const qe::GameObject* a_oStar) {
  const qe::GameObject* fg = StarFg(a_oStar);
  return fg && fg->activeSelf();
}

void TimerHandler::SetStarActive(qe::GameObject* a_oStar, bool a_bIsActive) {
  if (qe::GameObject* fg = StarFg(a_oStar)) fg->setActive(a_bIsActive);
}

void TimerHandler::SetAllStarActive(bool a_bIsActive) {
  for (auto& star : stars)
    if (star) star->setActive(a_bIsActive);
}

void TimerHandler::UpdateTimerImg() {
  if (timerImg && maxTimer > 0) timerImg->fillAmount = std::clamp(currentTimer / maxTimer, 0.0f, 1.0f);
}
