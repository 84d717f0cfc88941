#pragma once
// The save files' text encoding: UTF-16 little-endian without a byte-order mark. Reading
// honours a byte-order mark when one is there (UTF-16 of either order, or UTF-8).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace utf16_text {

// Nothing when the text is not valid UTF-8.
std::optional<std::vector<uint8_t>> EncodeUtf16Le(std::string_view utf8);
// Nothing for an odd number of bytes or broken surrogate pairs.
std::optional<std::string> DecodeToUtf8(const std::vector<uint8_t>& bytes);

}  // namespace utf16_text
