#pragma once
// A decaying swing for shakes: `swings` full back-and-forths over the progress p from 0 to 1,
// shrinking to nothing, so a shake starts and ends exactly at rest. No random draw: the engine's
// seeded source belongs to the game (the hint's pick, the shuffle), and a shake must not change
// what a seed plays.
#include <cmath>

namespace board_fx {

inline float Wobble(float p, float amplitude, int swings) {
  constexpr float kTwoPi = 6.28318530718f;
  if (!(p > 0) || p >= 1) return 0;
  return amplitude * std::sin(p * static_cast<float>(swings) * kTwoPi) * (1 - p);
}

}  // namespace board_fx
