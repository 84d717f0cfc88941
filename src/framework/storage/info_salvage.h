#pragma once
// What can still be read from an info file that no longer decodes. Damage usually hits part of
// a file (a cut-off end, a few changed bytes), and the text entries the player's identity rests
// on (the install time, the device id) are worth keeping when they are still whole there.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace info_salvage {

// Base64 text decoded as far as it goes: damaged characters read as zero bits in their place,
// a cut-off end is completed.
std::optional<std::vector<uint8_t>> DecodeBase64Lenient(std::span<const uint8_t> text);

// The text value stored under a_oKey in MessagePack bytes (a string key directly followed by a
// string value), found by scanning; nothing when there is no whole one.
std::optional<std::string> FindTextEntry(std::span<const uint8_t> msgpack, std::string_view a_oKey);

}  // namespace info_salvage
