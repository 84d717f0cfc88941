#include "play/gift_handler.h"

#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"
#include "play/ads_ready.h"

namespace {
// A lively but short wobble: 60 degrees at first, five swings a second, fading out.
constexpr float kShakeStrength = 60.0f;
constexpr float kShakeVibrato = 5.0f;
constexpr float kShakeRandomness = 45.0f;
}  // namespace

void GiftHandler::readFields(const qe::FieldReader& a_oFields) {
  a_oFields.read("waitTime", waitTime);
  a_oFields.read("aniDuration", aniDuration);
  a_oFields.read("isAnimationOff", isAnimationOff);
}

void GiftHandler::Awake() {
  CComponent::Awake();
  if (GData::isInitScene()) MyPlaySceneManager::AddHandler("GiftHandler", this);
}

void GiftHandler::Start() {
  CComponent::Start();
  if (!GData::isInitScene()) return;
  startTask(ShakeNowAndThen());
  startTask(WaitForTheAd());
  SetAnimationActive(true);
}

qe::Task GiftHandler::WaitForTheAd() {
  // Half a second between looks: soon enough that the box wakes with the ad, rare enough to cost
  // nothing.
  constexpr float kLookEvery = 0.5f;
  while (true) {
    co_await qe::Wait(kLookEvery);
    if (m_bIsOffered && isAnimationOff && IsRewardAdsReady()) SetAnimationActive(true);
  }
}

qe::Task GiftHandler::ShakeNowAndThen() {
  // A period of 0 would spin the task without ever waiting.
  const float period = waitTime > 0 ? waitTime : 1.0f;
  while (true) {
    co_await qe::Wait(period);
    if (isAnimationOff) continue;
    qe::GameObject* box = gameObject()->findChild("OnGiftImg");
    qe::Engine::get().tweens().shakeRotation(box ? box : gameObject(), aniDuration, kShakeStrength, kShakeVibrato,
                                             kShakeRandomness, true);
  }
}

void GiftHandler::SetAnimationActive(bool a_bIsActive) {
  // A designer's test play earns no coins: the box stays shut.
  m_bIsOffered = a_bIsActive && !GData::isTestPlay();
  const bool usable = m_bIsOffered && IsRewardAdsReady();
  if (qe::GameObject* zone = gameObject()->findChild("ClickZone")) zone->setActive(usable);
  if (qe::GameObject* stop = gameObject()->findChild("StopClick")) stop->setActive(!usable);
  isAnimationOff = !usable;
}
