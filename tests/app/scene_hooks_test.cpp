// A scene whose controller needs a hook that the wiring left empty fails its load with the hook's
// name: the hook would otherwise do nothing the first time the player reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/component_types.h"
#include "app/game_wiring.h"
#include "board/cache_objs_cs.h"
#include "board/my_play_scene_manager.h"
#include "framework/scene/c_scene_manager.h"
#include "platform/engine.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/install.h"
#include "play/play_panel_hooks.h"
#include "services/ads/c_ads_func.h"
#include "support/temp_dir.h"

namespace {

std::string Scene(const std::string& a_oName) {
  return std::string(QUENLODE_SOURCE_DIR) + "/assets/Scenes/" + a_oName + ".json";
}

TEST(SceneHooks, ASceneLoadFailsNamingTheHookItNeedsAndLacks) {
  struct Case {
    const char* scene;
    const char* hook;               // as the message names it
    std::function<void()> emptyIt;  // after the whole wiring
  };
  const Case cases[] = {
      {"02.PlayScene", "MyPlaySceneManager::Hooks().m_oShowEmptyPanel",
       [] { MyPlaySceneManager::Hooks().m_oShowEmptyPanel = nullptr; }},
      {"02.PlayScene", "MyPlaySceneManager::Hooks().m_oOnStageRestarted",
       [] { MyPlaySceneManager::Hooks().m_oOnStageRestarted = nullptr; }},
      {"02.PlayScene", "PlayPanelHooks::Hooks().m_oShowNotice",
       [] { PlayPanelHooks::Hooks().m_oShowNotice = nullptr; }},
      {"02.PlayScene", "CAdsFunc::Hooks().m_oOnRewardAdsCompleted",
       [] { CAdsFunc::Hooks().m_oOnRewardAdsCompleted = nullptr; }},
      {"01.TitleScene", "CacheObjsCs::TableHook", [] { CacheObjsCs::TableHook() = nullptr; }},
      {"03.ListScene", "CSceneManager::FirstStartHook", [] { CSceneManager::FirstStartHook() = nullptr; }},
  };
  qe::EngineConfig config;
  TempDir dir;
  config.dataDir = dir.file("data");
  qe::Engine engine(config);
  qe::sdl::installDecoders(engine);
  quenlode::RegisterComponentTypes();
  for (const Case& c : cases) {
    quenlode::InstallGameHooks();
    std::string error;
    EXPECT_TRUE(qe::validateSceneFile(Scene(c.scene), error)) << c.scene << ": " << error;
    c.emptyIt();
    error.clear();
    EXPECT_FALSE(qe::validateSceneFile(Scene(c.scene), error)) << c.scene << " without " << c.hook;
    EXPECT_NE(error.find(c.hook), std::string::npos) << error;
  }
}

}  // namespace
