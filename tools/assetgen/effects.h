#pragma once
// The game's short sounds, one per event a player must tell apart, synthesised at one loudness.
#include <string_view>
#include <vector>

#include "synth.h"

struct Effect {
  std::string_view path;  // the resource path ("Sounds/...") the game plays it by
  synth::Samples (*make)();
};

// Every effect of GameSounds plus the touch sounds of the interface, before mastering.
const std::vector<Effect>& allEffects();

// Effects share this loudness, so none jumps out over another; the ceiling leaves headroom for
// several at once.
constexpr float kEffectRmsDb = -18;
constexpr float kPeakDb = -3;
