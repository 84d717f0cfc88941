#include "framework/storage/app_info_storage.h"

#include <nlohmann/json.hpp>

#include "framework/storage/base64.h"
#include "framework/storage/file_io.h"
#include "framework/storage/info_codec.h"
#include "framework/tables/k_define.h"
#include "framework/tables/value_parse.h"

CAppInfoStorage::CAppInfoStorage() : m_oClock(date_time::LocalNow), m_oPlatformName(KDefine::B_PLATFORM_NAME_GOOGLE) {
  Reset();
}

void CAppInfoStorage::Reset() { m_oAppInfo = CAppInfo(m_oClock()); }

EInfoLoadResult CAppInfoStorage::LoadAppInfo(const std::string& a_oFilepath) {
  if (!file_io::FileExists(a_oFilepath)) return EInfoLoadResult::NO_FILE;
  auto bytes = file_io::ReadFileBytes(a_oFilepath);
  std::optional<std::vector<uint8_t>> decoded;
  if (bytes) decoded = base64::Decode(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  CAppInfo read;
  if (decoded && info_codec::DeserializeAppInfo(*decoded, read)) {
    m_oAppInfo = std::move(read);
    return EInfoLoadResult::LOADED;
  }
  // A damaged app info is replaced quietly: it only holds what the device tells again.
  Reset();
  SaveAppInfo(a_oFilepath);
  return EInfoLoadResult::RESET;
}

bool CAppInfoStorage::SaveAppInfo(const std::string& a_oFilepath, std::string* a_pError) {
  std::string text = base64::Encode(info_codec::SerializeAppInfo(m_oAppInfo));
  return file_io::WriteFileAtomic(a_oFilepath, text, a_pError);
}

void CAppInfoStorage::SetupStoreVersion(const std::string& a_oAppID, const std::string& a_oBuildNumber,
                                        const StoreVersionSender& a_oSender) const {
  if (a_oSender) a_oSender(a_oAppID, a_oBuildNumber, KDefine::U_DEF_TIMEOUT_NETWORK_CONNECTION);
}

bool CAppInfoStorage::OnReceiveDeviceMsg(std::string_view a_oCmd, std::string_view a_oMsg, bool a_bIsMobile,
                                         std::string* a_pError) {
  if (a_oCmd != KDefine::B_CMD_GET_STORE_VERSION || !a_bIsMobile) return false;
  auto fail = [a_pError](std::string why) {
    if (a_pError) *a_pError = std::move(why);
    return false;
  };
  nlohmann::json reply = nlohmann::json::parse(a_oMsg, nullptr, /*allow_exceptions=*/false);
  if (reply.is_discarded() || !reply.is_object()) return fail("the store-version reply is not a JSON object");
  auto version = reply.find(KDefine::U_KEY_DEVICE_MR_VERSION);
  auto result = reply.find(KDefine::U_KEY_DEVICE_MR_RESULT);
  if (version == reply.end() || !version->is_string() || result == reply.end() || !result->is_string())
    return fail("the store-version reply lacks its texts \"Version\" and \"Result\"");
  auto valid = table_text::ParseBool(result->get<std::string>());
  if (!valid) return fail("the store-version result is neither True nor False");
  m_oStoreVersion = version->get<std::string>();
  m_bIsLoadStoreVersion = true;
  m_bIsValidStoreVersion = *valid;
  return true;
}
