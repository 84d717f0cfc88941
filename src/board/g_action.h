#pragma once
// Game-wide animation timings, alive for the whole run.
#include "framework/core/static_state.h"

class GAction {
 public:
  // --- the state of the run (one struct, so that a reset cannot forget a field)
  struct State {
    // Seconds of the press highlight; the tile template's value replaces it.
    float hilightDuration = 0.1f;
    // Nominal seconds of a tile move; the tile template's value replaces it.
    float moveDuration = 0.5f;
    bool operator==(const State&) const = default;
  };
  static float& hilightDuration() { return Shared().hilightDuration; }
  static float& moveDuration() { return Shared().moveDuration; }

 private:
  static State& Shared() { return CStaticState<State>::Get(); }
};
