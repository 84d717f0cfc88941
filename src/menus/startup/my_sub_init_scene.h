#pragma once
// The game's initialisation scene: the framework's, plus the phone's service managers and the
// attribution manager.
#include "framework/scene/c_init_scene_manager.h"

class MySubInitScene : public CInitSceneManager {
 public:
  std::string_view typeName() const override { return "MySubInitScene"; }
  void Setup() override;

 protected:
  void CreatePlatformManagers() override;
  void CreateNativeBridge() override;
};
