#pragma once
// "01.TitleScene": the hub the game returns to. The first visit of a run reads the player record
// (or writes the fresh one, so the save exists from then on); every later visit, and a quit
// while the title is loaded, writes the record in memory. At its first start the title shows
// the player's language, applies the sound settings, plays its music and counts the app opening
// once per run.
#include <map>
#include <string>
#include <string_view>

#include "framework/core/static_state.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/sound/game_sounds.h"
#include "platform/core/handle.h"

class MyTitleSceneManager : public CSceneManager {
 public:
  static constexpr const char* kSceneName = "01.TitleScene";
  static constexpr std::string_view kTitleBgmPath = GameSounds::kTitleMusic;
  // The notice after a stage that could not be read sent the player back here.
  static constexpr const char* kStageUnreadableKey = "DESC_STAGE_UNREADABLE";

  struct State {
    std::map<std::string, qe::Handle<qe::GameObject>> objs;  // named objects of the title
    bool operator==(const State&) const = default;
  };
  static std::map<std::string, qe::Handle<qe::GameObject>>& objs() { return CStaticState<State>::Get().objs; }

  std::string_view typeName() const override { return "MyTitleSceneManager"; }
  std::string SceneName() const override { return kSceneName; }
  // Its buttons and panels find the scene's objects through the board's table hook.
  void readFields(const qe::FieldReader& a_oFields) override;

  // Reads the record when the save exists; false when there is none.
  static bool LoadUserData();
  static bool SaveUserData();

  // The player's chosen language, else the device's country.
  static void SetupLanguage();
  // The language code the player sees: the stored choice, else the device's country.
  static std::string ShownLanguageCode();
  // Loads the language's text table and tells every object of every loaded scene to show it.
  static void ApplyLanguage(std::string_view a_oCode);
  // The app-open history and its events, once per run; the record is saved at its next save point.
  static void CountAppOpen();
  // The title's notice that the stage the player went to play could not be read.
  static void ShowStageUnreadable();

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

 private:
  static void ReadOrCreateRecord();
};
