#pragma once
// "00.SetupScene" (additive): tells the device the build mode, asks for the store version, the
// device id and the country code, loads the tables, starts the platform managers and makes the
// screen-wide UIs. The requests to the device and the platform managers sit a layer above the
// framework: the game's controller makes them through the hooks, at their place in the order.
#include <string>

#include "framework/scene/c_scene_manager.h"

class CSetupSceneManager : public CSceneManager {
 public:
  std::string SceneName() const override { return "00.SetupScene"; }
  virtual void Setup();
  // The device's replies: "GetDeviceID" then "GetCountryCode".
  void OnReceiveDeviceMsg(const std::string& a_oCmd, const std::string& a_oMsg);

  // The screen-wide UIs and the timer manager, made once per run.
  struct State {
    qe::Handle<qe::GameObject> popupUI, topmostUI, absoluteUI, timerManager;
    bool operator==(const State&) const = default;
  };

  bool IsAutoLoadTable = false;
  bool IsAutoInitManager = false;

 protected:
  void Start() override;
  // --- the device and the platform managers
  virtual void SendSetBuildMode() {}
  virtual void RequestStoreVersion() {}
  virtual void InitAdsManager() {}
  virtual void InitSocialManager() {}
  virtual void InitAnalyticsManager() {}
  virtual void RequestDeviceID() {}
  virtual void RequestCountryCode() {}
  // The country is known: the analytics ids and the app-launch event.
  virtual void OnCountryCodeKnown(const std::string& /*a_oDeviceID*/, const std::string& /*a_oCountryCode*/) {}
  // True on a phone or tablet (replies are read as the device gives them).
  virtual bool IsMobilePlatform() const { return false; }

 private:
  qe::Task Run();
  qe::Task LoadAgreeSceneAfterStep();
  static State& Made() { return CStaticState<State>::Get(); }
};
