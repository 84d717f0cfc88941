#pragma once
// "10.EditorScene": the stage editor. Reached only by starting the game in it
// (--scene 10.EditorScene), never from the game's menus; the start-up chain returns here. When
// it starts it copies the framework's initialised flag and fills the ten layer tints.
#include <string>
#include <string_view>

#include "framework/scene/c_scene_manager.h"

class MyEditorSceneManager : public CSceneManager {
 public:
  static constexpr const char* kSceneName = "10.EditorScene";

  std::string_view typeName() const override { return "MyEditorSceneManager"; }
  std::string SceneName() const override { return kSceneName; }

  // The tint of each layer's cells and button, RGBA 0 .. 255 divided by 255.
  static void FillLayerColors();

 protected:
  void Awake() override;
  void Start() override;
};
