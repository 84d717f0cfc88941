/*
 * Sits between the info records and the kept files that store them: it decodes the Base64 layer on
 * loading, saves a record's text while keeping track of a failed attempt, and maps load statuses
 * to results.
 */
#include "framework/storage/info_file.h"

#include <string_view>

#include "framework/log/log_func.h"
#include "framework/storage/base64.h"

namespace info_file {

bool DecodeBase64(std::span<const uint8_t> a_oBytes, std::vector<uint8_t>& a_oMsgpack, std::string& a_oWhy) {
  auto decoded = base64::Decode(std::string_view(reinterpret_cast<const char*>(a_oBytes.data()), a_oBytes.size()));
  if (!decoded) {
    a_oWhy = "the file is not Base64 text";
    return false;
  }
  a_oMsgpack = std::move(*decoded);
  return true;
}

bool Save(const std::string& a_oFilepath, const std::string& a_oText, std::string_view a_oWhat,
          std::string& a_oPendingPath, std::string* a_pError) {
  const kept_file::SaveResult saved = kept_file::Save(a_oFilepath, a_oText);
  if (saved.ok) {
    // Cleared only after a successful save, so a failed one stays pending until a later attempt
    // works. a_pError is left as it was on success.
    a_oPendingPath.clear();
    return true;
  }
  ShowLogError("Error: the {0} is not saved, tried again at the next save point: {1}", a_oWhat, saved.error);
  a_oPendingPath = a_oFilepath;
  if (a_pError) *a_pError = saved.error;
  return false;
}

EInfoLoadResult ResultOf(kept_file::LoadResult::Status a_eStatus) {
  switch (a_eStatus) {
    case kept_file::LoadResult::Status::NO_FILE:
      return EInfoLoadResult::NO_FILE;
    case kept_file::LoadResult::Status::LOADED:
      return EInfoLoadResult::LOADED;
    case kept_file::LoadResult::Status::RESTORED:
      return EInfoLoadResult::RESTORED;
    // Neither copy could be used, so the record has to start afresh, which is what RESET reports.
    case kept_file::LoadResult::Status::DAMAGED:
      break;
  }
  return EInfoLoadResult::RESET;
}

}  // namespace info_file
