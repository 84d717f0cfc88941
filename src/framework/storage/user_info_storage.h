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

  // Missing file: the record stays. Unreadable file: a warning is logged and a fresh record
  // replaces the current one and is saved at once.
  EInfoLoadResult LoadUserInfo(const std::string& a_oFilepath);
  bool SaveUserInfo(const std::string& a_oFilepath, std::string* a_pError = nullptr);

  CUserInfo& UserInfo() { return m_oUserInfo; }
  const CUserInfo& UserInfo() const { return m_oUserInfo; }

 private:
  CUserInfo m_oUserInfo;
};
