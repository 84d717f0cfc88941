#pragma once
// The game's one shuffle: for every position from the front, swap it with a position drawn from
// the whole list. Every random reordering of the game (the picture deal, the fly-in sides, the
// shuffle item) goes through here so that a seeded run replays exactly.
#include <utility>
#include <vector>

#include "platform/core/random.h"

// Note the draw covers the whole range each time, not only the rest of the list; the game has
// always shuffled this way and seeded replays depend on the exact sequence of draws.
template <class T>
void ExShuffle(std::vector<T>& list, qe::Random& random) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    const int r = random.range(0, count);
    using std::swap;  // also reaches the proxy swap of std::vector<bool>
    if (r != i) swap(list[i], list[r]);
  }
}
