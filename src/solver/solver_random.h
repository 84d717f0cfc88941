#pragma once
// Seeds derived from one seed, so that every deal of a run and every shuffle of a deal has a
// random source of its own: results then do not depend on the order in which deals are played,
// nor on how many threads play them.
#include <cstdint>

namespace solver_random {

// SplitMix64: a full-period mix of one 64-bit value; neighbouring inputs give unrelated outputs.
constexpr uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Deal i of a run seeded with `seed` is the deal of seed + i, so `solve --seed` reproduces any
// deal of a `simulate` run.
constexpr uint64_t DealSeed(uint64_t runSeed, uint64_t index) { return runSeed + index; }
// The player's own choices (the random policy, ties) in deal `dealSeed`.
constexpr uint64_t PlayerSeed(uint64_t dealSeed) { return Mix(dealSeed ^ 0x506C61796572ull); }
// The k-th shuffle item used in deal `dealSeed` (k from 0).
constexpr uint64_t ShuffleSeed(uint64_t dealSeed, int k) {
  return Mix(Mix(dealSeed ^ 0x53687566666C65ull) + static_cast<uint64_t>(k));
}

}  // namespace solver_random
