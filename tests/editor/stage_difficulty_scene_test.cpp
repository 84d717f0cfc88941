// The difficulty read-out as the shipped editor scene makes it: the scene's own "Difficulty"
// strip, taken out of assets/Scenes/10.EditorScene.json as a template (the whole scene waits for
// the other editor components), loads with the read-out's fields, finds its label and rates a
// record from a background thread; leaving the scene stops an analysis that is still running.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "editor/stage_difficulty.h"
#include "editor/stage_difficulty_readout.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/locks.h"
#include "platform/res/resources.h"
#include "platform/ui/graphic.h"
#include "support/game_session.h"
#include "threads/watchdog.h"

namespace {

// The first object of that name in a scene file's tree.
const nlohmann::json* FindObject(const nlohmann::json& objects, const std::string& name) {
  for (const nlohmann::json& object : objects) {
    if (object.value("name", "") == name) return &object;
    if (object.contains("children"))
      if (const nlohmann::json* found = FindObject(object["children"], name)) return found;
  }
  return nullptr;
}

struct DifficultySceneTest : ::testing::Test {
  DifficultySceneTest() {
    std::ifstream in(std::string(QUENLODE_SOURCE_DIR) + "/assets/Scenes/10.EditorScene.json");
    const nlohmann::json sceneData = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json* strip = sceneData.is_discarded() ? nullptr : FindObject(sceneData["objects"], "Difficulty");
    EXPECT_NE(strip, nullptr) << "the editor scene has its \"Difficulty\" strip";
    if (!strip) return;
    std::filesystem::create_directories(assets.path() / "Prefabs");
    std::ofstream(assets.path() / "Prefabs" / "DifficultyStrip.json") << nlohmann::json{{"object", *strip}}.dump();
    game.engine().resources().addRoot(assets.path().string());
    // Into an empty scene that can be left, without the start-up chain.
    game.engine().scenes().setBuilder([](qe::Scene&, const std::string&, std::string&) { return true; });
    EnterScene("EditorStandIn");
    qe::Scene* standIn = game.engine().scenes().activeScene();
    if (!standIn) return;
    std::string error;
    qe::GameObject* holder = game.engine().createObjectIn(*standIn, "Holder");
    qe::GameObject* object = qe::instantiate("Prefabs/DifficultyStrip", holder, &error);
    EXPECT_NE(object, nullptr) << error;
    readout = object ? object->getComponent<StageDifficultyReadout>() : nullptr;
  }
  void EnterScene(const std::string& name) {
    std::string error;
    EXPECT_TRUE(game.engine().scenes().loadScene(name, qe::LoadSceneMode::Single, &error)) << error;
    game.Step();
  }
  static StageSaveData ThreeLayers() {
    StageSaveData record;
    for (int depth = 0; depth < 3; ++depth) record.AddTileList(depth, {10, 11, 12, 19, 20, 21, 28, 29});
    return record;
  }

  TempDir assets;
  GameSession game;
  StageDifficultyReadout* readout = nullptr;
};

TEST_F(DifficultySceneTest, RatesTheStageInTheScenesLabel) {
  Watchdog watchdog("the scene's read-out");
  ASSERT_NE(readout, nullptr) << "\"Difficulty\" has the read-out";
  qe::Text* label = readout->readoutText.get();
  ASSERT_NE(label, nullptr) << "the read-out finds \"ReadoutTxt\"";
  const StageSaveData record = ThreeLayers();
  readout->Request(record);
  EXPECT_EQ(label->text, "Tiles 24 (multiple of 3)\nchecking...");
  const std::string expected = StageDifficulty::Text(StageDifficulty::Analyse(record, {}));
  // Headless frames take no time; the analysis does.
  EXPECT_TRUE(game.StepUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return label->text == expected;
  })) << label->text;
}

TEST_F(DifficultySceneTest, LeavingTheSceneStopsARunningAnalysis) {
  Watchdog watchdog("the scene left while an analysis runs");
  ASSERT_NE(readout, nullptr);
  readout->options.greedyDeals = 1'000'000'000;  // ends only when it is asked to stop
  readout->Request(ThreeLayers());
  game.Step(2);
  const qe::Handle<StageDifficultyReadout> handle(readout);
  std::string error;
  ASSERT_TRUE(game.engine().scenes().loadScene("Elsewhere", qe::LoadSceneMode::Single, &error)) << error;
  EXPECT_FALSE(handle) << "the read-out went with its scene";
  // Its analysis stops and posts its answer while the game runs on; the answer finds no one.
  auto lists = CScheduleManager::Instance()->SharedCallbackLists();
  auto posted = [&] {
    std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE);
    return lists->m_oAddCallbackInfoList.size();
  };
  while (posted() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  game.Step(3);
  EXPECT_EQ(posted(), 0u);
}

}  // namespace
