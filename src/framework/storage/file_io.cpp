#include "framework/storage/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "framework/tables/k_define.h"

namespace fs = std::filesystem;

namespace file_io {
namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Writes all of bytes to fd, retrying short writes and interruptions.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Syncs the folder so that the rename itself survives a power cut.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path) {
  // Plain reads rather than a stream: a folder or an unreadable file must give "nothing",
  // and the library's streams report some of those by throwing.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t buffer[64 * 1024];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return bytes;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
  fs::path target(path);
  fs::path folder = target.parent_path();
  std::error_code ec;
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) {
      SetError(error, "cannot create folder " + folder.string() + ": " + ec.message());
      return false;
    }
  }

  // A name no other writer of this process uses at the same time; the pid covers other runs.
  static std::atomic<unsigned> counter{0};
  fs::path temp = target;
  temp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "cannot create " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  int savedErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    fs::remove(temp, ec);
    SetError(error, "cannot write " + temp.string() + ": " + std::strerror(savedErrno));
    return false;
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    SetError(error, "cannot replace " + path + ": " + ec.message());
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

bool WriteFileWithBackup(const std::string& path, std::string_view bytes, std::string_view backupDirName,
                         const STDateTime& now, std::string* error) {
  fs::path target(path);
  std::error_code ec;
  if (fs::is_regular_file(target, ec)) {
    fs::path backupDir = target.parent_path() / (backupDirName.empty() ? KDefine::B_DIR_NAME_BACKUP : backupDirName);
    std::string stamp = date_time::Format(now, KDefine::B_NAME_FORMAT_BACKUP);
    fs::path backup = backupDir / (target.stem().string() + " (" + stamp + ")" + target.extension().string());
    if (!fs::exists(backup, ec)) {
      fs::create_directories(backupDir, ec);
      std::vector<fs::path> files;
      for (const auto& entry : fs::directory_iterator(backupDir, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
      // Names carry the time, so descending name order is newest first.
      constexpr size_t kKeep = KDefine::B_MAX_NUM_BACKUP_FILES - 1;
      if (files.size() > kKeep - 1) {
        std::sort(files.begin(), files.end(),
                  [](const fs::path& a, const fs::path& b) { return a.filename() > b.filename(); });
        for (size_t i = kKeep; i < files.size(); ++i) fs::remove(files[i], ec);
      }
      fs::copy_file(target, backup, ec);
      // A failed backup does not stop the write: the player's new data matters more.
    }
  }
  return WriteFileAtomic(path, bytes, error);
}

std::optional<std::string> SetAside(const std::string& path) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    std::string candidate = path + ".damaged" + (n == 1 ? "" : std::to_string(n));
    if (fs::exists(candidate, ec)) continue;
    fs::rename(path, candidate, ec);
    if (ec) return std::nullopt;
    return candidate;
  }
  return std::nullopt;
}

}  // namespace file_io
