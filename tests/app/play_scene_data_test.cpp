// What a scene's data must agree with in the code fails its load, naming where: the play scene's
// panels are reached through references and kinds, never their names, so a panel renamed in the
// scene generator or a kind misspelt there stops the load instead of a game that quietly stops
// reacting; a bar of another size than the bar rule's (which the solver plans with) stops it too;
// so does a shop row of the title that names no offer it sells; and so does a hook the scene
// needs that the wiring left empty, by the hook's name.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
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

std::string ShippedScene(const std::string& a_oName) {
  std::ifstream in(Scene(a_oName));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ShippedPlayScene() { return ShippedScene("02.PlayScene"); }

// The first occurrence of a_oFrom replaced; fails the test when there is none.
std::string ReplacedOnce(std::string a_oText, const std::string& a_oFrom, const std::string& a_oTo) {
  const size_t at = a_oText.find(a_oFrom);
  EXPECT_NE(at, std::string::npos) << a_oFrom;
  if (at != std::string::npos) a_oText.replace(at, a_oFrom.size(), a_oTo);
  return a_oText;
}

// The game's component types and wiring on an engine of the test's own.
class SceneDataTest : public ::testing::Test {
 protected:
  SceneDataTest() : engine_(Config(dir_)) {
    qe::sdl::installDecoders(engine_);
    quenlode::RegisterComponentTypes();
    quenlode::InstallGameHooks();
  }
  static qe::EngineConfig Config(const TempDir& a_oDir) {
    qe::EngineConfig config;
    config.dataDir = a_oDir.file("data");
    return config;
  }
  TempDir dir_;
  qe::Engine engine_;
};

TEST_F(SceneDataTest, AChangeTheCodeDoesNotFollowFailsThePlaySceneLoadNamingWhere) {
  struct Case {
    const char* what;
    std::string from, to;
    std::vector<std::string> inError;  // each of them in the load's message
  };
  const Case cases[] = {
      {"the win panel renamed",
       "\"name\": \"WinPanel\"",
       "\"name\": \"VictoryPanel\"",
       {"ResultAncr", "winPanel", "PlayPopups/ResultAncr/WinPanel"}},
      {"the lose panel renamed",
       "\"name\": \"LosePanel\"",
       "\"name\": \"DefeatPanel\"",
       {"ResultAncr", "losePanel", "PlayPopups/ResultAncr/LosePanel"}},
      {"a kind misspelt", "\"kind\": \"pause\"", "\"kind\": \"paused\"", {"PausePanel", "kind", "paused"}},
      {"a bar of six",
       "\"InventoryHandler\": {",
       "\"InventoryHandler\": {\"max_inven\": 6, ",
       {"Inventory", "max_inven", "6"}},
  };
  std::string error;
  ASSERT_TRUE(qe::validateSceneFile(Scene("02.PlayScene"), error)) << error;
  for (const Case& c : cases) {
    const std::string file = dir_.file("02.PlayScene.json");
    std::ofstream(file) << ReplacedOnce(ShippedPlayScene(), c.from, c.to);
    error.clear();
    EXPECT_FALSE(qe::validateSceneFile(file, error)) << c.what;
    for (const std::string& part : c.inError) EXPECT_NE(error.find(part), std::string::npos) << c.what << ": " << error;
  }
}

// The shop's rows say what they sell in the scene data: a row that names no offer, or one the
// code has not, stops the title's load at that row.
TEST_F(SceneDataTest, AShopRowWithoutItsOffersFailsTheTitleSceneLoadNamingTheRow) {
  struct Case {
    const char* what;
    std::string from, to;
    std::vector<std::string> inError;
  };
  const Case cases[] = {
      {"the offers left out",
       "\"offers\": [\n                       \"starter\"\n                      ]",
       "\"x\": 0",
       {"Row_Starter", "offers"}},
      {"an offer misspelt", "\"ads_free\"", "\"no_ads\"", {"Row_Ads", "offers", "no_ads"}},
  };
  std::string error;
  ASSERT_TRUE(qe::validateSceneFile(Scene("01.TitleScene"), error)) << error;
  for (const Case& c : cases) {
    const std::string file = dir_.file("01.TitleScene.json");
    std::ofstream(file) << ReplacedOnce(ShippedScene("01.TitleScene"), c.from, c.to);
    error.clear();
    EXPECT_FALSE(qe::validateSceneFile(file, error)) << c.what;
    for (const std::string& part : c.inError) EXPECT_NE(error.find(part), std::string::npos) << c.what << ": " << error;
  }
}

TEST_F(SceneDataTest, ASceneLoadFailsNamingTheHookItNeedsAndTheWiringLeftEmpty) {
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
