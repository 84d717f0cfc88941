#include "player/utf16_text.h"

#include <utf8cpp/utf8.h>

namespace utf16_text {

std::optional<std::vector<uint8_t>> EncodeUtf16Le(std::string_view utf8) {
  if (!utf8::is_valid(utf8.begin(), utf8.end())) return std::nullopt;
  std::u16string units;
  utf8::unchecked::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(units));
  std::vector<uint8_t> bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t u : units) {
    bytes.push_back(static_cast<uint8_t>(u & 0xFF));
    bytes.push_back(static_cast<uint8_t>(u >> 8));
  }
  return bytes;
}

std::optional<std::string> DecodeToUtf8(const std::vector<uint8_t>& bytes) {
  size_t start = 0;
  bool bigEndian = false;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    std::string text(bytes.begin() + 3, bytes.end());
    if (!utf8::is_valid(text.begin(), text.end())) return std::nullopt;
    return text;
  }
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
    start = 2;
  } else if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
    start = 2;
    bigEndian = true;
  }
  if ((bytes.size() - start) % 2 != 0) return std::nullopt;

  std::string out;
  out.reserve(bytes.size() / 2);
  auto unitAt = [&](size_t i) -> char16_t {
    return bigEndian ? static_cast<char16_t>((bytes[i] << 8) | bytes[i + 1])
                     : static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
  };
  for (size_t i = start; i < bytes.size(); i += 2) {
    char32_t cp = unitAt(i);
    if (cp >= 0xD800 && cp <= 0xDBFF) {  // a high surrogate needs its low partner
      if (i + 2 >= bytes.size()) return std::nullopt;
      char32_t low = unitAt(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      return std::nullopt;
    }
    utf8::unchecked::append(cp, std::back_inserter(out));
  }
  return out;
}

}  // namespace utf16_text
