#pragma once
// Approximate float equality, used wherever the game compares floats for equality.
// Positions and durations come out of sums and products that differ in their last bits, so an
// exact == would make "is the board root still at its start position" and similar tests flaky.
#include <algorithm>
#include <cmath>
#include <limits>

// a equals b when |a - b| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float): relative
// for ordinary values, with a tiny absolute floor so that values next to zero still compare equal.
inline bool ExIsEquals(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(a - b) < tolerance;
}

inline bool ExIsLessEquals(float a, float b) { return a < b || ExIsEquals(a, b); }
inline bool ExIsGreatEquals(float a, float b) { return a > b || ExIsEquals(a, b); }
