#include "platform/core/random.h"

namespace qe {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Draw by rejection so every value of the range is equally likely, independent of the
  // standard library's distribution code (which differs between library versions).
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t v;
  do v = gen_();
  while (v >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(v % span));
}

float Random::rangeF(float minInclusive, float maxInclusive) {
  // 24 random bits give every representable step of a float in [0, 1].
  const float unit = static_cast<float>(gen_() >> 40) / static_cast<float>((1u << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

}  // namespace qe
