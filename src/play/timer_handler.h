#pragma once
// The stage timer on "StageTimer": a countdown shown as a shrinking bar "TmFg" with three stars
// above it. The first triple clear starts it, every later clear adds time, a pause or a restart
// stops it; the stars still lit when the stage is won are its rating.
#include <array>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"
#include "platform/core/task.h"

namespace qe {
class Image;
}

class TimerHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "TimerHandler"; }

  // --- set in the scene
  float timerMinute = 0;       // stage length in minutes; 0 means 3
  float starPosPercent = 25;   // the outer stars' thresholds, in percent of the full time
  float addTimerPercent = 10;  // bonus per clear, in percent of the full time
  float timerSpeed = 10;       // countdown ticks per second

  // --- made at set-up
  float maxTimer = 0;
  float currentTimer = 0;
  std::array<float, 3> starPosTime{};
  std::array<qe::Handle<qe::GameObject>, 3> stars;  // "StarL", "StarM", "StarR" under "TmStars"
  qe::Handle<qe::Image> timerImg;                    // "TmFg"

  // Starts the countdown (the stage's first clear sets IS_RUN_TIMER with it).
  void StartRunTimer();
  // Adds percent of the full time (0: the standard bonus), never past the full time.
  void AddTimer(float a_fPercent);
  // Stops the countdown and adds time (pause: 0, restart: 100).
  void ResetTimer(float a_fPercent);
  int GetActiveStarCnt() const;

  void Awake() override;
  void readFields(const qe::FieldReader& fields) override;
};
