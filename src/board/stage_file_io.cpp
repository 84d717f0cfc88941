#include "board/stage_file_io.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::optional<std::vector<uint8_t>> StageFileIO::ReadAllBytes(const std::string& path, size_t maxBytes) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto size = fs::file_size(path, ec);
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return std::nullopt;
  }
  return bytes;
}

bool StageFileIO::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !CreateDirectory(parent.string())) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

bool StageFileIO::IsExistFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool StageFileIO::DeleteFile(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

bool StageFileIO::CreateDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}
