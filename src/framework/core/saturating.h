#pragma once
// Counters read from the player's files may already stand at the end of their range: adding to
// them stops there instead of overflowing (which would be undefined, and would turn a count
// negative).
#include <limits>

inline int SaturatingAdd(int a_nValue, int a_nAdd) {
  int sum = 0;
  if (!__builtin_add_overflow(a_nValue, a_nAdd, &sum)) return sum;
  return a_nAdd > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
