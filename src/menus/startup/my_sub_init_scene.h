#pragma once
// The game's initialisation scene: the framework's, plus the phone's service managers and the
// attribution manager.
#include "framework/scene/c_init_scene_manager.h"
#include "menus/startup/startup_look.h"

class MySubInitScene : public CInitSceneManager {
 public:
  std::string_view typeName() const override { return "MySubInitScene"; }
  void Setup() override;
  // The window's first frames are this scene's: they already show the splash.
  qe::Color ClearColor() const override { return kStartupBlue; }

 protected:
  void CreatePlatformManagers() override;
  void CreateNativeBridge() override;
};
