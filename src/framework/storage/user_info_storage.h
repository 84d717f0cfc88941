#pragma once
// Owns the user info: consent, sound and vibration switches, tutorial and notification flags
// and the user group. One instance lives for the run (CUserInfoStorage::Instance()); tests may
// also make their own.
#include <string>

#include "framework/core/c_singleton.h"
#include "framework/storage/base_info.h"
#include "framework/storage/info_storage_result.h"

class CUserInfoStorage : public CSingleton<CUserInfoStorage> {
 public:
  CUserInfoStorage();

  // A new user info: vibration and notifications off, tutorial on, no user group.
  virtual void Reset();

  // Missing file: the record stays. A file that does not load is set aside (logged) and its
  // last good copy is taken, so the player's consent and switches stay. Only when neither
  // loads is a warning logged and a fresh record saved at once.
  EInfoLoadResult LoadUserInfo(const std::string& a_oFilepath);
  // Writes the record and its last good copy. A failure is logged with its reason and the save
  // is retried by RetryPendingSave (at the next save point).
  bool SaveUserInfo(const std::string& a_oFilepath, std::string* a_pError = nullptr);
  bool IsSavePending() const { return !m_oPendingSavePath.empty(); }
  // Saves again after a failed save; true when nothing is left to save.
  bool RetryPendingSave();

  CUserInfo& UserInfo() { return m_oUserInfo; }
  const CUserInfo& UserInfo() const { return m_oUserInfo; }

 private:
  CUserInfo m_oUserInfo;
  std::string m_oPendingSavePath;
};
