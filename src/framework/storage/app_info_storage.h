#pragma once
// Owns the app info (device id, install time) and the values learned from the device at
// start-up that are not stored: country code, platform name and store version. One instance
// lives for the run (CAppInfoStorage::Instance()); tests may also make their own.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/c_singleton.h"
#include "framework/storage/base_info.h"
#include "framework/storage/info_storage_result.h"

class CAppInfoStorage : public CSingleton<CAppInfoStorage> {
 public:
  CAppInfoStorage();

  // A new app info, installed now.
  virtual void Reset();

  // Missing file: the record stays. A file that does not load is set aside and its last good
  // copy is taken. When neither loads, a new record replaces the current one and is saved at
  // once; it keeps the install time and the device id when the damaged copies still hold them,
  // and the error goes to the log.
  EInfoLoadResult LoadAppInfo(const std::string& a_oFilepath);
  // Writes the record and its last good copy. A failure is logged with its reason and the save
  // is retried by RetryPendingSave (at the next save point).
  bool SaveAppInfo(const std::string& a_oFilepath, std::string* a_pError = nullptr);
  bool IsSavePending() const { return !m_oPendingSavePath.empty(); }
  // Saves again after a failed save; true when nothing is left to save.
  bool RetryPendingSave();

  // Asks the native layer for the store's version of the app: the sender gets the app id,
  // the build number and the time-out in seconds.
  using StoreVersionSender = std::function<void(const std::string& appId, const std::string& version, float timeout)>;
  void SetupStoreVersion(const std::string& a_oAppID, const std::string& a_oBuildNumber,
                         const StoreVersionSender& a_oSender) const;
  // The store-version reply, a JSON object of texts with "Version" and "Result". Read only on
  // a phone or tablet; a reply that is not such an object changes nothing and returns false.
  bool OnReceiveDeviceMsg(std::string_view a_oCmd, std::string_view a_oMsg, bool a_bIsMobile,
                          std::string* a_pError = nullptr);

  CAppInfo& AppInfo() { return m_oAppInfo; }
  const CAppInfo& AppInfo() const { return m_oAppInfo; }
  const std::string& CountryCode() const { return m_oCountryCode; }
  void SetCountryCode(std::string a_oCode) { m_oCountryCode = std::move(a_oCode); }
  const std::string& PlatformName() const { return m_oPlatformName; }
  void SetPlatformName(std::string a_oName) { m_oPlatformName = std::move(a_oName); }
  const std::string& StoreVersion() const { return m_oStoreVersion; }
  bool IsLoadStoreVersion() const { return m_bIsLoadStoreVersion; }
  bool IsValidStoreVersion() const { return m_bIsValidStoreVersion; }

  // "Now" for new records; tests set a fixed one.
  void SetClock(std::function<STDateTime()> a_oClock) { m_oClock = std::move(a_oClock); }

 private:
  void KeepIdentityFrom(const std::vector<std::vector<uint8_t>>& a_oDamaged);

  std::function<STDateTime()> m_oClock;
  CAppInfo m_oAppInfo;
  std::string m_oPendingSavePath;
  std::string m_oCountryCode;
  std::string m_oPlatformName;
  std::string m_oStoreVersion;
  bool m_bIsLoadStoreVersion = false;
  bool m_bIsValidStoreVersion = false;
};
