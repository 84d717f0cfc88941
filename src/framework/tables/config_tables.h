#pragma once
// The configuration assets of the framework and the game (JSON under "Scriptables/Global/").
// Every store platform has its own record; the running game uses the Google Play / Android one.
// The ad SDK's app key and the attribution developer key are configuration, never logged.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/ads_type.h"
#include "framework/tables/k_define.h"
#include "framework/tables/scriptable_obj.h"

struct STProjectInfo {
  std::string m_oAppID;
  std::string m_oBuildNumber;
  std::string m_oBuildVersion;
  std::string m_oStoreURL;      // the app's page in the store
  std::string m_oDeveloperURL;  // the maker's page in the same store ("more games")
  std::string m_oSupportMail;
};

class CProjectInfoTable : public CScriptableObj<CProjectInfoTable> {
 public:
  std::string m_oCompanyName;
  std::string m_oProjectName;
  std::string m_oProductName;
  std::string m_oServiceURL;                                             // terms of service
  std::string m_oPersonalURL;                                            // privacy policy
  std::map<std::string, STProjectInfo, std::less<>> m_oProjectInfoList;  // by platform: "iOS", "Google", ...

  // The record the game runs with: Google Play's.
  const STProjectInfo& ProjectInfo() const { return m_stProjectInfo; }

  bool FromJson(std::string_view a_oText, std::string* a_pError);
  void OnLoaded();
  static CProjectInfoTable& Load() { return Create(KDefine::U_SCRIPTABLE_PATH_G_PROJECT_INFO_TABLE); }

 private:
  STProjectInfo m_stProjectInfo;
};

struct STIronSourcePluginInfo {
  std::string m_oAppKey;
  std::string m_oBannerAdsPlacement;
  std::string m_oRewardAdsPlacement;
  std::string m_oFullscreenAdsPlacement;
};

class CPluginInfoTable : public CScriptableObj<CPluginInfoTable> {
 public:
  EAdsType m_eBannerAdsType = EAdsType::IRON_SOURCE;
  std::string m_oAttributionDevKey;  // the attribution SDK's developer key (22 letters and digits)
  std::map<std::string, STIronSourcePluginInfo, std::less<>> m_oIronSourcePluginInfoList;  // "iOS", "Android"

  // The record the game runs with: Android's.
  const STIronSourcePluginInfo& IronSourcePluginInfo() const { return m_stIronSourcePluginInfo; }

  bool FromJson(std::string_view a_oText, std::string* a_pError);
  void OnLoaded();
  static CPluginInfoTable& Load() { return Create(KDefine::U_SCRIPTABLE_PATH_G_PLUGIN_INFO_TABLE); }

 private:
  STIronSourcePluginInfo m_stIronSourcePluginInfo;
};

class CDefineSymbolTable : public CScriptableObj<CDefineSymbolTable> {
 public:
  std::vector<std::string> m_oCommonDefineSymbolList;
  std::vector<std::string> m_oSubCommonDefineSymbolList;
  std::vector<std::string> m_oStandaloneDefineSymbolList;
  std::vector<std::string> m_oMacDefineSymbolList;
  std::vector<std::string> m_oWndsDefineSymbolList;
  std::vector<std::string> m_oiOSDefineSymbolList;
  std::vector<std::string> m_oAndroidDefineSymbolList;
  std::vector<std::string> m_oGoogleDefineSymbolList;
  std::vector<std::string> m_oOneStoreDefineSymbolList;
  std::vector<std::string> m_oGalaxyStoreDefineSymbolList;

  bool FromJson(std::string_view a_oText, std::string* a_pError);
  // The standalone, iOS and Android lists take the common and sub-common symbols (Android
  // also Google's), each symbol once.
  void OnLoaded();
  static CDefineSymbolTable& Load() { return Create(KDefine::U_SCRIPTABLE_PATH_G_DEFINE_SYMBOL_TABLE); }
};

class CDeviceInfoTable : public CScriptableObj<CDeviceInfoTable> {
 public:
  std::vector<std::string> AdmobDeviceIDList;  // test devices for advertising

  bool FromJson(std::string_view a_oText, std::string* a_pError);
  void OnLoaded() {}
  static CDeviceInfoTable& Load() { return Create(KDefine::U_SCRIPTABLE_PATH_G_DEVICE_INFO_TABLE); }
};

// Settings of the build tools: read at start-up, not used by the running game.
class CBuildInfoTable : public CScriptableObj<CBuildInfoTable> {
 public:
  std::map<std::string, std::string, std::less<>> m_oOptionList;

  bool FromJson(std::string_view a_oText, std::string* a_pError);
  void OnLoaded() {}
  static CBuildInfoTable& Load() { return Create(KDefine::U_SCRIPTABLE_PATH_G_BUILD_INFO_TABLE); }
};

class CBuildOptionTable : public CScriptableObj<CBuildOptionTable> {
 public:
  std::map<std::string, std::string, std::less<>> m_oOptionList;

  bool FromJson(std::string_view a_oText, std::string* a_pError);
  void OnLoaded() {}
  static CBuildOptionTable& Load() { return Create(KDefine::U_SCRIPTABLE_PATH_G_BUILD_OPTION_TABLE); }
};
