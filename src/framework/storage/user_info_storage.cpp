#include "framework/storage/user_info_storage.h"

#include "framework/log/log_func.h"
#include "framework/storage/base64.h"
#include "framework/storage/file_io.h"
#include "framework/storage/info_codec.h"

CUserInfoStorage::CUserInfoStorage() { Reset(); }

void CUserInfoStorage::Reset() {
  m_oUserInfo = CUserInfo();
  m_oUserInfo.SetIsDisableVibrate(true);
  m_oUserInfo.SetIsDisableNotification(true);
  m_oUserInfo.SetIsEnableTutorial(true);
  m_oUserInfo.SetUserType(EUserType::NONE);
}

EInfoLoadResult CUserInfoStorage::LoadUserInfo(const std::string& a_oFilepath) {
  if (!file_io::FileExists(a_oFilepath)) return EInfoLoadResult::NO_FILE;
  std::string why;
  auto bytes = file_io::ReadFileBytes(a_oFilepath);
  if (bytes) {
    auto decoded = base64::Decode(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    CUserInfo read;
    if (decoded && info_codec::Deserialize(*decoded, read, &why)) {
      m_oUserInfo = std::move(read);
      return EInfoLoadResult::LOADED;
    }
    if (!decoded) why = "the file is not Base64 text";
  } else {
    why = "the file cannot be read";
  }
  ShowLogWarning("CUserInfoStorage.LoadUserInfo Exception : {0}", KDefine::B_LOG_COLOR_PLUGIN, why);
  Reset();
  SaveUserInfo(a_oFilepath);
  return EInfoLoadResult::RESET;
}

bool CUserInfoStorage::SaveUserInfo(const std::string& a_oFilepath, std::string* a_pError) {
  return file_io::WriteFileAtomic(a_oFilepath, base64::Encode(info_codec::Serialize(m_oUserInfo)), a_pError);
}
