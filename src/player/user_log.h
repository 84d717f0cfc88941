#pragma once
// The user log: whether the player has passed the consent step of the start-up flow. Stored
// beside the player record as "{savePath}/User/UserLog.txt", a one-element array ([-1] or [1])
// in the same UTF-16 JSON text form.
#include <optional>
#include <string>
#include <string_view>

struct UserLog {
  int isAttAgree = -1;  // -1 not yet, 1 the player passed the tracking-consent notice
  bool operator==(const UserLog&) const = default;
};

namespace user_log {

constexpr std::string_view kDirName = "User";
constexpr std::string_view kFileName = "UserLog";

std::string ToJsonText(const UserLog* a_pLog);
struct DecodeResult {
  bool ok = false;
  std::optional<UserLog> log;  // none for "null"
  std::string error;
};
// Element 0 is the mark; further elements are skipped; a missing element gives 0.
DecodeResult FromJsonText(std::string_view a_oText);

// Writes the log crash-safe, then its last good copy; a damaged log in place is set aside
// first. False (and a logged error with the reason) when it cannot.
bool SaveUserLog(const UserLog& a_oSave, const std::string& a_oSavePath);
// The stored log, or a fresh one (-1) when there is none. A damaged file is logged and moved
// aside, and its last good copy is taken; a fresh log when neither loads.
UserLog LaodUserLog(const std::string& a_oSavePath);

}  // namespace user_log
