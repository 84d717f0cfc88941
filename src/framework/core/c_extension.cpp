/*
 * Parses integers and converts between UTF-8 and UTF-16 bytes, giving nullopt rather than a
 * partial result when the input is malformed. Byte order is handled here, by splitting or joining
 * 16-bit units, while utf8cpp validates and converts the text. The error string is optional and is
 * written only on failure.
 */
#include "framework/core/c_extension.h"

#include <utf8.h>

#include <cctype>
#include <charconv>

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::optional<std::string> Utf16ToUtf8(const std::u16string& units, std::string* error) {
  std::string out;
  try {
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(out));
  } catch (const utf8::exception& e) {
    // utf8cpp reports bad input by throwing; the game takes it as an ordinary failed read.
    SetError(error, std::string("not valid UTF-16 text (") + e.what() + ")");
    return std::nullopt;
  }
  return out;
}

}  // namespace

std::optional<int> CExtension::ExParseInt(std::string_view text, bool allowSpaces) {
  if (allowSpaces) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use: "12a" yields 12 but leaves ptr short of
  // end, so it is refused. A value too large for int sets ec.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<std::vector<uint8_t>> CExtension::ExToUTF16LE(std::string_view utf8, std::string* error) {
  std::u16string units;
  try {
    utf8::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(units));
  } catch (const utf8::exception& e) {
    SetError(error, std::string("not valid UTF-8 text (") + e.what() + ")");
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t u : units) {
    // Low byte first whatever the host's byte order: U+AC00 becomes 00 AC.
    bytes.push_back(static_cast<uint8_t>(u & 0xFF));
    bytes.push_back(static_cast<uint8_t>(u >> 8));
  }
  return bytes;
}

std::optional<std::string> CExtension::ExUTF16LEToUTF8(std::span<const uint8_t> bytes, BOM bom, std::string* error) {
  bool bigEndian = false;
  if (bom == BOM::HONOUR) {
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
      std::string text(bytes.begin() + 3, bytes.end());
      // This text is returned without conversion, so nothing later would catch broken UTF-8.
      if (!utf8::is_valid(text.begin(), text.end())) {
        SetError(error, "not valid UTF-8 text after its byte order mark");
        return std::nullopt;
      }
      return text;
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
      bytes = bytes.subspan(2);
    } else if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
      bytes = bytes.subspan(2);
      bigEndian = true;
    }
  }
  // Empty input, or a mark alone, passes as even and gives an empty string, not a failure.
  if (bytes.size() % 2 != 0) {
    SetError(error, "odd number of bytes for UTF-16 text");
    return std::nullopt;
  }
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (size_t i = 0; i < bytes.size(); i += 2) {
    // Big-endian bytes AC 00 give lo 00 and hi AC, hence 0xAC00.
    const uint8_t lo = bigEndian ? bytes[i + 1] : bytes[i];
    const uint8_t hi = bigEndian ? bytes[i] : bytes[i + 1];
    units.push_back(static_cast<char16_t>(lo | (hi << 8)));
  }
  return Utf16ToUtf8(units, error);
}
