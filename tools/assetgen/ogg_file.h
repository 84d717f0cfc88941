#pragma once
// Ogg Vorbis for the music: a track of a minute or more is some 20 times smaller than as WAV.
// The stream's serial number is fixed, and the encoder draws on nothing else that changes, so the
// same samples always give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "synth.h"

namespace synth {

// Encodes mono samples at kRate; `quality` is Vorbis' scale (-0.1 smallest, 1 best).
std::vector<uint8_t> encodeOgg(const Samples& s, float quality, std::string& error);

// Decodes an Ogg Vorbis file to mono samples (the first channel); empty with `error` set when the
// bytes are not one.
Samples decodeOgg(const std::vector<uint8_t>& bytes, int* rate, std::string& error);

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace synth
