/*
 * Holds the current user info record and moves it to and from its file. Construction sets the
 * defaults, a load replaces them when the file or its last good copy can be read, and a failed
 * save leaves its path behind for a later retry.
 */
#include "framework/storage/user_info_storage.h"

#include "framework/log/log_func.h"
#include "framework/storage/base64.h"
#include "framework/storage/info_codec.h"
#include "framework/storage/info_file.h"
#include "framework/storage/kept_file.h"

CUserInfoStorage::CUserInfoStorage() { Reset(); }

void CUserInfoStorage::Reset() {
  m_oUserInfo = CUserInfo();
  m_oUserInfo.SetIsDisableVibrate(true);
  m_oUserInfo.SetIsDisableNotification(true);
  m_oUserInfo.SetIsEnableTutorial(true);
  m_oUserInfo.SetUserType(EUserType::NONE);
}

EInfoLoadResult CUserInfoStorage::LoadUserInfo(const std::string& a_oFilepath) {
  kept_file::LoadResult loaded = info_file::Load(
      a_oFilepath,
      [](const std::vector<uint8_t>& a_oBytes, CUserInfo& a_oInfo, std::string* a_pWhy) {
        return info_codec::Deserialize(a_oBytes, a_oInfo, a_pWhy);
      },
      m_oUserInfo);
  if (loaded.status != kept_file::LoadResult::Status::DAMAGED) return info_file::ResultOf(loaded.status);
  ShowLogWarning("CUserInfoStorage.LoadUserInfo Exception : {0}", KDefine::B_LOG_COLOR_PLUGIN, loaded.error);
  Reset();
  // Puts a readable file back at once; if this save fails, the path stays pending for
  // RetryPendingSave.
  SaveUserInfo(a_oFilepath);
  return EInfoLoadResult::RESET;
}

bool CUserInfoStorage::SaveUserInfo(const std::string& a_oFilepath, std::string* a_pError) {
  return info_file::Save(a_oFilepath, base64::Encode(info_codec::Serialize(m_oUserInfo)), "user info",
                         m_oPendingSavePath, a_pError);
}

bool CUserInfoStorage::RetryPendingSave() {
  if (m_oPendingSavePath.empty()) return true;
  // Copied because the save takes the path by reference and also changes m_oPendingSavePath. The
  // retry writes the record as it is now, not as it was when the save failed.
  const std::string path = m_oPendingSavePath;
  return SaveUserInfo(path);
}
