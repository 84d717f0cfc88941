#include "platform/res/wav_info.h"

#include <algorithm>
#include <cstring>

namespace qe {
namespace {

uint32_t readU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

bool isId(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// The fields of the fmt chunk we need: sample rate at offset 4, byte rate at offset 8.
constexpr uint64_t kMinFmtSize = 16;

}  // namespace

float wavLengthSeconds(const std::vector<uint8_t>& bytes) {
  const uint64_t n = bytes.size();
  if (n < 12 || !isId(bytes.data(), "RIFF") || !isId(bytes.data() + 8, "WAVE")) return 0;
  uint32_t byteRate = 0;
  bool haveFmt = false;
  uint64_t at = 12;
  while (at + 8 <= n) {
    const uint8_t* chunk = bytes.data() + at;
    const uint64_t size = readU32(chunk + 4);
    const uint64_t body = at + 8;
    if (isId(chunk, "fmt ")) {
      if (size < kMinFmtSize || body + kMinFmtSize > n) return 0;
      byteRate = readU32(bytes.data() + body + 8);
      haveFmt = true;
    } else if (isId(chunk, "data")) {
      if (!haveFmt || byteRate == 0) return 0;
      // Streamed or cut files announce more data than they hold: count what is there.
      const uint64_t available = std::min(size, n - body);
      return static_cast<float>(static_cast<double>(available) / byteRate);
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return 0;
}

}  // namespace qe
