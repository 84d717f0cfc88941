#pragma once
// The playing time of an Ogg Vorbis file, read from its pages without decoding.
#include <cstdint>
#include <vector>

namespace qe {

// Seconds of sound in an Ogg Vorbis file: the last page's granule position (the count of samples
// per channel) over the sample rate of the identification header. 0 for anything that is not a
// well-formed start of an Ogg Vorbis stream (never reads past the bytes given); a file cut short
// counts up to its last whole page header.
float oggLengthSeconds(const std::vector<uint8_t>& bytes);

}  // namespace qe
