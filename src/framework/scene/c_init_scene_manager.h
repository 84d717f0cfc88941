#pragma once
// "00.InitScene": creates the framework's managers in their fixed order, loads the
// configuration and the stored app and user info, then goes on to the splash. The managers of
// the phone's services (permissions, ads, social and analytics SDKs, the native bridge) belong
// to a layer above the framework: the game's controller creates them through the two hooks,
// which run at their place in the order.
#include "framework/scene/c_scene_manager.h"

class CInitSceneManager : public CSceneManager {
 public:
  std::string SceneName() const override { return "00.InitScene"; }
  virtual void Setup();

  // The screen blinds, made once per run.
  struct State {
    qe::Handle<qe::GameObject> blindUI;
    bool operator==(const State&) const = default;
  };

 protected:
  void Start() override;
  // After the activity indicator: permission, ads, social-SDK and analytics managers.
  virtual void CreatePlatformManagers() {}
  // The native bridge's sender and receiver.
  virtual void CreateNativeBridge() {}

 private:
  qe::Task Run();
  void CreateBlindUI();
  static State& Made() { return CStaticState<State>::Get(); }
};
