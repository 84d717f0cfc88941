// Picking tiles into the bar on a real play board: the tap and the press, the insertion next to
// equal pictures, the triple clear, the loss and win tests, and fast or doubled input.
#include <gtest/gtest.h>

#include <numeric>

#include "board/board_log.h"
#include "board/fx_sound_handler.h"
#include "board/g_action.h"
#include "board/g_data.h"
#include "board/play_status.h"
#include "play_board_support.h"

namespace {

// n free tiles on one layer: cells 0 .. n-1, pictures painted in that order.
std::vector<int> Cells(int count, int from = 0) {
  std::vector<int> cells(count);
  std::iota(cells.begin(), cells.end(), from);
  return cells;
}

using BarPlay = PlayBoardTest;

TEST_F(BarPlay, ATapLiftsTheTileAndFliesItIntoTheBar) {
  Play({Cells(3)}, {{0, 1, 2}});
  ASSERT_EQ(engine().events().raycast(ScreenOf(Slot(0, 0))), At(0, 0).clickZone.get());
  const TileInstancePtr tile = Slot(0, 0);
  Press(0, 0);
  EXPECT_TRUE(tile->tile_handle->isPressed);
  EXPECT_EQ(tile->tile_obj->parent(), stage_->BoardRootObj()) << "a pressed tile is drawn above every layer";
  EXPECT_TRUE(OnBoard(0, 0));
  Release(0, 0);
  EXPECT_FALSE(OnBoard(0, 0));
  EXPECT_TRUE(tile->tile_handle->isMove);
  Settle();
  ASSERT_EQ(bar_->inven_list, std::vector<TileInstancePtr>{tile});
  EXPECT_EQ(tile->tile_obj->parent(), bar_->initPos_obj.get());
  EXPECT_EQ(tile->tile_obj->localPosition().xy(), (qe::Vec2{0, 0}));
  EXPECT_EQ(tile->tile_obj->localScale(), qe::Vec3(1, 1, 1));
  ASSERT_EQ(GTile::history().size(), 1u);
  EXPECT_EQ(GTile::history()[0].tile_obj, tile->tile_obj);
  EXPECT_EQ(GTile::history()[0].localPosition, GTile::GetTileLocalPosFromIdx(0, 0));
}

TEST_F(BarPlay, AMissingTouchSoundIsLoggedOnceAndTheTapStillWorks) {
  std::vector<std::string> lines;
  BoardLog::SetSink([&](const std::string& line) { lines.push_back(line); });
  Play({Cells(3)}, {{0, 1, 2}});
  for (int cell = 0; cell < 3; ++cell) At(0, cell).fxSoundHandler->soundPath = "Sounds/No Such Effect";
  TapAndSettle(0, 0);
  TapAndSettle(0, 1);
  BoardLog::SetSink({});
  EXPECT_EQ(bar_->inven_list.size(), 2u);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("No Such Effect") != std::string::npos; }),
            1);
}

TEST_F(BarPlay, PressesThatTakeNothing) {
  // (1, 0) covers cells 0, 1, 9 and 10 of layer 0.
  Play({{0, 1, 9, 10, 18}, {0}}, {{0, 0, 1, 1, 2}, {2}});
  ASSERT_TRUE(At(0, 0).IsBlind());

  // A covered tile, touched on its corner that (1, 0) leaves visible: its overlay takes the
  // touch, nothing is lifted and no sound plays.
  const qe::Vec2 corner = ScreenOf(Slot(0, 0)) + qe::Vec2{-35, -35};
  ASSERT_EQ(engine().events().raycast(corner), At(0, 0).stopClick.get());
  engine().events().queuePointerDown(corner);
  Step();
  EXPECT_FALSE(At(0, 0).isPressed);
  engine().events().queuePointerUp(corner);
  Step();
  EXPECT_TRUE(OnBoard(0, 0));
  EXPECT_TRUE(OnBoard(1, 0));

  // Press, leave the tile, come back, release: highlighted again, but it stays.
  const qe::Vec2 on = ScreenOf(Slot(0, 18));
  engine().events().queuePointerDown(on);
  Step();
  engine().events().queuePointerMove({on.x + 300, on.y});
  Step();
  EXPECT_EQ(At(0, 18).tileIdx, -1);
  engine().events().queuePointerMove(on);
  Step();
  EXPECT_EQ(Slot(0, 18)->tile_obj->parent(), stage_->BoardRootObj()) << "lifted again";
  engine().events().queuePointerUp(on);
  Step();
  EXPECT_TRUE(OnBoard(0, 18));
  EXPECT_EQ(Slot(0, 18)->tile_obj->parent(), stage_->tileLayers[0].parrent_obj.get());
  EXPECT_TRUE(bar_->inven_list.empty());
  StepSeconds(2 * GAction::hilightDuration());
  EXPECT_EQ(Slot(0, 18)->tile_obj->localScale(), qe::Vec3(1, 1, 1));
}

TEST_F(BarPlay, ATileGoesInRightAfterTheLastOfItsPicture) {
  struct Case {
    const char* name;
    std::vector<int> pictures;  // of cells 0 .. n-1
    std::vector<int> taps;      // cells, in order, each settled before the next
    std::vector<int> bar;       // pictures in the bar at the end
  };
  const Case cases[] = {
      {"next to its equal", {0, 1, 0}, {0, 1, 2}, {0, 0, 1}},
      {"a new picture at the end", {0, 1, 2}, {0, 1, 2}, {0, 1, 2}},
      {"after the last of a pair", {0, 1, 0, 1}, {1, 0, 2, 3}, {1, 1, 0, 0}},
      {"the third clears, the rest close up", {0, 1, 0, 2, 0, 5}, {0, 1, 2, 3, 4}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play({Cells(static_cast<int>(c.pictures.size()))}, {c.pictures});
    for (int cell : c.taps) TapAndSettle(0, cell);
    EXPECT_EQ(BarPictures(), Pics(c.bar));
    for (size_t i = 0; i < bar_->inven_list.size(); ++i)
      EXPECT_EQ(bar_->inven_list[i]->tile_obj->localPosition().xy(), (qe::Vec2{80.0f * i, 0})) << i;
  }
}

TEST_F(BarPlay, AFlightEndsAtItsDestination) {
  struct Case {
    const char* name;
    qe::Vec2 start;  // in the layer, relative to the tile's own cell
    int frames;      // to arrive at 1200 units per second and 60 frames per second
  };
  const Case cases[] = {
      {"already there", {0, 0}, 1},
      {"one step short", {-20, 0}, 1},
      {"half a second away", {-600, 0}, 30},
      {"off the reference screen jumps", {-900, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play({Cells(3)}, {{0, 1, 2}});
    TileHandler& tile = At(0, 1);
    qe::GameObject* layer = stage_->tileLayers[0].parrent_obj.get();
    const qe::Vec2 home = GTile::GetTileLocalPosFromIdx(1, 0);
    tile.gameObject()->setLocalPosition({home.x + c.start.x, home.y + c.start.y, 0});
    tile.SetMoveDestination(home, layer, -1);
    int frames = 0;
    while (tile.isMove && frames < 100) {
      engine().step(0);
      ++frames;
    }
    EXPECT_NEAR(frames, c.frames, 1);
    EXPECT_EQ(tile.gameObject()->localPosition().xy(), home);
    EXPECT_EQ(tile.invenIdx, -1);
    EXPECT_EQ(tile.moveDirection, (qe::Vec2{0, 0}));
    EXPECT_EQ(tile.taskCount(), 0u) << "no bar slot: no triple test";
  }
}

TEST_F(BarPlay, TilesRightOfTheInsertSlideOneSlotRightWhileTheNewOneFliesIn) {
  Play({Cells(3)}, {{0, 1, 0}});
  TapAndSettle(0, 0);
  TapAndSettle(0, 1);
  const TileInstancePtr b = bar_->inven_list[1];
  Tap(0, 2);
  ASSERT_EQ(BarPictures(), Pics({0, 0, 1}));
  EXPECT_TRUE(b->tile_handle->isMove);
  EXPECT_EQ(b->tile_handle->moveDestination, (qe::Vec2{160, 0}));
  EXPECT_EQ(bar_->inven_list[1]->tile_obj->siblingIndex(), 1);
  Settle();
  EXPECT_EQ(b->tile_obj->localPosition().xy(), (qe::Vec2{160, 0}));
}

TEST_F(BarPlay, AClearRemovesTheTripleFromBarAndHistoryAndStartsThenFeedsTheTimer) {
  Play({Cells(6)}, {{0, 1, 0, 0, 1, 1}});
  TapAndSettle(0, 1);  // B
  for (int cell : {0, 2}) TapAndSettle(0, cell);
  const std::vector<TileInstancePtr> as = {bar_->inven_list[1], bar_->inven_list[2]};
  EXPECT_FALSE(GAction::IS_RUN_TIMER());
  Tap(0, 3);
  Settle();
  EXPECT_EQ(BarPictures(), Pics({1}));
  for (const TileInstancePtr& a : as) EXPECT_FALSE(GTile::IsValidTileInstance(a)) << "back in the pool";
  ASSERT_EQ(GTile::history().size(), 1u) << "only B's record is left";
  EXPECT_EQ(GTile::history()[0].tile_img, Pic(1));
  EXPECT_TRUE(GAction::IS_RUN_TIMER()) << "the first clear starts the timer";
  EXPECT_FALSE(GData::isPlayerWin());
}

TEST_F(BarPlay, TheLastTripleWinsAMatchDurationAfterItsShrinkEnds) {
  Play({Cells(3)}, {{4, 4, 4}});
  for (int cell : {0, 1}) TapAndSettle(0, cell);
  Tap(0, 2);
  EXPECT_FALSE(GData::isPlayerWin()) << "not when the last tile is tapped";
  ASSERT_TRUE(StepUntil([&] { return !bar_->ClearingTiles().empty(); }));
  ASSERT_TRUE(StepUntil([&] { return bar_->ClearingTiles().empty(); }));
  EXPECT_FALSE(GData::isPlayerWin());
  int frames = 0;
  ASSERT_TRUE(StepUntil([&] { return ++frames, GData::isPlayerWin(); }));
  EXPECT_NEAR(frames * kStep, GAction::matchDuration(), 3 * kStep);
  EXPECT_EQ(GAction::inputAction(), InputAction::A_OPEN_RESULT);
  EXPECT_FALSE(GData::isPlayerLose());
}

TEST_F(BarPlay, ASeventhTileLosesAMatchDurationAfterItsTestUnlessItCompletesATriple) {
  struct Case {
    const char* name;
    std::vector<int> pictures;  // the first six fill six slots; the seventh is tapped last
    bool lost;
  };
  const Case cases[] = {
      {"completes nothing", {0, 1, 2, 3, 4, 5, 6, 6, 6}, true},
      {"completes a triple", {0, 0, 1, 2, 3, 4, 0, 1, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GData::ResetGData();
    Play({Cells(9)}, {c.pictures});
    for (int cell = 0; cell < 6; ++cell) TapAndSettle(0, cell);
    Tap(0, 6);
    EXPECT_TRUE(bar_->IsInventoryFull());
    const TileInstancePtr seventh = bar_->inven_list.back();
    // The insert sends every bar tile to its slot again, so all seven land and are tested
    // (the six at rest in the next frame, the seventh when it arrives); the loss follows a
    // match duration after the tests that find the bar full and no triple.
    int landed = 0;
    int frames = 0;
    for (; frames < 300 && !GData::isPlayerLose(); ++frames) {
      Step();
      if (!landed && !seventh->tile_handle->isMove) landed = frames + 1;
    }
    if (c.lost) {
      const float first = (1 + TileHandler::kMatchTestDelay / kStep + GAction::matchDuration() / kStep) * kStep;
      const float last = landed * kStep + TileHandler::kMatchTestDelay + GAction::matchDuration() + 2 * kStep;
      EXPECT_GE(frames * kStep, first - 2 * kStep);
      EXPECT_LE(frames * kStep, last);
    }
    EXPECT_EQ(GData::isPlayerLose(), c.lost);
    EXPECT_EQ(GAction::inputAction() == InputAction::A_OPEN_RESULT, c.lost);
  }
}

TEST_F(BarPlay, ASeventhTileThatCompletesATripleBeatsALossTestPendingSinceTheBarFilled) {
  // The sixth tile and the seventh are tapped together: the sixth lands first and its test
  // finds the bar full and no triple; the seventh's test clears before that loss test runs.
  Play({Cells(9)}, {{0, 0, 1, 2, 3, 4, 0, 5, 5}});
  for (int cell = 0; cell < 5; ++cell) TapAndSettle(0, cell);
  Tap(0, 5);
  Tap(0, 6);
  EXPECT_TRUE(bar_->IsInventoryFull());
  Settle();
  StepSeconds(2.0f);
  EXPECT_FALSE(GData::isPlayerLose());
  EXPECT_EQ(BarPictures(), Pics({1, 2, 3, 4}));
}

TEST_F(BarPlay, TwoPressesForTheLastSlotLeaveTheSecondTileOnTheBoardAndPressable) {
  Play({Cells(9)}, {{0, 1, 2, 3, 4, 5, 6, 0, 0}});
  for (int cell = 0; cell < 6; ++cell) TapAndSettle(0, cell);
  // Two fingers: both presses see one free slot.
  At(0, 6).LButtonDown();
  At(0, 7).LButtonDown();
  At(0, 6).LButtonUp();
  At(0, 7).LButtonUp();
  Check();
  EXPECT_EQ(bar_->inven_list.size(), 7u);
  EXPECT_TRUE(OnBoard(0, 7)) << "refused by the full bar, so it stays";
  EXPECT_TRUE(At(0, 7).clickZone->activeSelf());
  EXPECT_EQ(Slot(0, 7)->tile_obj->parent(), stage_->tileLayers[0].parrent_obj.get());
  // A full bar refuses presses; once an undo makes room the tile is taken as any other.
  Settle();
  Tap(0, 7);
  EXPECT_TRUE(OnBoard(0, 7));
  ASSERT_TRUE(stage_->UndoOneTile(true, false, 1));
  Settle();
  TapAndSettle(0, 7);
  EXPECT_FALSE(OnBoard(0, 7));
}

TEST_F(BarPlay, TapsOnEveryFrameOnAStackedBoard) {
  // Three full layers over each other, tapped as fast as the event system takes it: a press and
  // a release in every frame, at a free tile or at random points, the items used in between.
  Play({Cells(72), Cells(63), Cells(72)}, {});
  qe::Random random(11);
  for (int frame = 0; frame < 1500 && !GData::isPlayerWin(); ++frame) {
    const auto free = [&] {
      std::vector<std::pair<int, int>> out;
      for (const auto& [d, c] : GTile::GetTileIdx1D(stage_->tileLayers))
        if (!At(d, c).IsBlind()) out.push_back({d, c});
      return out;
    }();
    qe::Vec2 at{random.rangeF(0, 720), random.rangeF(0, 1280)};
    if (!free.empty() && random.range(0, 4) != 0) {
      const auto [d, c] = free[random.range(0, static_cast<int>(free.size()))];
      at = ScreenOf(Slot(d, c));
    }
    engine().events().queuePointerDown(at);
    engine().events().queuePointerUp(at);
    switch (random.range(0, 40)) {
      case 0:
        stage_->UndoOneTile(true, false, 9);
        break;
      case 1:
        stage_->HintOneMatch(true, 9);
        break;
      case 2:
        stage_->ShuffleStage(true, 9);
        break;
      default:
        break;
    }
    if (GData::isPlayerLose()) {
      PlayStatus::BeginContinue();
      stage_->Undo4Tiles();
      PlayStatus::TakeLoss();
    }
    Step();
    if (HasFailure()) break;
  }
  Settle();
}

}  // namespace
