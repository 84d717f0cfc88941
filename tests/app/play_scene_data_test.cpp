// What the play scene's data must agree with in the code fails its load, naming where: its panels
// are reached through references and kinds, never their names, so a panel renamed in the scene
// generator or a kind misspelt there stops the load instead of a game that quietly stops
// reacting; and a bar of another size than the bar rule's (which the solver plans with).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/component_types.h"
#include "app/game_wiring.h"
#include "platform/engine.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/install.h"
#include "support/temp_dir.h"

namespace {

std::string ShippedPlayScene() {
  std::ifstream in(std::string(QUENLODE_SOURCE_DIR) + "/assets/Scenes/02.PlayScene.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first occurrence of a_oFrom replaced; fails the test when there is none.
std::string ReplacedOnce(std::string a_oText, const std::string& a_oFrom, const std::string& a_oTo) {
  const size_t at = a_oText.find(a_oFrom);
  EXPECT_NE(at, std::string::npos) << a_oFrom;
  if (at != std::string::npos) a_oText.replace(at, a_oFrom.size(), a_oTo);
  return a_oText;
}

TEST(PlaySceneData, AChangeTheCodeDoesNotFollowFailsTheLoadNamingWhere) {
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
  qe::EngineConfig config;
  TempDir dir;
  config.dataDir = dir.file("data");
  qe::Engine engine(config);
  qe::sdl::installDecoders(engine);
  quenlode::RegisterComponentTypes();
  quenlode::InstallGameHooks();

  std::string error;
  ASSERT_TRUE(qe::validateSceneFile(std::string(QUENLODE_SOURCE_DIR) + "/assets/Scenes/02.PlayScene.json", error))
      << error;
  for (const Case& c : cases) {
    const std::string file = dir.file("02.PlayScene.json");
    std::ofstream(file) << ReplacedOnce(ShippedPlayScene(), c.from, c.to);
    error.clear();
    EXPECT_FALSE(qe::validateSceneFile(file, error)) << c.what;
    for (const std::string& part : c.inError) EXPECT_NE(error.find(part), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
