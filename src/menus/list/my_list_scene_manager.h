#pragma once
// "03.ListScene": the paged chapter grid and, in "ListPanel", the level grid of one chapter.
// The controller keeps the scene's panels and named objects, and the chapter range the page
// shows, for the lists, the pager and the page star counter.
#include <map>
#include <string>
#include <string_view>

#include "framework/core/static_state.h"
#include "framework/scene/c_scene_manager.h"
#include "platform/core/handle.h"

class MyListSceneManager : public CSceneManager {
 public:
  static constexpr const char* kSceneName = "03.ListScene";
  // The icon shown where a chapter unlocks no skin, registered under its own name.
  static constexpr const char* kSkinEmptyPath = "Images/OtherUIs/UI_Skin_Empty";
  static constexpr const char* kSkinEmptyName = "UI_Skin_Empty";

  struct State {
    std::map<std::string, qe::Handle<qe::GameObject>> allPanels;  // the panels under "PopupAnchor"
    std::map<std::string, qe::Handle<qe::GameObject>> objs;       // named objects of the list scene
    int startChapter = 0;
    int lastChapter = 0;
    int maxView = 0;
    bool operator==(const State&) const = default;
  };
  static std::map<std::string, qe::Handle<qe::GameObject>>& allPanels() { return Shared().allPanels; }
  static std::map<std::string, qe::Handle<qe::GameObject>>& objs() { return Shared().objs; }
  static int& startChapter() { return Shared().startChapter; }
  static int& lastChapter() { return Shared().lastChapter; }
  static int& maxView() { return Shared().maxView; }

  // The cached object of that name (or, failing that, the panel), or null.
  static qe::GameObject* GetObj(std::string_view a_oName);
  // True while the list scene is the root scene.
  static bool IsListScene();

  std::string_view typeName() const override { return "MyListSceneManager"; }
  std::string SceneName() const override { return kSceneName; }
  // Its buttons and panels find the scene's objects through the board's table hook.
  void readFields(const qe::FieldReader& a_oFields) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  static State& Shared() { return CStaticState<State>::Get(); }
  void RegisterPanels();
};
