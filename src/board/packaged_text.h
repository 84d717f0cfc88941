#pragma once
// Text resources shipped with the game ("Save/Stage/Chapter_1/Stage_1.1"), read as bytes from the
// engine's resource roots. Nothing here is cached: stage files are small and read rarely.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class PackagedText {
 public:
  // The bytes of the resource, or nothing when it does not exist (or no engine is running).
  static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
};
