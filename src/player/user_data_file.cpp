#include "player/user_data_file.h"

#include <filesystem>

#include "framework/log/log_func.h"
#include "framework/storage/file_io.h"
#include "player/save_file.h"
#include "player/user_data_codec.h"

namespace user_save {

SaveResult SaveGameData(const UserData* a_pSave, const std::string& a_oSavePath, std::string_view a_oDirName,
                        std::string_view a_oFileName) {
  SaveResult result;
  result.path = save_file::FilePath(a_oSavePath, a_oDirName, a_oFileName);
  // The new file replaces the old one in a single rename, so there is no moment without a
  // save file on the device.
  result.ok = save_file::WriteText(result.path, user_data_codec::ToJsonText(a_pSave), &result.error);
  if (!result.ok) ShowLogError("Error: {0} not saved: {1}", result.path, result.error);
  return result;
}

LoadResult LoadGameData(const std::string& a_oSavePath, std::string_view a_oDirName, std::string_view a_oFileName) {
  LoadResult result;
  std::string path = save_file::FilePath(a_oSavePath, a_oDirName, a_oFileName);
  save_file::ReadResult read = save_file::ReadText(path);
  if (read.status == save_file::ReadResult::Status::NO_FILE) return result;

  if (read.status == save_file::ReadResult::Status::OK) {
    user_data_codec::DecodeResult decoded = user_data_codec::FromJsonText(read.text);
    if (decoded.ok) {
      result.status = LoadResult::Status::LOADED;
      result.data = std::move(decoded.data);
      return result;
    }
    result.error = decoded.error;
  } else {
    result.error = read.error;
  }

  // Keep the player's damaged file for inspection instead of letting the next save overwrite it.
  result.status = LoadResult::Status::DAMAGED;
  result.setAsidePath = file_io::SetAside(path);
  ShowLogError("Error: {0} does not load ({1}); kept as {2}", path, result.error,
               result.setAsidePath.value_or("(could not be moved)"));
  return result;
}

bool IsSaveExist(const std::string& a_oSavePath, std::string_view a_oDirName, std::string_view a_oFileName) {
  return file_io::FileExists(save_file::FilePath(a_oSavePath, a_oDirName, a_oFileName));
}

bool CleanSaveFile(const std::string& a_oSaveDir, const std::string& a_oFilePath) {
  std::error_code ec;
  std::filesystem::create_directories(a_oSaveDir, ec);
  if (ec) return false;
  std::filesystem::remove(a_oFilePath, ec);
  return !ec;
}

}  // namespace user_save
