#pragma once
// The game's intro: prepares the ads, then opens the title for a returning player or the play
// scene for a new one.
#include "framework/scene/c_intro_scene_manager.h"

class CSubIntroSceneManager : public CIntroSceneManager {
 public:
  std::string_view typeName() const override { return "CSubIntroSceneManager"; }

 protected:
  void Awake() override;
};
