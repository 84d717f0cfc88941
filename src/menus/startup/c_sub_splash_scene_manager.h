#pragma once
// The game's splash: the logo on our blue for a second, then the start scene.
#include "framework/scene/c_splash_scene_manager.h"
#include "menus/startup/startup_look.h"

class CSubSplashSceneManager : public CSplashSceneManager {
 public:
  std::string_view typeName() const override { return "CSubSplashSceneManager"; }
  qe::Color ClearColor() const override { return kStartupBlue; }
  void ShowSplash() override;
  void LoadNextScene();

 private:
  qe::Task ShowThenLoad();
  qe::Task LoadAfterStep();
};
