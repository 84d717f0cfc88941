/*
 * Converts save text between UTF-8 and UTF-16LE by delegating to CExtension, handing its empty
 * result on when conversion fails.
 */
#include "player/utf16_text.h"

#include "framework/core/c_extension.h"

namespace utf16_text {

std::optional<std::vector<uint8_t>> EncodeUtf16Le(std::string_view utf8) { return CExtension::ExToUTF16LE(utf8); }

std::optional<std::string> DecodeToUtf8(const std::vector<uint8_t>& bytes) {
  return CExtension::ExUTF16LEToUTF8(bytes, CExtension::BOM::HONOUR);
}

}  // namespace utf16_text
