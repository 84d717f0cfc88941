#include "framework/storage/info_salvage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/storage/base64.h"

namespace info_salvage {
namespace {

bool IsBase64Char(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// A MessagePack string header at bytes[at]: its length and where the text starts.
bool ReadStringHeader(std::span<const uint8_t> bytes, size_t at, size_t& length, size_t& start) {
  if (at >= bytes.size()) return false;
  const uint8_t tag = bytes[at];
  if ((tag & 0xE0) == 0xA0) {  // fixstr
    length = tag & 0x1F;
    start = at + 1;
  } else if (tag == 0xD9 && at + 1 < bytes.size()) {  // str 8
    length = bytes[at + 1];
    start = at + 2;
  } else if (tag == 0xDA && at + 2 < bytes.size()) {  // str 16
    length = (size_t(bytes[at + 1]) << 8) | bytes[at + 2];
    start = at + 3;
  } else {
    return false;
  }
  return start + length <= bytes.size();
}

}  // namespace

std::optional<std::vector<uint8_t>> DecodeBase64Lenient(std::span<const uint8_t> text) {
  // Every character keeps its place, so the bytes around a damaged one decode as they were: a
  // damaged character reads as zero bits, the padding and whatever follows it are dropped, and
  // a cut-off end is padded again.
  std::string cleaned;
  cleaned.reserve(text.size() + 3);
  for (uint8_t c : text) {
    if (c == '=') break;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    cleaned += IsBase64Char(c) ? static_cast<char>(c) : 'A';
  }
  if (cleaned.size() % 4 == 1) cleaned.pop_back();
  while (cleaned.size() % 4 != 0) cleaned += '=';
  if (cleaned.empty()) return std::nullopt;
  return base64::Decode(cleaned);
}

std::optional<std::string> FindTextEntry(std::span<const uint8_t> msgpack, std::string_view a_oKey) {
  for (size_t at = 0; at < msgpack.size(); ++at) {
    size_t length = 0, start = 0;
    if (!ReadStringHeader(msgpack, at, length, start) || length != a_oKey.size()) continue;
    if (!std::equal(a_oKey.begin(), a_oKey.end(), msgpack.begin() + static_cast<std::ptrdiff_t>(start))) continue;
    size_t valueLength = 0, valueStart = 0;
    if (!ReadStringHeader(msgpack, start + length, valueLength, valueStart)) continue;
    return std::string(msgpack.begin() + static_cast<std::ptrdiff_t>(valueStart),
                       msgpack.begin() + static_cast<std::ptrdiff_t>(valueStart + valueLength));
  }
  return std::nullopt;
}

}  // namespace info_salvage
