#pragma once
// "02.PlayScene": the play scene. The board, the bar and the stage flow come with the play
// scene's own work; for now the scene arrives at the end of the start-up.
#include "framework/scene/c_scene_manager.h"

class MyPlaySceneManager : public CSceneManager {
 public:
  std::string_view typeName() const override { return "MyPlaySceneManager"; }
  std::string SceneName() const override { return "02.PlayScene"; }

 protected:
  void Awake() override;
};
