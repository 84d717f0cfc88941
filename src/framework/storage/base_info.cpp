/*
 * Reads typed entries out of the record maps and keeps the install time in step with its text
 * entry. The time lives in two members while running; the entry is only refreshed by
 * WriteInstallTimeEntry, which therefore has to run before the maps are saved.
 */
#include "framework/storage/base_info.h"

#include "framework/tables/k_app_define.h"
#include "framework/tables/k_define.h"

bool CBaseInfo::GetBoolEntry(std::string_view key, bool absent) const {
  auto it = m_oBoolList.find(key);
  return it == m_oBoolList.end() ? absent : it->second;
}

int CBaseInfo::GetIntEntry(std::string_view key, int absent) const {
  auto it = m_oIntList.find(key);
  return it == m_oIntList.end() ? absent : it->second;
}

std::string CBaseInfo::GetStringEntry(std::string_view key) const {
  auto it = m_oStringList.find(key);
  return it == m_oStringList.end() ? std::string() : it->second;
}

CAppInfo::CAppInfo(const STDateTime& a_stNow) : CBaseInfo(KAppDefine::G_VERSION_APP_INFO) { SetInstallTime(a_stNow); }

void CAppInfo::SetInstallTime(const STDateTime& a_stLocal) {
  m_stInstallTime = a_stLocal;
  m_stUTCInstallTime = date_time::LocalToUtc(a_stLocal);
}

void CAppInfo::WriteInstallTimeEntry() {
  m_oStringList[std::string(KEY_INSTALL_TIME)] =
      date_time::Format(m_stInstallTime, KDefine::B_DATE_TIME_FORMAT_YYYY_MM_DD_HH_MM_SS);
}

// On failure both time members keep their values. On success the UTC time is worked out anew from
// the local one, replacing any value set separately.
bool CAppInfo::ReadInstallTimeEntry() {
  auto it = m_oStringList.find(KEY_INSTALL_TIME);
  if (it == m_oStringList.end()) return false;
  auto time = date_time::ParseExact(it->second, KDefine::B_DATE_TIME_FORMAT_YYYY_MM_DD_HH_MM_SS);
  if (!time) return false;
  SetInstallTime(*time);
  return true;
}

CUserInfo::CUserInfo() : CBaseInfo(KAppDefine::G_VERSION_USER_INFO) {}

EUserType CUserInfo::UserType() const {
  int v = GetIntEntry(KEY_USER_TYPE, static_cast<int>(EUserType::NONE));
  // An unknown stored number, such as 7, reads as NONE rather than being cast to an enum value
  // that does not exist.
  return v == 0 ? EUserType::USER_A : v == 1 ? EUserType::USER_B : EUserType::NONE;
}
