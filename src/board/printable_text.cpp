#include "board/printable_text.h"

#include <fmt/format.h>

namespace {

// The length of the valid UTF-8 sequence starting at i, or 0 when there is none. C1 controls
// (encoded C2 80..C2 9F) count as none, so they are shown escaped like the C0 ones.
size_t Utf8SequenceAt(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  if (lead >= 0x20 && lead < 0x7F) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  if (lead == 0xC2 && byte(i + 1) < 0xA0) return 0;  // U+0080..U+009F
  return length;
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8SequenceAt(text, i);
    if (length > 0) {
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    // An escaped C1 control shows both of its bytes, so what is printed maps back to the file.
    const bool c1 = static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    const size_t bytes = c1 ? 2 : 1;
    for (size_t k = 0; k < bytes; ++k) out += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[i + k]));
    i += bytes;
  }
  return out;
}
