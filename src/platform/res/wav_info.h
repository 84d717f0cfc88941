#pragma once
// The playing time of a WAV file, read from its RIFF header.
#include <cstdint>
#include <vector>

namespace qe {

// Seconds of sound in a RIFF/WAVE file: the data chunk's size over the fmt chunk's byte rate.
// 0 for anything that is not a well-formed WAV header (never reads past the bytes given).
float wavLengthSeconds(const std::vector<uint8_t>& bytes);

}  // namespace qe
