/*
 * Loads, saves and rebuilds the app info record, and takes in the store-version reply. Loading and
 * saving go through info_file, with info_codec turning the record into bytes and back. When a load
 * finds only damaged copies, the record is reset, the old identity is salvaged from their bytes,
 * and the result is saved to the same path. A path left pending by a save is what RetryPendingSave
 * works from. The store version lives beside the record and is not part of what is saved.
 */
#include "framework/storage/app_info_storage.h"

#include <nlohmann/json.hpp>

#include "framework/log/log_func.h"
#include "framework/storage/base64.h"
#include "framework/storage/info_codec.h"
#include "framework/storage/info_file.h"
#include "framework/storage/info_salvage.h"
#include "framework/storage/kept_file.h"
#include "framework/tables/k_define.h"
#include "framework/tables/value_parse.h"

// Reset calls m_oClock, so the clock has to be set before the body runs; calling an empty
// std::function throws.
CAppInfoStorage::CAppInfoStorage() : m_oClock(date_time::LocalNow), m_oPlatformName(KDefine::B_PLATFORM_NAME_GOOGLE) {
  Reset();
}

void CAppInfoStorage::Reset() { m_oAppInfo = CAppInfo(m_oClock()); }

EInfoLoadResult CAppInfoStorage::LoadAppInfo(const std::string& a_oFilepath) {
  kept_file::LoadResult loaded = info_file::Load(
      a_oFilepath,
      [](const std::vector<uint8_t>& a_oBytes, CAppInfo& a_oInfo, std::string* a_pWhy) {
        return info_codec::DeserializeAppInfo(a_oBytes, a_oInfo, a_pWhy);
      },
      m_oAppInfo);
  // Every status but DAMAGED ends here; only damaged copies lead to the rebuild below.
  if (loaded.status != kept_file::LoadResult::Status::DAMAGED) return info_file::ResultOf(loaded.status);
  // Analytics count a new install time as a new install, and the device id is the player's
  // identity: both are kept from whatever is left of the damaged copies.
  Reset();
  // Must follow Reset, which would otherwise overwrite the salvaged values. What cannot be
  // salvaged keeps its fresh value: the install time is now and the device id is empty.
  KeepIdentityFrom(loaded.damaged);
  ShowLogError(
      "Error: CAppInfoStorage.LoadAppInfo: no copy of {0} loads; a new record keeps install time {1}, device id "
      "\"{2}\"",
      a_oFilepath, date_time::Format(m_oAppInfo.InstallTime(), KDefine::B_DATE_TIME_FORMAT_YYYY_MM_DD_HH_MM_SS),
      m_oAppInfo.DeviceID());
  // The outcome of this save does not change the result: the caller gets RESET either way.
  SaveAppInfo(a_oFilepath);
  return EInfoLoadResult::RESET;
}

// Takes each value from the first damaged copy that yields a usable one, so the order of the list
// decides. The two are searched independently: the time may come from the first copy and the id
// from the second. A copy that cannot be decoded at all is skipped.
void CAppInfoStorage::KeepIdentityFrom(const std::vector<std::vector<uint8_t>>& a_oDamaged) {
  bool hasTime = false, hasID = false;
  for (const auto& content : a_oDamaged) {
    auto msgpack = info_salvage::DecodeBase64Lenient(content);
    if (!msgpack) continue;
    if (!hasTime) {
      auto text = info_salvage::FindTextEntry(*msgpack, CAppInfo::KEY_INSTALL_TIME);
      // Text that is found but is not a full, real date counts as missing, and the next copy is
      // tried.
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
  return info_file::Save(a_oFilepath, base64::Encode(info_codec::SerializeAppInfo(m_oAppInfo)), "app info",
                         m_oPendingSavePath, a_pError);
}

bool CAppInfoStorage::RetryPendingSave() {
  if (m_oPendingSavePath.empty()) return true;
  // Copied because SaveAppInfo takes its path by reference and also hands m_oPendingSavePath to
  // info_file::Save; passing the member itself would make both the same string.
  const std::string path = m_oPendingSavePath;
  return SaveAppInfo(path);
}

void CAppInfoStorage::SetupStoreVersion(const std::string& a_oAppID, const std::string& a_oBuildNumber,
                                        const StoreVersionSender& a_oSender) const {
  if (a_oSender) a_oSender(a_oAppID, a_oBuildNumber, KDefine::U_DEF_TIMEOUT_NETWORK_CONNECTION);
}

bool CAppInfoStorage::OnReceiveDeviceMsg(std::string_view a_oCmd, std::string_view a_oMsg, bool a_bIsMobile,
                                         std::string* a_pError) {
  // A message that is not for this handler returns false without filling a_pError, unlike a
  // malformed reply.
  if (a_oCmd != KDefine::B_CMD_GET_STORE_VERSION || !a_bIsMobile) return false;
  auto fail = [a_pError](std::string why) {
    if (a_pError) *a_pError = std::move(why);
    return false;
  };
  // With exceptions off, a syntax error gives a discarded value, which has to be tested before the
  // reply is used.
  nlohmann::json reply = nlohmann::json::parse(a_oMsg, nullptr, /*allow_exceptions=*/false);
  if (reply.is_discarded() || !reply.is_object()) return fail("the store-version reply is not a JSON object");
  auto version = reply.find(KDefine::U_KEY_DEVICE_MR_VERSION);
  auto result = reply.find(KDefine::U_KEY_DEVICE_MR_RESULT);
  if (version == reply.end() || !version->is_string() || result == reply.end() || !result->is_string())
    return fail("the store-version reply lacks its texts \"Version\" and \"Result\"");
  auto valid = table_text::ParseBool(result->get<std::string>());
  if (!valid) return fail("the store-version result is neither True nor False");
  // The members change only after every check has passed, so a bad reply leaves an earlier version
  // intact. A "False" result still counts as loaded; it only clears the valid flag.
  m_oStoreVersion = version->get<std::string>();
  m_bIsLoadStoreVersion = true;
  m_bIsValidStoreVersion = *valid;
  return true;
}
