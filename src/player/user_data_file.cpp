#include "player/user_data_file.h"

#include <filesystem>

#include "framework/log/log_func.h"
#include "framework/storage/file_io.h"
#include "framework/storage/kept_file.h"
#include "platform/io/safe_file.h"
#include "player/save_file.h"
#include "player/user_data_codec.h"

namespace user_save {
SaveResult SaveGameData(const UserData* a_pSave, const std::string& a_oSavePath, std::string_view a_oDirName,
                        std::string_view a_oFileName) {
  SaveResult result;
  result.path = save_file::FilePath(a_oSavePath, a_oDirName, a_oFileName);
  auto bytes = save_file::EncodeText(user_data_codec::ToJsonText(a_pSave));
  if (!bytes) {
    result.error = "the record's text is not valid UTF-8";
  } else {
    // The new file replaces the old one in a single rename, so there is no moment without a
    // save file on the device; a file in place that does not load is kept aside, never
    // overwritten.
    user_data_codec::DecodeResult ignored;
    kept_file::SaveResult saved =
        kept_file::Save(result.path, *bytes, save_file::DecodesInto(ignored, user_data_codec::FromJsonText));
    result.ok = saved.ok;
    result.error = saved.error;
  }
  if (!result.ok) ShowLogError("Error: {0} not saved: {1}", result.path, result.error);
  return result;
}

LoadResult LoadGameData(const std::string& a_oSavePath, std::string_view a_oDirName, std::string_view a_oFileName) {
  LoadResult result;
  const std::string path = save_file::FilePath(a_oSavePath, a_oDirName, a_oFileName);
  user_data_codec::DecodeResult decoded;
  kept_file::LoadResult loaded = kept_file::Load(path, save_file::DecodesInto(decoded, user_data_codec::FromJsonText));
  result.error = loaded.error;
  if (!loaded.setAside.empty()) result.setAsidePath = loaded.setAside.front();
  switch (loaded.status) {
    case kept_file::LoadResult::Status::NO_FILE:
      break;
    case kept_file::LoadResult::Status::LOADED:
    case kept_file::LoadResult::Status::RESTORED:
      result.status = LoadResult::Status::LOADED;
      result.restored = loaded.status == kept_file::LoadResult::Status::RESTORED;
      result.data = std::move(decoded.data);
      break;
    case kept_file::LoadResult::Status::DAMAGED:
      // Logged and kept aside by the file layer; the record in memory stays.
      result.status = LoadResult::Status::DAMAGED;
      break;
  }
  return result;
}

bool IsSaveExist(const std::string& a_oSavePath, std::string_view a_oDirName, std::string_view a_oFileName) {
  const std::string path = save_file::FilePath(a_oSavePath, a_oDirName, a_oFileName);
  // A save whose file went missing still has its last good copy, which the load takes.
  return file_io::FileExists(path) || file_io::FileExists(kept_file::BackupPath(path));
}

bool CleanSaveFile(const std::string& a_oSaveDir, const std::string& a_oFilePath) {
  // Made by the file layer: a linked save folder is set aside and a real one made, so the
  // removal below never deletes a file where the link points.
  if (!qe::io::makeFolders(a_oSaveDir)) return false;
  std::error_code ec;
  // A deliberate clean takes the last good copy with it, or the next load would bring it back.
  std::filesystem::remove(a_oFilePath, ec);
  if (ec) return false;
  std::filesystem::remove(kept_file::BackupPath(a_oFilePath), ec);
  return !ec;
}

}  // namespace user_save
