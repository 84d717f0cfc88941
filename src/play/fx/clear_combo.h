#pragma once
// The combo of triple clears: each clear that follows the one before within a short window is one
// step higher (a higher pitch), up to the last step; a longer pause starts over at step 0.
#include <cstddef>

class ClearCombo {
 public:
  // A triple takes three taps; a quick player taps about every 0.4 s and the bar's test follows
  // 0.5 s after the third tile lands, so clears in a brisk run come 1.5 to 2 s apart. Two seconds
  // keep such a run going; a player who stops to look for the next triple starts over.
  static constexpr double kWindowSeconds = 2.0;

  explicit ClearCombo(size_t a_nSteps) : m_nSteps(a_nSteps) {}

  // The step of a clear at `now` (seconds of game time), 0 .. steps - 1.
  size_t Next(double a_dNow);

 private:
  size_t m_nSteps;
  size_t m_nStep = 0;
  double m_dLast = 0;
  bool m_bIsRunning = false;
};
