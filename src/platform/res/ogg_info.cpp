#include "platform/res/ogg_info.h"

#include <cstring>

namespace qe {
namespace {

constexpr size_t kPageHeader = 27;  // "OggS", version, flags, granule (8), serial, sequence, CRC, segments
constexpr size_t kGranuleAt = 6;
constexpr size_t kSegmentsAt = 26;
constexpr uint64_t kNoGranule = ~uint64_t(0);  // a page on which no packet ends

uint64_t readLe(const uint8_t* p, int size) {
  uint64_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

bool isPageAt(const std::vector<uint8_t>& b, size_t at) {
  return at + kPageHeader <= b.size() && std::memcmp(b.data() + at, "OggS", 4) == 0 && b[at + 4] == 0;
}

// The sample rate of the Vorbis identification header, the first packet of the first page.
uint32_t vorbisRate(const std::vector<uint8_t>& b) {
  if (!isPageAt(b, 0)) return 0;
  const size_t packet = kPageHeader + b[kSegmentsAt];
  constexpr size_t kRateAt = 12;  // type (1), "vorbis" (6), version (4), channels (1)
  if (packet + kRateAt + 4 > b.size() || b[packet] != 1 || std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0)
    return 0;
  return uint32_t(readLe(b.data() + packet + kRateAt, 4));
}

}  // namespace

float oggLengthSeconds(const std::vector<uint8_t>& bytes) {
  const uint32_t rate = vorbisRate(bytes);
  if (rate == 0 || bytes.size() < kPageHeader) return 0;
  // From the end back to the last page that ends a packet; the headers' pages have granule 0.
  for (size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
    if (!isPageAt(bytes, at)) continue;
    const uint64_t granule = readLe(bytes.data() + at + kGranuleAt, 8);
    if (granule == kNoGranule) continue;
    return static_cast<float>(static_cast<double>(granule) / rate);
  }
  return 0;
}

}  // namespace qe
