#pragma once
// Whole-file reads and writes for stage files on disk, through the engine's crash-safe file
// layer (qe::io): a write replaces the old stage in one rename, so a crash never loses it.
// Failures are return values.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class StageFileIO {
 public:
  // The whole file, or nothing when it is missing or cannot be read. Files above maxBytes are
  // refused as well, so a stray huge file is never pulled into memory.
  static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path, size_t maxBytes = SIZE_MAX);
  // Replaces the whole file, creating missing folders; false (and logged) when it could not be
  // written, the old file then being untouched.
  static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
  static bool IsExistFile(const std::string& path);
  static bool DeleteFile(const std::string& path);
  static bool CreateDirectory(const std::string& path);
};
