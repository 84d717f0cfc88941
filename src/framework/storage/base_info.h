#pragma once
// The framework's own small records on the device: open key-value maps with a version.
// CAppInfo holds what was learned about the installation, CUserInfo the player's consent and
// switches. The maps are ordered by key, which makes every save of an unchanged record
// byte-identical.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/date_time.h"

struct STVersionInfo {
  std::string m_oVersion;
  std::map<std::string, std::string, std::less<>> m_oExtraInfoList;
  bool operator==(const STVersionInfo&) const = default;
};

class CBaseInfo {
 public:
  CBaseInfo() = default;
  explicit CBaseInfo(std::string_view a_oVersion) { m_stVersionInfo.m_oVersion = std::string(a_oVersion); }
  virtual ~CBaseInfo() = default;

  STVersionInfo m_stVersionInfo;
  std::map<std::string, bool, std::less<>> m_oBoolList;
  std::map<std::string, int, std::less<>> m_oIntList;
  std::map<std::string, float, std::less<>> m_oFloatList;
  std::map<std::string, std::string, std::less<>> m_oStringList;

 protected:
  bool GetBoolEntry(std::string_view key, bool absent) const;
  int GetIntEntry(std::string_view key, int absent) const;
  std::string GetStringEntry(std::string_view key) const;
};

class CAppInfo : public CBaseInfo {
 public:
  static constexpr std::string_view KEY_DEVICE_ID = "DeviceID";
  static constexpr std::string_view KEY_INSTALL_TIME = "InstallTime";

  // A new record: installed at a_stNow (local time).
  explicit CAppInfo(const STDateTime& a_stNow = date_time::LocalNow());

  std::string DeviceID() const { return GetStringEntry(KEY_DEVICE_ID); }  // "" when absent
  void SetDeviceID(std::string_view a_oDeviceID) {
    m_oStringList[std::string(KEY_DEVICE_ID)] = std::string(a_oDeviceID);
  }

  const STDateTime& InstallTime() const { return m_stInstallTime; }
  const STDateTime& UTCInstallTime() const { return m_stUTCInstallTime; }
  // Sets the local install time and its UTC moment together.
  void SetInstallTime(const STDateTime& a_stLocal);
  void SetUTCInstallTime(const STDateTime& a_stUTC) { m_stUTCInstallTime = a_stUTC; }
  // The stored "InstallTime" entry ("yyyyMMdd HH:mm:ss"); "" when absent.
  std::string InstallTimeString() const { return GetStringEntry(KEY_INSTALL_TIME); }

  // Before a save: the entry takes the install time. After a load: the install time is read
  // back from the entry; false when it is missing or not in the form.
  void WriteInstallTimeEntry();
  bool ReadInstallTimeEntry();

 private:
  STDateTime m_stInstallTime;
  STDateTime m_stUTCInstallTime;
};

enum class EUserType { NONE = -1, USER_A = 0, USER_B = 1 };

class CUserInfo : public CBaseInfo {
 public:
  static constexpr std::string_view KEY_IS_AGREE = "IsAgree";
  static constexpr std::string_view KEY_IS_MUTE_BG_SND = "IsMuteBGSnd";
  static constexpr std::string_view KEY_IS_MUTE_FX_SNDS = "IsMuteFXSnds";
  static constexpr std::string_view KEY_IS_DISABLE_VIBRATE = "IsDisableVibrate";
  static constexpr std::string_view KEY_IS_DISABLE_NOTIFICATION = "IsDisableNotification";
  static constexpr std::string_view KEY_IS_ENABLE_TUTORIAL = "IsEnableTutorial";
  static constexpr std::string_view KEY_IS_REMOVE_ADS = "IsRemoveAds";
  static constexpr std::string_view KEY_USER_TYPE = "UserType";

  CUserInfo();

  // Each reads its entry (false, or NONE, when absent) and adds or replaces it when set.
  bool IsAgree() const { return GetBoolEntry(KEY_IS_AGREE, false); }
  void SetIsAgree(bool v) { SetBool(KEY_IS_AGREE, v); }
  bool IsMuteBGSnd() const { return GetBoolEntry(KEY_IS_MUTE_BG_SND, false); }
  void SetIsMuteBGSnd(bool v) { SetBool(KEY_IS_MUTE_BG_SND, v); }
  bool IsMuteFXSnds() const { return GetBoolEntry(KEY_IS_MUTE_FX_SNDS, false); }
  void SetIsMuteFXSnds(bool v) { SetBool(KEY_IS_MUTE_FX_SNDS, v); }
  bool IsDisableVibrate() const { return GetBoolEntry(KEY_IS_DISABLE_VIBRATE, false); }
  void SetIsDisableVibrate(bool v) { SetBool(KEY_IS_DISABLE_VIBRATE, v); }
  bool IsDisableNotification() const { return GetBoolEntry(KEY_IS_DISABLE_NOTIFICATION, false); }
  void SetIsDisableNotification(bool v) { SetBool(KEY_IS_DISABLE_NOTIFICATION, v); }
  bool IsEnableTutorial() const { return GetBoolEntry(KEY_IS_ENABLE_TUTORIAL, false); }
  void SetIsEnableTutorial(bool v) { SetBool(KEY_IS_ENABLE_TUTORIAL, v); }
  bool IsRemoveAds() const { return GetBoolEntry(KEY_IS_REMOVE_ADS, false); }
  void SetIsRemoveAds(bool v) { SetBool(KEY_IS_REMOVE_ADS, v); }
  EUserType UserType() const;
  void SetUserType(EUserType v) { m_oIntList[std::string(KEY_USER_TYPE)] = static_cast<int>(v); }

 private:
  void SetBool(std::string_view key, bool v) { m_oBoolList[std::string(key)] = v; }
};

// A plain record in the same five-element form, for other data that needs it.
struct STCustomTypeWrapper {
  std::vector<std::string> m_oStringList;
  std::map<std::string, bool, std::less<>> m_oBoolMapList;
  std::map<std::string, int, std::less<>> m_oIntMapList;
  std::map<std::string, float, std::less<>> m_oFloatMapList;
  std::map<std::string, std::string, std::less<>> m_oStringMapList;
  bool operator==(const STCustomTypeWrapper&) const = default;
};
