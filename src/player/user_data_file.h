#pragma once
// Saving and loading the player record: "{savePath}/User/UserData.txt" by default, where
// savePath is the persistent data folder followed by "/Save". The game-wide GData forwards its
// SaveGameData / LoadGameData / IsSaveExist / CleanSaveFile here with its own save path.
#include <optional>
#include <string>
#include <string_view>

#include "player/user_data.h"

namespace user_save {

constexpr std::string_view kDirName = "User";
constexpr std::string_view kFileName = "UserData";

struct SaveResult {
  bool ok = false;
  std::string path;  // the file written (also on failure: the one that was meant)
  std::string error;
};
// Writes the record crash-safe over the old file, then its last good copy
// "{file}.bak"; unchanged records give byte-identical files. A failure is logged with its reason.
SaveResult SaveGameData(const UserData* a_pSave, const std::string& a_oSavePath, std::string_view a_oDirName = kDirName,
                        std::string_view a_oFileName = kFileName);

struct LoadResult {
  enum class Status {
    NO_FILE,  // nothing saved yet: not an error, the record in memory stays
    LOADED,   // data holds the record read, its numbers in their ranges (each one that was
              // not is logged)
    DAMAGED,  // neither the file nor its last good copy holds a record (one that says null is
              // damaged too): they were logged and moved aside, the record in memory stays
  };
  Status status = Status::NO_FILE;
  bool restored = false;  // LOADED from the last good copy: the file was missing or damaged
  std::optional<UserData> data;
  std::string error;
  std::optional<std::string> setAsidePath;  // DAMAGED: where the bad file went
};
LoadResult LoadGameData(const std::string& a_oSavePath, std::string_view a_oDirName = kDirName,
                        std::string_view a_oFileName = kFileName);

bool IsSaveExist(const std::string& a_oSavePath, std::string_view a_oDirName = kDirName,
                 std::string_view a_oFileName = kFileName);

// Creates the folder when missing and deletes an existing file and its last good copy.
bool CleanSaveFile(const std::string& a_oSaveDir, const std::string& a_oFilePath);

}  // namespace user_save
