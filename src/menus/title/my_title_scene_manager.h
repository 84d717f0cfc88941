#pragma once
// "01.TitleScene": the title. The first visit of a run reads the player record (or writes the
// fresh one, so the save exists from then on); every later visit writes the record in memory.
// The start button plays the open level. The title's menus, settings and tutorial come with the
// title's own work.
#include <map>
#include <string>

#include "framework/core/static_state.h"
#include "framework/scene/c_scene_manager.h"
#include "platform/core/handle.h"

class MyTitleSceneManager : public CSceneManager {
 public:
  static constexpr const char* kSceneName = "01.TitleScene";
  static constexpr const char* kTitleBgmPath = "Sounds/Playful (Loop 1)";

  struct State {
    std::map<std::string, qe::Handle<qe::GameObject>> objs;  // named objects of the title
    bool operator==(const State&) const = default;
  };
  static std::map<std::string, qe::Handle<qe::GameObject>>& objs() { return CStaticState<State>::Get().objs; }

  std::string_view typeName() const override { return "MyTitleSceneManager"; }
  std::string SceneName() const override { return kSceneName; }

  // Reads the record when the save exists; false when there is none.
  static bool LoadUserData();
  static bool SaveUserData();

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;
};
