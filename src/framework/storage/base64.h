#pragma once
// Base64 with the standard alphabet and "=" padding, as the info files are written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base64 {

std::string Encode(const std::vector<uint8_t>& bytes);
// Blanks and line breaks are skipped; anything else outside the alphabet, a wrong length or
// misplaced padding gives nothing.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace base64
