#pragma once
// "01.TitleScene": the title. Its menus, settings and tutorial come with the title's own work;
// for now the scene arrives at the end of the start-up and shows the game's name.
#include "framework/scene/c_scene_manager.h"

class MyTitleSceneManager : public CSceneManager {
 public:
  std::string_view typeName() const override { return "MyTitleSceneManager"; }
  std::string SceneName() const override { return "01.TitleScene"; }
};
