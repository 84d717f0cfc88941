#include "framework/storage/user_info_storage.h"

#include "framework/log/log_func.h"
#include "framework/storage/base64.h"
#include "framework/storage/info_codec.h"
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
  CUserInfo read;
  auto decodes = [&read](std::span<const uint8_t> a_oBytes, std::string& a_oWhy) {
    auto decoded = base64::Decode(std::string_view(reinterpret_cast<const char*>(a_oBytes.data()), a_oBytes.size()));
    if (!decoded) {
      a_oWhy = "the file is not Base64 text";
      return false;
    }
    CUserInfo info;
    if (!info_codec::Deserialize(*decoded, info, &a_oWhy)) return false;
    read = std::move(info);
    return true;
  };
  kept_file::LoadResult loaded = kept_file::Load(a_oFilepath, decodes);
  switch (loaded.status) {
    case kept_file::LoadResult::Status::NO_FILE:
      return EInfoLoadResult::NO_FILE;
    case kept_file::LoadResult::Status::LOADED:
      m_oUserInfo = std::move(read);
      return EInfoLoadResult::LOADED;
    case kept_file::LoadResult::Status::RESTORED:
      m_oUserInfo = std::move(read);
      return EInfoLoadResult::RESTORED;
    case kept_file::LoadResult::Status::DAMAGED:
      break;
  }
  ShowLogWarning("CUserInfoStorage.LoadUserInfo Exception : {0}", KDefine::B_LOG_COLOR_PLUGIN, loaded.error);
  Reset();
  SaveUserInfo(a_oFilepath);
  return EInfoLoadResult::RESET;
}

bool CUserInfoStorage::SaveUserInfo(const std::string& a_oFilepath, std::string* a_pError) {
  const kept_file::SaveResult saved = kept_file::Save(a_oFilepath, base64::Encode(info_codec::Serialize(m_oUserInfo)));
  if (saved.ok) {
    m_oPendingSavePath.clear();
    return true;
  }
  ShowLogError("Error: the user info is not saved, tried again at the next save point: {0}", saved.error);
  m_oPendingSavePath = a_oFilepath;
  if (a_pError) *a_pError = saved.error;
  return false;
}

bool CUserInfoStorage::RetryPendingSave() {
  if (m_oPendingSavePath.empty()) return true;
  const std::string path = m_oPendingSavePath;
  return SaveUserInfo(path);
}
