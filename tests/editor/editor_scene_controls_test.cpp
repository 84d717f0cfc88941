// The controls of the shipped "10.EditorScene", in the whole game started in the editor, driven
// through the real pointer path: what the editor shows on entry, the stage arrows, a layer
// button picked as the edit layer, and a save that lands in the player's stage folder.
#include <filesystem>
#include <string>

#include "board/g_data.h"
#include "board/g_tile.h"
#include "editor/editor_tiles_handler.h"
#include "editor/input_field_handler.h"
#include "editor/my_editor_scene_manager.h"
#include "editor/oz_layer_button_handler.h"
#include "editor/oz_layer_buttons.h"
#include "editor/oz_slp_buttons.h"
#include "editor/stage_record.h"
#include "editor/tile_ed_handler.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "support/game_session.h"

namespace {

class EditorSceneControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A shipped editor scene that does not load is a failure here too, not a reason to skip.
    std::string error;
    ASSERT_TRUE(qe::validateSceneFile(std::string(QUENLODE_SOURCE_DIR) + "/assets/Scenes/10.EditorScene.json", error))
        << error;
    ASSERT_TRUE(game.Open(MyEditorSceneManager::kSceneName));
    // The first opening only sends the game through its start-up chain; the editor that comes
    // back after it has its controls set up.
    ASSERT_TRUE(game.StepUntil(
        [&] {
          qe::GameObject* buttons = Find("LayerButtons");
          return GData::isInitScene() && game.RootScene() == MyEditorSceneManager::kSceneName && buttons &&
                 buttons->getComponent<OzLayerButtons>()->IsSetup();
        },
        1200));
    game.Step(2);
  }
  qe::GameObject* Find(const std::string& name) {
    qe::Scene* scene = game.engine().scenes().activeScene();
    return scene ? scene->find(name) : nullptr;
  }
  std::string TextOf(const std::string& object, const std::string& child = "") {
    qe::GameObject* o = Find(object);
    if (o && !child.empty()) o = o->findDescendant(child);
    auto* text = o ? o->getComponent<qe::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  OzLayerButtons& Layers() { return *Find("LayerButtons")->getComponent<OzLayerButtons>(); }
  EditorTilesHandler& Board() { return *Find("EditorTiles")->getComponent<EditorTilesHandler>(); }
  // The switched-on cells of each layer on the board, bottom layer first.
  std::vector<std::vector<int>> BoardCells() {
    std::vector<std::vector<int>> cells(GData::maxLayerCnt);
    for (int layer = 0; layer < GData::maxLayerCnt; ++layer)
      for (int i = 0; i < GData::tileCellCnt; ++i)
        if (Board().edLayers.at(layer)[i]->isActive) cells[layer].push_back(i);
    return cells;
  }
  // Shows a record on the board as a load does.
  void ShowOnBoard(const StageSaveData& record) {
    Board().save = record;
    Board().LoadStageFromFile();
    game.Step();
  }

  GameSession game;
};

TEST_F(EditorSceneControlsTest, EnteringShowsTheFirstStageAnEmptyCountAndTenEmptyLayers) {
  EXPECT_EQ(TextOf("StageInput", "Text"), "1-1");
  EXPECT_EQ(TextOf("TileTypeInput", "Text"), "23");
  EXPECT_EQ(TextOf("TileCount", "Num"), "0");
  EXPECT_FALSE(Find("PlayBtn")->getComponent<qe::Button>()->interactable());
  ASSERT_TRUE(Layers().IsSetup());
  for (int i = 0; i < GData::maxLayerCnt; ++i) EXPECT_FALSE(Layers().layerButtons[i]->isActive) << i;
  EXPECT_EQ(GData::current_editLayer(), -1);
  EXPECT_FALSE(Find("SaveBox")->activeSelf());
  EXPECT_FALSE(Find("LoadFailBox")->activeSelf());
}

TEST_F(EditorSceneControlsTest, TappedControlsActOnTheStage) {
  game.TapObj(*Find("RArrowBtn"));
  EXPECT_EQ(TextOf("StageInput", "Text"), "1-2");
  EXPECT_EQ(GData::current_lv(), 2);

  // One tap on an empty layer's button: after the double-click wait it is the edit layer.
  game.TapObj(*Layers().layerButtons[4]->gameObject());
  game.Seconds(0.4f);
  EXPECT_EQ(GData::current_editLayer(), 4);

  game.TapObj(*Find("SaveBtn"));
  EXPECT_TRUE(Find("SaveBox")->activeSelf());
  const std::filesystem::path file = game.dataDir() / "Save" / "Stage" / "Chapter_1" / "Stage_1.2.txt";
  // The game runs in English (a US device): so does the editor's message.
  EXPECT_EQ(TextOf("SaveBox", "MessageTxt"), "Stage saved.\n" + file.string());
  EXPECT_EQ(TextOf("WarnTxt"), "Warn: Tile not matched -> 3");
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(Find("WarnTxt")->activeSelf());  // nothing drawn: 0 is no count to play
  EXPECT_EQ(GData::current_editLayer(), -1);

  game.TapObj(*Find("SaveBox")->findChild("CloseBtn"));
  EXPECT_FALSE(Find("SaveBox")->activeSelf());
}

// What the counter counts is what the save writes: a layer whose only tile sits in cell 0 is a
// layer like any other, and a layer emptied by the clear button goes.
TEST_F(EditorSceneControlsTest, TheSaveWritesEveryTileTheCounterCountsCellZeroIncluded) {
  // One tap on an empty layer's button makes it the edit layer, a double tap on a layer in use.
  const auto makeEditLayer = [&](int layer) {
    qe::GameObject& button = *Layers().layerButtons[layer]->gameObject();
    if (Layers().layerButtons[layer]->isActive) game.TapObj(button);
    game.TapObj(button);
    game.Seconds(0.4f);
    ASSERT_EQ(GData::current_editLayer(), layer);
  };
  const auto tapCell = [&](int layer, int cell) { game.TapObj(*Board().edLayers.at(layer)[cell]->gameObject()); };
  const auto saved = [&] {
    game.TapObj(*Find("SaveBtn"));
    game.TapObj(*Find("SaveBox")->findChild("CloseBtn"));
    return GTile::LoadTileLayers(1, 1, true);
  };
  makeEditLayer(0);
  tapCell(0, 0);
  makeEditLayer(1);
  tapCell(1, 0);
  tapCell(1, 1);
  ASSERT_EQ(TextOf("TileCount", "Num"), "3");
  std::optional<StageSaveData> stage = saved();
  ASSERT_TRUE(stage);
  ASSERT_TRUE(stage->layerInfo);
  EXPECT_EQ(*stage->layerInfo, (StageSaveData::LayerMap{{"0", std::vector<int>{0}}, {"1", std::vector<int>{0, 1}}}));

  // Layer 1 cleared: one tile is counted and one is written.
  makeEditLayer(1);
  game.TapObj(*Find("ClearLayerBtn"));
  ASSERT_EQ(TextOf("TileCount", "Num"), "1");
  stage = saved();
  ASSERT_TRUE(stage);
  ASSERT_TRUE(stage->layerInfo);
  EXPECT_EQ(*stage->layerInfo, (StageSaveData::LayerMap{{"0", std::vector<int>{0}}}));
}

TEST_F(EditorSceneControlsTest, ASavedStageLoadsBackOntoTheBoardAsItWas) {
  const StageSaveData drawn = StageRecord(2, 4, {{1, 2, 3}, {10, 11, 12}}, 8);
  ShowOnBoard(drawn);
  std::vector<std::vector<int>> expected(GData::maxLayerCnt);
  expected[0] = {1, 2, 3};
  expected[1] = {10, 11, 12};
  ASSERT_EQ(BoardCells(), expected);
  game.TapObj(*Find("SaveBtn"));
  game.TapObj(*Find("SaveBox")->findChild("CloseBtn"));

  game.TapObj(*Find("ClearStageBtn"));
  EXPECT_EQ(Board().tileCntAll, 0);
  EXPECT_EQ(BoardCells(), std::vector<std::vector<int>>(GData::maxLayerCnt));
  GData::limitTileMaxTypes() = 3;

  game.TapObj(*Find("LoadBtn"));
  EXPECT_FALSE(Find("LoadFailBox")->activeSelf());
  EXPECT_EQ(BoardCells(), expected);
  EXPECT_EQ(Board().save, drawn);
  EXPECT_EQ(TextOf("StageInput", "Text"), "2-4");
  EXPECT_EQ(TextOf("TileTypeInput", "Text"), "8");
  EXPECT_EQ(TextOf("TileCount", "Num"), "6");
  EXPECT_TRUE(Find("PlayBtn")->getComponent<qe::Button>()->interactable());
  for (int i = 0; i < GData::maxLayerCnt; ++i) EXPECT_EQ(Layers().layerButtons[i]->isActive, i < 2) << i;
}

TEST_F(EditorSceneControlsTest, ALoadThatFindsNoStageLeavesTheBoardAsItWas) {
  const StageSaveData drawn = StageRecord(40, 1, {{1, 2, 3}}, 0);  // no chapter 40 is shipped
  ShowOnBoard(drawn);
  const auto before = BoardCells();
  game.TapObj(*Find("LoadBtn"));
  EXPECT_TRUE(Find("LoadFailBox")->activeSelf());
  EXPECT_EQ(TextOf("LoadFailBox", "MessageTxt"), "There is no file to load for this stage.");
  EXPECT_EQ(BoardCells(), before);
  EXPECT_EQ(Board().save.layerInfo, drawn.layerInfo);
  EXPECT_EQ(TextOf("TileCount", "Num"), "3");
}

TEST_F(EditorSceneControlsTest, TheClearButtonsEmptyTheEditLayerOrTheWholeStage) {
  ShowOnBoard(StageRecord(1, 1, {{1, 2, 3}, {10, 11, 12}}, 0));
  // Layer 1 becomes the edit layer by a double click on its button.
  qe::GameObject* button = Layers().layerButtons[1]->gameObject();
  game.TapObj(*button);
  game.TapObj(*button);
  game.Seconds(0.4f);
  ASSERT_EQ(GData::current_editLayer(), 1);

  game.TapObj(*Find("ClearLayerBtn"));
  std::vector<std::vector<int>> expected(GData::maxLayerCnt);
  expected[0] = {1, 2, 3};
  EXPECT_EQ(BoardCells(), expected);
  EXPECT_EQ(GData::current_editLayer(), -1);
  EXPECT_FALSE(Layers().layerButtons[1]->isActive);
  EXPECT_EQ(TextOf("TileCount", "Num"), "3");

  game.TapObj(*Find("ClearStageBtn"));
  EXPECT_EQ(BoardCells(), std::vector<std::vector<int>>(GData::maxLayerCnt));
  ASSERT_TRUE(Board().save.layerInfo);
  EXPECT_TRUE(Board().save.layerInfo->empty());
  EXPECT_EQ(TextOf("TileCount", "Num"), "0");
}

}  // namespace
