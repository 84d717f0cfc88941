#pragma once
// "02.PlayScene": the play scene's controller. It empties the scene's shared tables when the
// scene is created, runs the first-level tutorials and the ending-popup mark once the scene has
// started, and plays the play music. The tables are how the play scene's components find one
// another by name.
//
// The pieces of the scene that live above the board (the item buttons, the tutorial pages, the
// stage timer, the gift box) are reached through hooks that their layers fill when their
// component types are registered.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/static_state.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/sound/game_sounds.h"
#include "platform/core/handle.h"

class MyPlaySceneManager : public CSceneManager {
 public:
  static constexpr std::string_view kSceneName = "02.PlayScene";
  static constexpr std::string_view kPlayBgmPath = GameSounds::kPlayMusic;

  struct STHooks {
    // The item buttons "UndoBtn", "HintBtn" and "ShuffleBtn" on or off (ChangeButtonActive).
    CHook<void(bool a_bIsActive)> m_oChangeItemsActive;
    // Shows one page of the tutorial panel; false when the panel has no such page.
    CHook<bool(qe::GameObject* a_oTutorialPanel, int a_nPage)> m_oShowTutorialPage;
    // After a restart has rebuilt the stage: the timer full again, the gift box usable again.
    CHook<void()> m_oOnStageRestarted;
    // The play scene's "EmptyPanel" with a title key and the key of its "NoticeTxt" message.
    CHook<void(std::string_view a_oTitleKey, std::string_view a_oMessageKey)> m_oShowEmptyPanel;
    bool operator==(const STHooks&) const = default;
  };
  struct State {
    std::map<std::string, qe::Handle<qe::GameObject>> objs;  // named objects, by object name
    std::map<std::string, qe::Handle<CComponent>> handlers;  // main components, by type name
    std::vector<qe::Handle<qe::GameObject>> endingPopup;     // popups of the ending sequence
    STHooks hooks;
    bool operator==(const State&) const = default;
  };

  std::string_view typeName() const override { return "MyPlaySceneManager"; }
  std::string SceneName() const override { return std::string(kSceneName); }
  // The play scene needs the board's hooks and the ads' filled: its load fails without them.
  void readFields(const qe::FieldReader& a_oFields) override;

  static std::map<std::string, qe::Handle<qe::GameObject>>& objs() { return Shared().objs; }
  static std::map<std::string, qe::Handle<CComponent>>& handlers() { return Shared().handlers; }
  static std::vector<qe::Handle<qe::GameObject>>& endingPopup() { return Shared().endingPopup; }
  static STHooks& Hooks() { return Shared().hooks; }

  // The named object, or null when the table has none (or it has gone).
  static qe::GameObject* GetObj(std::string_view a_oName);
  // The named main component as T, or null.
  template <class T>
  static T* GetHandler(std::string_view a_oName) {
    auto found = handlers().find(std::string(a_oName));
    return found == handlers().end() ? nullptr : dynamic_cast<T*>(found->second.get());
  }
  // handlers[scriptName] = handler, unless the name is present.
  static void AddHandler(std::string_view a_oScriptName, CComponent* a_oHandler);
  // The three item buttons on or off; the items lock them while one runs.
  static void ChangeItemsActive(bool a_bIsActive);
  // Shows a tutorial page unless the player has seen it (or a later one) already.
  static void OpenTutorial(int a_nOpenPage);
  // The open level decides the tutorial page or the ending-popup mark of this scene start.
  static void ActionByLevel();

 protected:
  void Awake() override;
  void Start() override;

 private:
  static State& Shared() { return CStaticState<State>::Get(); }
  static void ClearDataAll();
};
