// The editing board in the whole game, started in "10.EditorScene" as `--scene` does: strokes
// through the real pointer path, the layers' places and blockers, copy and paste, the clears,
// undo and loading a record.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "editor/edit_history.h"
#include "editor/editor_tiles_handler.h"
#include "editor/my_editor_scene_manager.h"
#include "editor/tile_ed_handler.h"
#include "platform/res/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "support/game_session.h"

namespace {

using Mask = std::array<bool, EditorTilesHandler::kCellCnt>;
using Cells = std::vector<int>;

Mask MaskOf(const Cells& cells) {
  Mask mask{};
  for (int cell : cells) mask[cell] = true;
  return mask;
}

// The shipped editor scene; while the controls' components cannot read it yet (a branch where
// they are not in), the small scene beside this test with the board, its edit buttons, a field
// and the load-failure box. Whether the shipped scene loads is the shipped-scenes test's job.
std::string EditorSceneName() {
  std::string error;
  if (qe::validateSceneFile(std::string(QUENLODE_SOURCE_DIR) + "/assets/Scenes/10.EditorScene.json", error))
    return MyEditorSceneManager::kSceneName;
  std::cerr << "editor board tests: the shipped scene does not load (" << error << "), using EditorBoardFixture\n";
  return "EditorBoardFixture";
}

// Opens the editor through the start-up chain and waits for its board.
EditorTilesHandler* OpenEditor(GameSession& game) {
  game.engine().resources().addRoot(std::string(QUENLODE_SOURCE_DIR) + "/tests/editor/data");
  const std::string name = EditorSceneName();
  if (!game.Open(name)) return nullptr;
  EditorTilesHandler* board = nullptr;
  game.StepUntil(
      [&] {
        const qe::Scene* scene = game.engine().scenes().activeScene();
        if (!scene || scene->name() != name) return false;
        board = nullptr;
        for (const auto& root : scene->roots())
          if (auto* found = root->getComponentInChildren<EditorTilesHandler>()) board = found;
        // The first opening only sends the game through its start-up chain; the board that
        // comes back after it has its cells.
        return board != nullptr && !board->edLayers.empty();
      },
      1200);
  game.Step(2);  // the frame-end work of the scene's start is done
  return board;
}

class EditorBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    board = OpenEditor(game);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->edLayers.size(), size_t(EditorTilesHandler::kLayerCnt));
  }

  qe::GameObject& Cell(int layer, int idx) { return *board->edLayers[layer][idx]->gameObject(); }
  qe::Vec2 At(int layer, int idx) { return game.CentreOf(Cell(layer, idx)); }
  // The edit layer changes as the layer buttons change it.
  void Edit(int layer) {
    const int old = GData::current_editLayer();
    GData::current_editLayer() = layer;
    board->ChangeEditMode(old, layer);
  }
  // Press on the first cell, one frame per further cell, release on the last.
  void Stroke(int layer, const Cells& cells) {
    game.Press(At(layer, cells.front()));
    for (size_t i = 1; i < cells.size(); ++i) Move(At(layer, cells[i]));
    game.Release(At(layer, cells.back()));
  }
  void Move(qe::Vec2 to) {
    game.engine().events().queuePointerMove(to);
    game.Step();
  }
  void Paint(int layer, const Cells& cells) {
    Edit(layer);
    Stroke(layer, cells);
  }
  std::optional<Cells> Entry(int layer) {
    const GTile::SaveData::Layer* entry = board->save.FindLayer(std::to_string(layer));
    if (!entry) return std::nullopt;
    return entry->cells.value_or(Cells{});
  }
  void FreshStage() {
    board->ClearCurrentStageLevel(true);
    GAction::IS_COPY_LAYER_EXIST() = false;
    GAction::copyLayer() = -1;
  }
  void Undo() {
    game.engine().events().queueKey(qe::Key::Undo);
    game.Step();
  }

  GameSession game;
  EditorTilesHandler* board = nullptr;
};

TEST_F(EditorBoardTest, EnteringGivesTintedHiddenLayersAndAnEmptyRecord) {
  EXPECT_EQ(GData::current_editLayer(), -1);
  EXPECT_EQ(GData::layerColor()[1], qe::Color(1.0f, 94 / 255.0f, 0.0f, 1.0f));
  EXPECT_EQ(GData::layerColor()[9], qe::Color(102 / 255.0f, 0.0f, 1.0f, 1.0f));
  for (int layer = 0; layer < EditorTilesHandler::kLayerCnt; ++layer) {
    EXPECT_FALSE(board->edLayerObjs[layer]->activeSelf()) << layer;
    EXPECT_EQ(board->edLayerObjs[layer]->name(), "Layer_" + std::to_string(layer));
    EXPECT_EQ(board->LayerMask(layer), Mask{}) << layer;
  }
  const qe::Color tint = Cell(6, 30).findChild("TileFg")->getComponent<qe::Image>()->color;
  EXPECT_EQ(qe::Color(tint.r, tint.g, tint.b, 1.0f), GData::layerColor()[6]);
  EXPECT_EQ(tint.a, 0.0f);  // switched off
  EXPECT_EQ(Cell(6, 30).findChild("Index")->getComponent<qe::Text>()->text, "30");
  ASSERT_TRUE(board->save.layerInfo);
  EXPECT_TRUE(board->save.layerInfo->empty());
}

TEST_F(EditorBoardTest, CellsOfOddLayersSitHalfACellRightAndDown) {
  for (int idx : {0, 13, 40, 71}) {
    const qe::Vec3 even = Cell(0, idx).localPosition();
    const qe::Vec3 odd = Cell(1, idx).localPosition();
    EXPECT_FLOAT_EQ(even.x, 53.0f + 80.0f * (idx / 9)) << idx;
    EXPECT_FLOAT_EQ(even.y, -65.0f - 80.0f * (idx % 9)) << idx;
    EXPECT_FLOAT_EQ(odd.x - even.x, 40.0f) << idx;
    EXPECT_FLOAT_EQ(odd.y - even.y, -40.0f) << idx;
    EXPECT_EQ(Cell(3, idx).localPosition(), odd) << idx;
  }
}

TEST_F(EditorBoardTest, StrokesPaintFromAnEmptyCellAndEraseFromASwitchedOnOne) {
  struct Case {
    std::string name;
    int layer;
    std::vector<Cells> strokes;
    Cells record;
  };
  const std::vector<Case> cases = {
      {"three cells", 0, {{0, 1, 2}}, {0, 1, 2}},
      {"a press on a switched-on cell erases it", 0, {{0, 1, 2}, {1}}, {0, 2}},
      {"a painting stroke keeps what it crosses", 0, {{1}, {0, 1, 2}}, {0, 1, 2}},
      {"an erasing stroke never paints", 0, {{1}, {1, 2}}, {}},
      {"an odd layer", 1, {{0, 9}, {71}}, {0, 9, 71}},
  };
  for (const Case& c : cases) {
    FreshStage();
    Edit(c.layer);
    for (const Cells& stroke : c.strokes) Stroke(c.layer, stroke);
    EXPECT_EQ(Entry(c.layer), c.record) << c.name;
    EXPECT_EQ(board->LayerMask(c.layer), MaskOf(c.record)) << c.name;
    EXPECT_EQ(board->tileCntAll, static_cast<int>(c.record.size())) << c.name;
    EXPECT_FALSE(GAction::IS_EDITOR_TILE_DRAG()) << c.name;
    for (int other = 0; other < EditorTilesHandler::kLayerCnt; ++other)
      if (other != c.layer) {
        EXPECT_FALSE(Entry(other)) << c.name << ", layer " << other;
      }
  }
}

TEST_F(EditorBoardTest, AFastStrokePaintsEveryCellBetweenTwoFrames) {
  // One frame from column 0 to column 7 of row 0, and down column 2 of an odd layer.
  Paint(0, {0, 63});
  EXPECT_EQ(Entry(0), (Cells{0, 9, 18, 27, 36, 45, 54, 63}));
  Paint(3, {18, 26});
  EXPECT_EQ(Entry(3), (Cells{18, 19, 20, 21, 22, 23, 24, 25, 26}));
}

TEST_F(EditorBoardTest, AReleaseOffTheBoardEndsTheStrokeAndWritesTheRecordOnce) {
  Edit(2);
  const size_t stepsBefore = board->History().Size();
  game.Press(At(2, 4));
  // Out past the right edge and released there, in the same frame as the move.
  const qe::Vec2 off{At(2, 67).x + 400, At(2, 67).y};
  game.Release(off);
  EXPECT_FALSE(board->IsStrokeUnderWay());
  EXPECT_FALSE(GAction::IS_EDITOR_TILE_DRAG());
  EXPECT_EQ(Entry(2), (Cells{4, 13, 22, 31, 40, 49, 58, 67}));
  EXPECT_EQ(board->History().Size(), stepsBefore + 1);
  // Nothing more happens on the frames after it.
  game.Step(3);
  EXPECT_EQ(board->History().Size(), stepsBefore + 1);
}

TEST_F(EditorBoardTest, OnlyTheEditLayerCanBeDrawnOn) {
  Paint(0, {0, 1});
  Edit(1);  // layer 0 stays shown, under its blocker
  ASSERT_TRUE(board->edLayerObjs[0]->activeSelf());
  // Inside layer 0's first cell but left of every cell of layer 1.
  const qe::Vec2 cornerOfLayer0 = At(0, 0) - qe::Vec2{30, 30};
  qe::GameObject* front = game.engine().events().raycast(cornerOfLayer0);
  ASSERT_TRUE(front);
  EXPECT_EQ(front, board->edStopClickObjs[0].get());
  game.Tap(cornerOfLayer0);
  EXPECT_EQ(Entry(0), (Cells{0, 1}));
  EXPECT_FALSE(Entry(1));
  EXPECT_FALSE(board->IsStrokeUnderWay());

  // With no edit layer every shown layer is covered.
  Edit(-1);
  game.Tap(At(0, 1));
  EXPECT_EQ(board->LayerMask(0), MaskOf({0, 1}));
}

TEST_F(EditorBoardTest, TheStageWriterKeepsALayerWhoseOnlyCellIs0) {
  Paint(0, {0});
  Paint(1, {5, 7});
  ASSERT_EQ(Entry(0), (Cells{0}));
  GTile::SaveData copy = board->save;
  ASSERT_FALSE(GTile::SaveTileLayers(1, copy, "EdgeStage", false).empty());
  const auto read = GTile::LoadTileLayers(1, 1, true, "Test", "EdgeStage");
  ASSERT_TRUE(read && read->layerInfo);
  EXPECT_EQ(*read->layerInfo, (GTile::SaveData::LayerMap{{"0", Cells{0}}, {"1", Cells{5, 6, 7}}}));
}

TEST_F(EditorBoardTest, PasteIsRefusedWithoutACopyAnEditLayerOrAnotherLayer) {
  struct Case {
    std::string name;
    int copyFrom;  // -1: nothing copied
    int pasteOnto;
  };
  const std::vector<Case> cases = {
      {"nothing copied", -1, 1},
      {"no edit layer", 0, -1},
      {"onto the copied layer", 0, 0},
  };
  for (const Case& c : cases) {
    FreshStage();
    Paint(0, {0, 1, 2});
    if (c.copyFrom >= 0) {
      Edit(c.copyFrom);
      board->CopyEditLayer();
    }
    Edit(c.pasteOnto);
    const GTile::SaveData before = board->save;
    const size_t steps = board->History().Size();
    board->PasteEditLayer();
    EXPECT_EQ(board->save, before) << c.name;
    EXPECT_EQ(board->History().Size(), steps) << c.name;
    for (int layer = 1; layer < EditorTilesHandler::kLayerCnt; ++layer)
      EXPECT_EQ(board->LayerMask(layer), Mask{}) << c.name << ", layer " << layer;
  }
  // Copy without an edit layer copies nothing.
  FreshStage();
  Edit(-1);
  board->CopyEditLayer();
  EXPECT_FALSE(GAction::IS_COPY_LAYER_EXIST());
}

TEST_F(EditorBoardTest, PasteReplacesTheLayerAndItsRecordEntryAtOnce) {
  Paint(0, {0, 1, 2});
  Paint(3, {40});
  Edit(0);
  board->CopyEditLayer();
  EXPECT_EQ(GAction::copyLayer(), 0);
  Edit(3);
  // Through the scene's paste button.
  qe::GameObject* paste = game.engine().scenes().activeScene()->find(EditorTilesHandler::kPasteBtnName);
  ASSERT_TRUE(paste);
  game.TapObj(*paste);
  EXPECT_EQ(board->LayerMask(3), MaskOf({0, 1, 2}));
  EXPECT_EQ(Entry(3), (Cells{0, 1, 2}));
  EXPECT_EQ(board->tileCntAll, 6);
  EXPECT_TRUE(Cell(3, 1).findChild("Index")->activeSelf());  // pasted cells carry their labels
  EXPECT_FALSE(Cell(3, 40).findChild("Index")->activeSelf());
}

TEST_F(EditorBoardTest, ClearingTheEditLayerEmptiesItsEntryOnlyWhenAsked) {
  for (const bool isDeleteSave : {true, false}) {
    FreshStage();
    Paint(0, {3, 4, 5});
    Paint(2, {60});
    Edit(0);
    board->ClearCurrentLayerDepth(0, isDeleteSave);
    EXPECT_EQ(board->LayerMask(0), Mask{}) << isDeleteSave;
    EXPECT_FALSE(board->edLayerObjs[0]->activeSelf()) << isDeleteSave;
    EXPECT_EQ(GData::current_editLayer(), -1) << isDeleteSave;
    EXPECT_EQ(board->tileCntAll, 1) << isDeleteSave;
    EXPECT_EQ(Entry(0), (isDeleteSave ? Cells{} : Cells{3, 4, 5})) << isDeleteSave;
    EXPECT_EQ(Entry(2), Cells{60}) << isDeleteSave;
  }
}

TEST_F(EditorBoardTest, ClearingTheStageEmptiesTheBoardAndTheRecordOnlyWhenAsked) {
  for (const bool isDeleteSave : {true, false}) {
    FreshStage();
    Paint(0, {3, 4});
    Paint(5, {60, 61, 62});
    GData::current_lv() = 7;
    board->ClearCurrentStageLevel(isDeleteSave);
    for (int layer = 0; layer < EditorTilesHandler::kLayerCnt; ++layer) {
      EXPECT_EQ(board->LayerMask(layer), Mask{}) << isDeleteSave << ", layer " << layer;
      EXPECT_FALSE(board->edLayerObjs[layer]->activeSelf()) << isDeleteSave << ", layer " << layer;
    }
    EXPECT_EQ(board->tileCntAll, 0);
    EXPECT_EQ(GData::current_editLayer(), -1);
    EXPECT_EQ(board->save.stageLevel, 7);
    EXPECT_EQ(board->save.layerInfo->size(), isDeleteSave ? 0u : 2u) << isDeleteSave;
    GData::current_lv() = 1;
  }
}

TEST_F(EditorBoardTest, UndoTakesBackTheLastStrokePasteOrClear) {
  struct Case {
    std::string name;
    std::function<void()> edit;
  };
  const std::vector<Case> cases = {
      {"a stroke",
       [&] {
         Stroke(0, {3, 5});
       }},
      {"an erasing stroke", [&] { Stroke(0, {1}); }},
      {"a paste",
       [&] {
         Edit(2);
         board->CopyEditLayer();
         Edit(0);
         board->PasteEditLayer();
       }},
      {"a clear", [&] { board->ClearCurrentLayerDepth(); }},
  };
  for (const Case& c : cases) {
    FreshStage();
    Paint(2, {50, 51});
    Paint(0, {0, 1, 2});
    const Mask mask = board->LayerMask(0);
    const std::optional<Cells> entry = Entry(0);
    c.edit();
    ASSERT_NE(board->LayerMask(0), mask) << c.name;
    Undo();
    EXPECT_EQ(board->LayerMask(0), mask) << c.name;
    EXPECT_EQ(Entry(0), entry) << c.name;
    EXPECT_EQ(board->tileCntAll, 5) << c.name;
    EXPECT_TRUE(board->edLayerObjs[0]->activeSelf()) << c.name;
    EXPECT_EQ(board->LayerMask(2), MaskOf({50, 51})) << c.name;
  }
  // The first stroke on a layer gave it its entry; undoing that stroke takes the entry away.
  Undo();
  EXPECT_EQ(board->LayerMask(0), Mask{});
  EXPECT_FALSE(Entry(0));
  // Through the scene's undo button: layer 2's stroke goes, and then there is nothing left.
  qe::GameObject* undo = game.engine().scenes().activeScene()->find(EditorTilesHandler::kUndoBtnName);
  ASSERT_TRUE(undo);
  game.TapObj(*undo);
  EXPECT_FALSE(Entry(2));
  EXPECT_FALSE(board->UndoLastEdit());
}

TEST_F(EditorBoardTest, UndoWaitsWhileAStrokeIsUnderWayOrAFieldIsEdited) {
  Paint(0, {0});
  game.Press(At(0, 9));
  Undo();
  EXPECT_TRUE(board->IsStrokeUnderWay());
  EXPECT_EQ(board->LayerMask(0), MaskOf({0, 9}));
  game.Release(At(0, 9));
  EXPECT_EQ(Entry(0), (Cells{0, 9}));

  qe::GameObject* field = game.engine().scenes().activeScene()->find("TileTypeInput");
  ASSERT_TRUE(field);
  game.TapObj(*field);
  ASSERT_TRUE(game.engine().events().textInputActive());
  Undo();
  EXPECT_EQ(Entry(0), (Cells{0, 9}));
  // Once the edit is over the key works again.
  game.Tap(At(0, 40));  // a press elsewhere ends the edit (and paints one cell)
  ASSERT_FALSE(game.engine().events().textInputActive());
  Undo();
  Undo();
  EXPECT_EQ(Entry(0), (Cells{0}));
}

TEST_F(EditorBoardTest, LoadingARecordShowsExactlyItsCells) {
  Paint(4, {10, 11});  // wiped by the load
  GTile::SaveData record;
  record.chapter = 2;
  record.stageLevel = 5;
  record.limitTileMaxTypes = 9;
  record.layerInfo = GTile::SaveData::LayerMap{{"0", Cells{0, 5, 71}}, {"3", Cells{20}},     {"x", Cells{1}},
                                               {"12", Cells{2}},       {"7", Cells{72, -1}}, {"6", std::nullopt}};
  board->save = record;
  board->LoadStageFromFile();
  EXPECT_EQ(GData::current_chapter(), 2);
  EXPECT_EQ(GData::current_lv(), 5);
  EXPECT_EQ(GData::limitTileMaxTypes(), 9);
  EXPECT_EQ(GData::current_editLayer(), -1);
  EXPECT_EQ(board->tileCntAll, 4);
  for (int layer = 0; layer < EditorTilesHandler::kLayerCnt; ++layer) {
    const Mask expected = layer == 0 ? MaskOf({0, 5, 71}) : layer == 3 ? MaskOf({20}) : Mask{};
    EXPECT_EQ(board->LayerMask(layer), expected) << layer;
    EXPECT_EQ(board->edLayerObjs[layer]->activeSelf(), layer == 0 || layer == 3) << layer;
  }
  // Shown in the plain look: opaque faces, no labels.
  EXPECT_EQ(Cell(0, 5).findChild("TileFg")->getComponent<qe::Image>()->color.a, 1.0f);
  EXPECT_FALSE(Cell(0, 5).findChild("Index")->activeSelf());
  // The record itself is kept as it came; a new stage has nothing to undo.
  EXPECT_EQ(board->save.layerInfo, record.layerInfo);
  EXPECT_TRUE(board->History().IsEmpty());
}

// Back from a test play the board shows "TestStage", or says that it cannot.
TEST(EditorBoardTestPlay, ReturningFromATestPlayLoadsTheTestStage) {
  for (const bool isFileThere : {true, false}) {
    GameSession game;
    if (isFileThere) {
      GTile::SaveData record;
      record.chapter = 1;
      record.stageLevel = 3;
      record.layerInfo = GTile::SaveData::LayerMap{{"0", Cells{1, 2, 3}}, {"1", Cells{4, 5, 6}}};
      ASSERT_FALSE(GTile::SaveTileLayers(3, record, GData::testSaveName, false).empty());
    }
    GData::isTestPlay() = true;
    EditorTilesHandler* board = OpenEditor(game);
    ASSERT_TRUE(board);
    EXPECT_FALSE(GData::isTestPlay()) << isFileThere;
    ASSERT_TRUE(board->loadFailObj);
    EXPECT_EQ(board->loadFailObj->activeSelf(), !isFileThere);
    if (isFileThere) {
      EXPECT_EQ(board->LayerMask(0), MaskOf({1, 2, 3}));
      EXPECT_EQ(board->LayerMask(1), MaskOf({4, 5, 6}));
      EXPECT_EQ(GData::current_lv(), 3);
    } else {
      // In the language of the game, English here.
      EXPECT_EQ(board->loadFailObj->findDescendant("MessageTxt")->getComponent<qe::Text>()->text,
                "The test stage cannot be loaded.");
      EXPECT_EQ(board->tileCntAll, 0);
    }
  }
}

TEST(EditHistory, KeepsTheNewestStepsUpToItsBound) {
  EditHistory history;
  for (int i = 0; i < 70; ++i) history.Push(EditHistory::Step{i, {}, std::nullopt});
  EXPECT_EQ(history.Size(), EditHistory::kMaxSteps);
  for (int i = 69; i >= 70 - static_cast<int>(EditHistory::kMaxSteps); --i) {
    const auto step = history.Pop();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->layer, i);
  }
  EXPECT_FALSE(history.Pop());
}

}  // namespace
