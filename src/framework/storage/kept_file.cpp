#include "framework/storage/kept_file.h"

#include "framework/log/log_func.h"
#include "platform/io/safe_file.h"

namespace kept_file {
namespace {

// A copy that is there but does not decode: set aside for inspection, reported, and kept in
// memory for the caller to salvage from.
void SetAside(const std::string& path, std::vector<uint8_t> bytes, const std::string& why, LoadResult& result) {
  auto aside = qe::io::setAside(path);
  if (aside) result.setAside.push_back(*aside);
  ShowLogError("Error: {0} does not load ({1}); kept as {2}", path, why, aside.value_or("(could not be moved)"));
  if (!result.error.empty()) result.error += "; ";
  result.error += path + ": " + why;
  result.damaged.push_back(std::move(bytes));
}

// Reads one copy: true when it decodes; a copy that is there and does not decode is set aside.
bool Take(const std::string& path, const Decodes& decodes, LoadResult& result, bool& existed) {
  existed = qe::io::isFile(path);
  if (!existed) return false;
  auto bytes = qe::io::readFile(path);
  std::string why = "the file cannot be read";
  if (bytes && decodes(*bytes, why)) {
    result.bytes = std::move(*bytes);
    return true;
  }
  SetAside(path, bytes ? std::move(*bytes) : std::vector<uint8_t>{}, why, result);
  return false;
}

}  // namespace

std::string BackupPath(const std::string& path) { return path + ".bak"; }

LoadResult Load(const std::string& path, const Decodes& decodes) {
  LoadResult result;
  bool fileExisted = false, backupExisted = false;
  if (Take(path, decodes, result, fileExisted)) {
    result.status = LoadResult::Status::LOADED;
    return result;
  }
  const std::string backup = BackupPath(path);
  if (Take(backup, decodes, result, backupExisted)) {
    result.status = LoadResult::Status::RESTORED;
    if (!fileExisted) result.error = path + ": missing";
    // The file comes back at once, so that its next load needs no copy.
    if (auto written = qe::io::writeFile(path, std::span<const uint8_t>(result.bytes)); !written)
      ShowLogError("Error: {0}", written.error);
    ShowLogError("Error: {0} restored from its last good copy {1}", path, backup);
    return result;
  }
  result.status = fileExisted || backupExisted ? LoadResult::Status::DAMAGED : LoadResult::Status::NO_FILE;
  return result;
}

SaveResult Save(const std::string& path, std::span<const uint8_t> bytes, const Decodes& decodes) {
  if (decodes && qe::io::isFile(path)) {
    LoadResult ignored;
    bool existed = false;
    Take(path, decodes, ignored, existed);
  }
  auto written = qe::io::writeFile(path, bytes);
  if (!written) return SaveResult{false, written.error};
  // The copy is written after the file: a kill between the two leaves a good file and the
  // copy of the save before, both whole.
  if (auto copy = qe::io::writeFile(BackupPath(path), bytes); !copy)
    ShowLogWarning("Warning: the last good copy of {0} is not kept: {1}", path, copy.error);
  return SaveResult{true, ""};
}

SaveResult Save(const std::string& path, std::string_view bytes, const Decodes& decodes) {
  return Save(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), decodes);
}

}  // namespace kept_file
