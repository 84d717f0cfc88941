#pragma once
// A test that a state of play can still be won without items, as far as the next triple goes.
// With s tiles in the bar, at most 7 - s more tiles can be taken up to and including the one that
// completes the next triple. Those must include the tiles still missing from that triple and every
// tile on the board above them, directly or through others. When no picture can be completed
// that way the bar must overflow whatever is played, so the state is lost. (A triple completed
// on the way would itself be such a triple, so looking at each picture alone is enough.)
//
// Sound: it only ever says "lost" for states that are lost. It looks one triple ahead, so many
// lost states pass it; the search finds those out.
#include <cstdint>
#include <vector>

#include "solver/play_state.h"

// Working memory kept from call to call, so that the test allocates nothing once it has grown.
struct OverflowScratch {
  struct Candidate {
    int picture;
    int first, size;  // into `members`: the tile and the board tiles above it
  };
  std::vector<uint32_t> stamp;
  uint32_t now = 0;
  std::vector<int> stack;
  std::vector<int> members;
  std::vector<Candidate> candidates;
};

bool CanClearBeforeOverflow(const PlayState& state, OverflowScratch& scratch);
