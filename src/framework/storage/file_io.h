#pragma once
// Reading and writing the files the game keeps on the device: the framework's names for the
// engine's crash-safe file layer (platform/io/safe_file.h).
//
// Every write is crash-safe: the new content goes into a temporary file in the same folder,
// is flushed and synced to the disk, and then renamed over the old file in one step, so a
// crash or a full disk leaves either the old file or the new one, never half of each.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/date_time.h"

namespace file_io {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);

// Creates missing folders, then replaces the file whole. False with a reason on failure; the
// old file is then untouched.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error = nullptr);

// The same write with a backup first: when the file exists, it is copied into the sub-folder
// a_oBackupDirName ("Backup" when empty) of its folder as "{name} (yyyy_MM_dd HH_mm_ss){ext}",
// unless a backup of that name exists already. Before the copy, a backup folder holding more
// than 48 files is cut down to the 49 newest by name, so at most 50 remain with the new one.
bool WriteFileWithBackup(const std::string& path, std::string_view bytes, std::string_view backupDirName,
                         const STDateTime& now, std::string* error = nullptr);

// Moves a file that could not be read out of the way, to "{path}.damaged" (then ".damaged2",
// ".damaged3", ... when those exist), so it is kept for inspection and never overwritten.
// Returns the new path, or nothing when the move failed.
std::optional<std::string> SetAside(const std::string& path);

}  // namespace file_io
