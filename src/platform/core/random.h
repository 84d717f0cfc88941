#pragma once
// The one seedable source of random numbers of the game (--seed).
#include <cstdint>
#include <random>

namespace qe {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  float rangeF(float minInclusive, float maxInclusive);
  float value() { return rangeF(0, 1); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace qe
