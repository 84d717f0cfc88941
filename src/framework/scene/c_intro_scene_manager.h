#pragma once
// "01.IntroScene": the last start-up scene; the game's controller does the work.
#include "framework/scene/c_scene_manager.h"

class CIntroSceneManager : public CSceneManager {
 public:
  std::string SceneName() const override { return "01.IntroScene"; }
};
