#include "player/user_log.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "framework/log/log_func.h"
#include "framework/storage/file_io.h"
#include "player/save_file.h"

namespace user_log {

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
  UserLog log{0};
  if (!j.empty()) {
    const auto& v = j[0];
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
  std::string path = save_file::FilePath(a_oSavePath, kDirName, kFileName);
  std::string error;
  if (save_file::WriteText(path, ToJsonText(&a_oSave), &error)) return true;
  ShowLogError("Error: {0} not saved: {1}", path, error);
  return false;
}

UserLog LaodUserLog(const std::string& a_oSavePath) {
  std::string path = save_file::FilePath(a_oSavePath, kDirName, kFileName);
  save_file::ReadResult read = save_file::ReadText(path);
  if (read.status == save_file::ReadResult::Status::NO_FILE) return UserLog();
  std::string error = read.error;
  if (read.status == save_file::ReadResult::Status::OK) {
    DecodeResult decoded = FromJsonText(read.text);
    if (decoded.ok) return decoded.log.value_or(UserLog());
    error = decoded.error;
  }
  auto aside = file_io::SetAside(path);
  ShowLogError("Error: {0} does not load ({1}); kept as {2}", path, error, aside.value_or("(could not be moved)"));
  return UserLog();
}

}  // namespace user_log
