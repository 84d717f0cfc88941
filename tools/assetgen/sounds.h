#pragma once
// The game's sounds, effects and music, as mono Ogg Vorbis at 44.1 kHz under their resource
// paths: a tenth of their size as WAV, which matters most for the web page's download.
#include <cstdint>
#include <string>
#include <vector>

#include "effects.h"
#include "music.h"

// An effect at the shared loudness, with its ends faded, encoded: the bytes of its Ogg file.
std::vector<uint8_t> encodedEffect(const Effect& effect, std::string& error);
// A track at the music's loudness, encoded: the bytes of its Ogg file; empty with `error` set
// when the encoder fails.
std::vector<uint8_t> encodedTrack(const MusicTrack& track, std::string& error);

// `outDir` is the generated assets' root; the files land in its Sounds/ folder.
bool writeAllSounds(const std::string& outDir);
