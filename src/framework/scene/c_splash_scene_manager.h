#pragma once
// "01.SplashScene": waits one framework step, then shows the splash.
#include "framework/scene/c_scene_manager.h"

class CSplashSceneManager : public CSceneManager {
 public:
  std::string SceneName() const override { return "01.SplashScene"; }
  virtual void ShowSplash() = 0;

 protected:
  void Start() override;

 private:
  qe::Task Run();
};
