#include "player/user_log.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "framework/log/log_func.h"
#include "framework/storage/kept_file.h"
#include "player/save_file.h"

namespace user_log {
namespace {

// The game writes the log only with a mark in it: a file that reads as "null" is damaged, and
// is set aside with its last good copy taken, like any other.
DecodeResult FromFileText(std::string_view a_oText) {
  DecodeResult decoded = FromJsonText(a_oText);
  if (decoded.ok && !decoded.log) {
    decoded.ok = false;
    decoded.error = "the file holds no record (null)";
  }
  return decoded;
}

}  // namespace

std::string ToJsonText(const UserLog* a_pLog) {
  if (!a_pLog) return "null";
  return nlohmann::json::array({a_pLog->isAttAgree}).dump();
}

DecodeResult FromJsonText(std::string_view a_oText) {
  DecodeResult result;
  nlohmann::json j = nlohmann::json::parse(a_oText, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    result.error = "not JSON text";
    return result;
  }
  if (j.is_null()) {
    result.ok = true;
    return result;
  }
  if (!j.is_array()) {
    result.error = "not an array";
    return result;
  }
  // Set to 0 by hand because the type's own default is -1: "[]" decodes to 0, while "null" leaves
  // no log at all.
  UserLog log{0};
  if (!j.empty()) {
    const auto& v = j[0];
    // Unsigned values are compared as uint64_t first: 18446744073709551615 read as int64_t would
    // become -1 and pass as a valid mark.
    bool fits =
        v.is_number_integer() && (v.is_number_unsigned() ? v.get<uint64_t>() <= std::numeric_limits<int>::max()
                                                         : v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                               v.get<int64_t>() <= std::numeric_limits<int>::max());
    if (!fits) {
      result.error = "element 0 is not a 32-bit integer";
      return result;
    }
    log.isAttAgree = static_cast<int>(v.get<int64_t>());
  }
  result.ok = true;
  result.log = log;
  return result;
}

bool SaveUserLog(const UserLog& a_oSave, const std::string& a_oSavePath) {
  const std::string path = save_file::FilePath(a_oSavePath, kDirName, kFileName);
  auto bytes = save_file::EncodeText(ToJsonText(&a_oSave));
  // Nothing reads the log before it is written: a damaged one in place is kept aside here.
  DecodeResult ignored;
  kept_file::SaveResult saved = kept_file::Save(path, *bytes, save_file::DecodesInto(ignored, FromFileText));
  if (saved.ok) return true;
  ShowLogError("Error: {0} not saved: {1}", path, saved.error);
  return false;
}

UserLog LaodUserLog(const std::string& a_oSavePath) {
  DecodeResult decoded;
  kept_file::LoadResult loaded = kept_file::Load(save_file::FilePath(a_oSavePath, kDirName, kFileName),
                                                 save_file::DecodesInto(decoded, FromFileText));
  if (loaded.status == kept_file::LoadResult::Status::LOADED ||
      loaded.status == kept_file::LoadResult::Status::RESTORED)
    return *decoded.log;
  return UserLog();
}

}  // namespace user_log
