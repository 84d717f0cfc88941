#pragma once
// The stage timer on "StageTimer": a countdown shown as a shrinking bar "TmFg" with three stars
// above it. The first triple clear starts it, every later clear adds time, a pause or a restart
// stops it, and it holds while a notice waits for the player's decision; the stars still lit
// when the stage is won are its rating. Running out of time only costs the stars: the stage
// goes on.
#include <array>
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"
#include "platform/core/task.h"

namespace qe {
class Image;
}

class TimerHandler : public CComponent {
 public:
  static constexpr std::string_view kStarSndPath = "Sounds/Pick Coin";
  // A stage without a length of its own lasts three minutes.
  static constexpr float kDefaultTimerMinute = 3;

  std::string_view typeName() const override { return "TimerHandler"; }

  // --- set in the scene
  float timerMinute = 0;  // stage length in minutes; 0 means 3
  // The outer stars' thresholds, in percent of the full time (0..50): with 25 the right star
  // holds while three quarters of the time is left and the left one while a quarter is.
  float starPosPercent = 25;
  // Bonus per clear, in percent of the full time: 3 % of three minutes is 5.4 s, about what a
  // steady player needs for the three taps of a clear, so steady play keeps three stars and a
  // hesitant one sees them go.
  float addTimerPercent = 3;
  // Countdown ticks per second: how often the bar and the stars are brought up to date (the
  // stage loses one second per second whatever it is). Ten keeps a star's change within 0.1 s.
  float timerSpeed = 10;

  // --- made at set-up
  float maxTimer = 0;
  float currentTimer = 0;
  std::array<float, 3> starPosTime{};
  std::array<qe::Handle<qe::GameObject>, 3> stars;  // "StarL", "StarM", "StarR" under "TmStars"
  qe::Handle<qe::Image> timerImg;                   // "TmFg"

  // Starts the countdown and sets IS_RUN_TIMER; a countdown already running is replaced, so
  // there is never more than one.
  void StartRunTimer();
  // Adds percent of the full time (0: the standard bonus), never past the full time.
  void AddTimer(float a_fPercent);
  // Stops the countdown and adds time (pause: 0, restart: 100).
  void ResetTimer(float a_fPercent);
  // The stars lit now (0 to 3): the rating of a win.
  int GetActiveStarCnt() const;

  void SetupTimer();
  void SetupStars();
  // Puts out the stars whose threshold the time has fallen below and lights those it has
  // reached again ("Sounds/Pick Coin" once when any was lit), from "StarR" to "StarL".
  void CheckStarState(const std::array<float, 3>& a_oPosTime);
  static bool IsStarActive(const qe::GameObject* a_oStar);
  static void SetStarActive(qe::GameObject* a_oStar, bool a_bIsActive);
  // Shows or hides the three star objects themselves (their "StarFg" stays as it is).
  void SetAllStarActive(bool a_bIsActive);

  void Awake() override;
  void readFields(const qe::FieldReader& fields) override;

 private:
  qe::Task RunTimer();
  void UpdateTimerImg();
  bool m_bIsSetup = false;
};
