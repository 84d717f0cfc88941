#include "player/user_data_file.h"

#include <filesystem>

#include "framework/log/log_func.h"
#include "framework/storage/file_io.h"
#include "framework/storage/kept_file.h"
#include "platform/io/safe_file.h"
#include "player/save_file.h"
#include "player/user_data_codec.h"

namespace user_save {
namespace {

// What a save file must hold: the record's array. The game never writes a file without a
// record, so one that reads as "null" is as damaged as one that is no JSON at all; taking it
// as an empty save would write the defaults over it and then over its last good copy.
user_data_codec::DecodeResult FromFileText(std::string_view a_oText) {
  user_data_codec::DecodeResult decoded = user_data_codec::FromJsonText(a_oText);
  if (decoded.ok && !decoded.data) {
    decoded.ok = false;
    decoded.error = "the file holds no record (null)";
  }
  return decoded;
}

}  // namespace

SaveResult SaveGameData(const UserData* a_pSave, const std::string& a_oSavePath, std::string_view a_oDirName,
                        std::string_view a_oFileName) {
  SaveResult result;
  result.path = save_file::FilePath(a_oSavePath, a_oDirName, a_oFileName);
  auto bytes = save_file::EncodeText(user_data_codec::ToJsonText(a_pSave));
  if (!a_pSave) {
    result.error = "there is no record to save";
  } else if (!bytes) {
    result.error = "the record's text is not valid UTF-8";
  } else {
    // The new file replaces the old one in a single rename, so there is no moment without a
    // save file on the device; a file in place that does not load is kept aside, never
    // overwritten.
    user_data_codec::DecodeResult ignored;
    kept_file::SaveResult saved = kept_file::Save(result.path, *bytes, save_file::DecodesInto(ignored, FromFileText));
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
  kept_file::LoadResult loaded = kept_file::Load(path, save_file::DecodesInto(decoded, FromFileText));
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
      // A value taken into its range is said once here; the next save writes the record so.
      for (const std::string& change : decoded.outOfRange) ShowLogError("Error: {0}: {1}", path, change);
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
