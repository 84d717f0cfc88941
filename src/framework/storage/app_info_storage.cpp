#include "framework/storage/app_info_storage.h"

#include <nlohmann/json.hpp>

#include "framework/log/log_func.h"
#include "framework/storage/base64.h"
#include "framework/storage/info_codec.h"
#include "framework/storage/info_salvage.h"
#include "framework/storage/kept_file.h"
#include "framework/tables/k_define.h"
#include "framework/tables/value_parse.h"

CAppInfoStorage::CAppInfoStorage() : m_oClock(date_time::LocalNow), m_oPlatformName(KDefine::B_PLATFORM_NAME_GOOGLE) {
  Reset();
}

void CAppInfoStorage::Reset() { m_oAppInfo = CAppInfo(m_oClock()); }

EInfoLoadResult CAppInfoStorage::LoadAppInfo(const std::string& a_oFilepath) {
  CAppInfo read;
  auto decodes = [&read](std::span<const uint8_t> a_oBytes, std::string& a_oWhy) {
    auto decoded = base64::Decode(std::string_view(reinterpret_cast<const char*>(a_oBytes.data()), a_oBytes.size()));
    if (!decoded) {
      a_oWhy = "the file is not Base64 text";
      return false;
    }
    CAppInfo info;
    if (!info_codec::DeserializeAppInfo(*decoded, info, &a_oWhy)) return false;
    read = std::move(info);
    return true;
  };
  kept_file::LoadResult loaded = kept_file::Load(a_oFilepath, decodes);
  switch (loaded.status) {
    case kept_file::LoadResult::Status::NO_FILE:
      return EInfoLoadResult::NO_FILE;
    case kept_file::LoadResult::Status::LOADED:
    case kept_file::LoadResult::Status::RESTORED:
      m_oAppInfo = std::move(read);
      return loaded.status == kept_file::LoadResult::Status::LOADED ? EInfoLoadResult::LOADED
                                                                    : EInfoLoadResult::RESTORED;
    case kept_file::LoadResult::Status::DAMAGED:
      break;
  }
  // Analytics count a new install time as a new install, and the device id is the player's
  // identity: both are kept from whatever is left of the damaged copies.
  Reset();
  KeepIdentityFrom(loaded.damaged);
  ShowLogError(
      "Error: CAppInfoStorage.LoadAppInfo: no copy of {0} loads; a new record keeps install time {1}, device id "
      "\"{2}\"",
      a_oFilepath, date_time::Format(m_oAppInfo.InstallTime(), KDefine::B_DATE_TIME_FORMAT_YYYY_MM_DD_HH_MM_SS),
      m_oAppInfo.DeviceID());
  SaveAppInfo(a_oFilepath);
  return EInfoLoadResult::RESET;
}

void CAppInfoStorage::KeepIdentityFrom(const std::vector<std::vector<uint8_t>>& a_oDamaged) {
  bool hasTime = false, hasID = false;
  for (const auto& content : a_oDamaged) {
    auto msgpack = info_salvage::DecodeBase64Lenient(content);
    if (!msgpack) continue;
    if (!hasTime) {
      auto text = info_salvage::FindTextEntry(*msgpack, CAppInfo::KEY_INSTALL_TIME);
      auto time = text ? date_time::ParseExact(*text, KDefine::B_DATE_TIME_FORMAT_YYYY_MM_DD_HH_MM_SS) : std::nullopt;
      if (time) {
        m_oAppInfo.SetInstallTime(*time);
        hasTime = true;
      }
    }
    if (!hasID) {
      auto id = info_salvage::FindTextEntry(*msgpack, CAppInfo::KEY_DEVICE_ID);
      if (id && !id->empty()) {
        m_oAppInfo.SetDeviceID(*id);
        hasID = true;
      }
    }
  }
}

bool CAppInfoStorage::SaveAppInfo(const std::string& a_oFilepath, std::string* a_pError) {
  const kept_file::SaveResult saved =
      kept_file::Save(a_oFilepath, base64::Encode(info_codec::SerializeAppInfo(m_oAppInfo)));
  if (saved.ok) {
    m_oPendingSavePath.clear();
    return true;
  }
  ShowLogError("Error: the app info is not saved, tried again at the next save point: {0}", saved.error);
  m_oPendingSavePath = a_oFilepath;
  if (a_pError) *a_pError = saved.error;
  return false;
}

bool CAppInfoStorage::RetryPendingSave() {
  if (m_oPendingSavePath.empty()) return true;
  const std::string path = m_oPendingSavePath;
  return SaveAppInfo(path);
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
