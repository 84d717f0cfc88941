#include "play/timer_readout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/g_data.h"
#include "framework/core/c_schedule_manager.h"
#include "platform/ui/graphic.h"
#include "play/timer_handler.h"

// Bright enough to read on the dark bar track, apart even for a player who tells red from green
// badly: they also step from light (green, yellow) to dark (red).
const std::array<qe::Color, 4> TimerReadout::kBarColours = {
    qe::Color{0.95f, 0.36f, 0.36f, 1}, qe::Color{1.0f, 0.6f, 0.22f, 1}, qe::Color{1.0f, 0.84f, 0.28f, 1},
    qe::Color{0.45f, 0.84f, 0.42f, 1}};

qe::Color TimerReadout::BarColourFor(int a_nLitStars) {
  return kBarColours[static_cast<size_t>(std::clamp(a_nLitStars, 0, 3))];
}

void TimerReadout::FormatSeconds(float a_fSeconds, char (&a_oOut)[16]) {
  // A stage lasts minutes, not days: the cap keeps any float from the scene in the buffer.
  const int whole = a_fSeconds > 0 ? static_cast<int>(std::min(std::ceil(a_fSeconds), 5999.0f)) : 0;
  std::snprintf(a_oOut, sizeof a_oOut, "%d:%02d", whole / 60, whole % 60);
}

void TimerReadout::Start() {
  CComponent::Start();
  if (!GData::isInitScene()) return;
  m_oTimer = gameObject()->getComponent<TimerHandler>();
  qe::GameObject* label = gameObject()->findDescendant("TmText");
  m_oText = label ? label->getComponent<qe::Text>() : nullptr;
  Show();
  CScheduleManager::Instance()->AddComponent(this);
}

void TimerReadout::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  Show();
}

void TimerReadout::Show() {
  const TimerHandler* timer = m_oTimer.get();
  if (!timer) return;
  const int seconds = timer->currentTimer > 0 ? static_cast<int>(std::ceil(timer->currentTimer)) : 0;
  if (seconds != m_nShownSeconds) {
    if (qe::Text* text = m_oText.get()) {
      char shown[16];
      FormatSeconds(timer->currentTimer, shown);
      text->text = shown;  // a few characters: no allocation
    }
    m_nShownSeconds = seconds;
  }
  const int stars = timer->GetActiveStarCnt();
  if (stars != m_nShownStars) {
    if (qe::Image* bar = timer->timerImg.get()) bar->color = BarColourFor(stars);
    m_nShownStars = stars;
  }
}
