#pragma once
// A file that must never be lost: the framework's own records (app info, user info, the device
// id) and the player's save files. Each is written crash-safe and then again as its last good
// copy "{file}.bak". A file that does not decode is set aside ("{file}.damaged", never over an
// earlier damaged copy), the error goes to the log and the last good copy takes its place; only
// when both are unusable is the caller told to start again, with the damaged contents so that
// it can keep what it still finds in them.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kept_file {

// Whether bytes hold a record; false with the reason in why.
using Decodes = std::function<bool(std::span<const uint8_t> bytes, std::string& why)>;

std::string BackupPath(const std::string& path);

struct LoadResult {
  enum class Status {
    NO_FILE,   // neither the file nor its copy exists: a first start
    LOADED,    // the file decodes
    RESTORED,  // the file was missing or damaged; its last good copy was taken and written back
    DAMAGED,   // neither decodes: both were set aside, start from defaults
  };
  Status status = Status::NO_FILE;
  std::vector<uint8_t> bytes;                 // LOADED, RESTORED: what decodes
  std::vector<std::vector<uint8_t>> damaged;  // the contents set aside, to salvage from
  std::vector<std::string> setAside;          // where they went
  std::string error;                          // RESTORED, DAMAGED: what was wrong
};
LoadResult Load(const std::string& path, const Decodes& decodes);

struct SaveResult {
  bool ok = false;
  std::string error;  // the step, the file and the system's reason
};
// The file, then its last good copy. A failure leaves both as they were before it. With
// decodes, a file in place that does not decode is set aside first instead of overwritten
// (for files that are written without being read first).
SaveResult Save(const std::string& path, std::span<const uint8_t> bytes, const Decodes& decodes = nullptr);
SaveResult Save(const std::string& path, std::string_view bytes, const Decodes& decodes = nullptr);

}  // namespace kept_file
