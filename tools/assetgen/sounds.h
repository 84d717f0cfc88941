#pragma once
// The game's sounds: the effects as 16-bit mono WAV, the music as Ogg Vorbis, all at 44.1 kHz,
// written under their resource paths.
#include <cstdint>
#include <string>
#include <vector>

#include "effects.h"
#include "music.h"

// An effect at the shared loudness, with its ends faded: the samples its WAV holds.
synth::Samples masteredEffect(const Effect& effect);
// A track at the music's loudness, encoded: the bytes of its Ogg file; empty with `error` set
// when the encoder fails.
std::vector<uint8_t> encodedTrack(const MusicTrack& track, std::string& error);

// `outDir` is the generated assets' root; the files land in its Sounds/ folder.
bool writeAllSounds(const std::string& outDir);
