#pragma once
// The two music tracks, composed and played by the generator: a chord progression with a bass
// line, a melody in four sections (A, A' with its answer, a contrasting B, A'' doubled and
// harmonised) and light percussion. Each is rendered into a loop whose tails wrap round to its
// start, so it plays on for an hour without a seam.
#include <vector>

#include "synth.h"

using MusicTrack = synth::Sound;

const std::vector<MusicTrack>& allTracks();

// The music sits a little under the effects, so a tap is always heard over it.
constexpr float kMusicRmsDb = -20;
// Vorbis' quality scale: a mono track at this quality is 30 to 45 kbit/s, and nothing a phone's
// speaker plays is lost.
constexpr float kMusicQuality = 0.0f;

// Bars per section and sections per track: A A' B A''.
constexpr int kBarsPerSection = 8;
constexpr int kSections = 4;
