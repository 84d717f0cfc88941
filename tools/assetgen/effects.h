#pragma once
// The game's short sounds, one per event a player must tell apart, synthesised at one loudness
// and written as Ogg Vorbis.
#include <vector>

#include "synth.h"

using Effect = synth::Sound;

// Every effect of GameSounds plus the touch sounds of the interface, before mastering.
const std::vector<Effect>& allEffects();

// Effects share this loudness, so none jumps out over another; the ceiling leaves headroom for
// several at once.
constexpr float kEffectRmsDb = -18;
constexpr float kPeakDb = -3;
// Sounds are mastered this far under the ceiling: Vorbis' rounding of a sharp attack may lift a
// peak by a fraction of a decibel.
constexpr float kCodecHeadroomDb = 1;
// Vorbis' quality for the effects: higher than the music's, since a short attack is where the
// codec's smearing would be heard; at this quality an effect is a tenth of its WAV.
constexpr float kEffectQuality = 0.4f;
