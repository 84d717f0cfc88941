#pragma once
// The game's set-up scene: the framework's with the tables and managers loaded automatically,
// the device asked through the native bridge, and the attribution service started.
#include "framework/scene/c_setup_scene_manager.h"

class CAppsFlyerManager;

class MySubSetupScene : public CSetupSceneManager {
 public:
  std::string_view typeName() const override { return "MySubSetupScene"; }
  void Setup() override;
  void OnInitAppsFlyerManager(CAppsFlyerManager* a_oSender, bool a_bIsSuccess);

 protected:
  void Awake() override;
  void SendSetBuildMode() override;
  void RequestStoreVersion() override;
  void InitAdsManager() override;
  void InitSocialManager() override;
  void InitAnalyticsManager() override;
  void RequestDeviceID() override;
  void RequestCountryCode() override;
  void OnCountryCodeKnown(const std::string& a_oDeviceID, const std::string& a_oCountryCode) override;
  bool IsMobilePlatform() const override;

 private:
  void SendAttributionLaunch(CAppsFlyerManager* a_oSender, const std::string& a_oDeviceID);
  bool m_bIsAttributionLaunchPending = false;
};
