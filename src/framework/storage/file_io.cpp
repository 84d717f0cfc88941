#include "framework/storage/file_io.h"

#include <algorithm>
#include <filesystem>

#include "framework/tables/k_define.h"
#include "platform/io/safe_file.h"

namespace fs = std::filesystem;

namespace file_io {
namespace {

// error is written only on failure and is not cleared on success, so callers go by the returned
// bool.
bool Report(const qe::io::WriteResult& result, std::string* error) {
  if (!result.ok && error) *error = result.error;
  return result.ok;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path) { return qe::io::readFile(path); }

bool FileExists(const std::string& path) { return qe::io::isFile(path); }

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
  return Report(qe::io::writeFile(path, bytes), error);
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  return Report(qe::io::writeFile(path, std::span<const uint8_t>(bytes)), error);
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
      // Made by the file layer: in the data folder a linked backup folder is set aside and a
      // real one made, so the pruning below never removes files where the link points.
      qe::io::makeFolders(backupDir.string());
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
      // The copy goes through the same crash-safe write: a kill never leaves half a backup.
      if (auto old = qe::io::readFile(target.string()))
        qe::io::writeFile(backup.string(), std::span<const uint8_t>(*old));
      // A failed backup does not stop the write: the player's new data matters more.
    }
  }
  return WriteFileAtomic(path, bytes, error);
}

std::optional<std::string> SetAside(const std::string& path) { return qe::io::setAside(path); }

}  // namespace file_io
