// The items on a real play board: undo (and its refusals), hint, shuffle, the continue, and the
// restart that starts the history afresh.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <numeric>

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/play_status.h"
#include "play_board_support.h"

namespace {

// Consecutive cell indexes beginning at from: Cells(6) is 0 to 5 and Cells(20, 40) is 40 to 59. A
// count of 0 gives an empty layer.
std::vector<int> Cells(int count, int from = 0) {
  std::vector<int> cells(count);
  std::iota(cells.begin(), cells.end(), from);
  return cells;
}

using ItemsPlay = PlayBoardTest;

// The history can be shorter than the list of taps. Four tiles are taken here, pictures 2, 1, 1,
// 1, and the clear removes the three records of picture 1, so the newest record left is the tile
// taken first. Undo must follow the records and not the order of the taps.
TEST_F(ItemsPlay, UndoAfterAClearTakesBackTheTileTakenBeforeTheTriple) {
  // (1, 0) covers 0, 1, 9 and 10: taking it frees them, undoing it covers them again.
  Play({{0, 1, 9, 10, 18, 19, 27, 28}, {0}}, {{0, 0, 2, 3, 1, 1, 1, 3}, {2}});
  const TileInstancePtr top = Slot(1, 0);
  TapAndSettle(1, 0);  // C
  EXPECT_FALSE(At(0, 0).IsBlind());
  for (int cell : {18, 19, 27}) TapAndSettle(0, cell);  // B B B clear
  ASSERT_EQ(BarPictures(), Pics({2}));
  // Forget the switches recorded during the taps, so the lists compared below hold only what the
  // undo does: false when it starts, true once the tile has landed.
  itemsActive_.clear();

  // The call returns while the tile is still travelling. Bar and history have already given it up
  // at this point, but the undo flag stays set and the item buttons stay locked until the landing,
  // which is why the same state is checked once before Settle and once after.
  ASSERT_TRUE(stage_->UndoOneTile(true, false, 3));
  EXPECT_EQ(itemsActive_, std::vector<bool>{false});
  EXPECT_TRUE(GAction::IS_USE_UNDO());
  EXPECT_TRUE(bar_->inven_list.empty());
  EXPECT_TRUE(GTile::history().empty());
  Settle();
  EXPECT_EQ(Slot(1, 0), top) << "back in its own cell";
  EXPECT_EQ(top->tile_obj->parent(), stage_->tileLayers[1].parrent_obj.get());
  EXPECT_EQ(top->tile_obj->localPosition().xy(), GTile::GetTileLocalPosFromIdx(0, 1));
  EXPECT_TRUE(At(1, 0).clickZone->activeSelf());
  EXPECT_TRUE(At(0, 0).IsBlind()) << "it covers the tiles below again";
  EXPECT_FALSE(GAction::IS_USE_UNDO());
  EXPECT_EQ(itemsActive_, (std::vector<bool>{false, true}));
  // The history holds no record of the cleared picture: nothing more to undo.
  EXPECT_FALSE(stage_->UndoOneTile(true, false, 3));
}

// The press begins while cell 0 is free and outlasts the undo that covers it again. The release
// therefore has to look at the cover as it is then; relying on the state at press time would take
// a blind tile into the bar.
TEST_F(ItemsPlay, ATilePressedWhileItsCoverIsUndoneBackOntoItIsNotTaken) {
  Play({{0, 1, 9, 10, 18, 19, 27, 28}, {0}}, {{0, 0, 2, 3, 1, 1, 1, 3}, {2}});
  TapAndSettle(1, 0);
  Press(0, 0);  // free now, and held
  ASSERT_TRUE(At(0, 0).isPressed);
  ASSERT_TRUE(stage_->UndoOneTile(true, false, 3));
  Settle();
  EXPECT_TRUE(At(0, 0).IsBlind()) << "covered again while still pressed";
  Release(0, 0);
  EXPECT_TRUE(OnBoard(0, 0));
  EXPECT_TRUE(bar_->inven_list.empty());
  EXPECT_EQ(Slot(0, 0)->tile_obj->parent(), stage_->tileLayers[0].parrent_obj.get());
  EXPECT_EQ(Slot(0, 0)->tile_obj->localPosition().xy(), GTile::GetTileLocalPosFromIdx(0, 0));
}

TEST_F(ItemsPlay, UndoIsRefusedWithoutAnySideEffect) {
  struct Case {
    const char* name;
    // Runs after two settled taps and before the snapshots, so whatever it changes itself is part
    // of the expected state.
    std::function<void()> arrange;  // from a bar holding cells 0 and 1, at rest
    bool isUseOk;
    bool isReContinue;
    int itemCnt;
    // Notices expected, in order; empty means the refusal is silent.
    std::vector<std::string> panels;
  };
  const std::vector<Case> cases = {
      {"no stock", [] {}, true, false, 0, {}},
      {"the button is not usable", [] {}, false, false, 3, {}},
      {"an empty bar shows the notice",
       [this] { bar_->ResetInventory(); },
       true,
       false,
       3,
       {"TAB_TILE_EMPTY/DESC_TILE_EMPTY"}},
      {"an empty bar in a continue is silent", [this] { bar_->ResetInventory(); }, true, true, -2, {}},
      {"the newest tile still flying in", [this] { Tap(0, 2); }, true, false, 3, {}},
      {"the newest tile flying in, already over its own slot",
       [this] {
         // A position alone cannot tell that a tile has arrived. This one is stopped at a moment
         // when its x already maps to slot 2, its own slot, while isMove is still set, so the
         // refusal has to come from the movement and not from the place.
         Tap(0, 63);  // from the right-hand column, so it passes over slot 2 before it lands
         const TileInstancePtr last = bar_->inven_list.back();
         ASSERT_TRUE(StepUntil(
             [&] { return InventoryHandler::GetInvenIdxFromLocalPos(last->tile_obj->localPosition().x) == 2; }));
         ASSERT_TRUE(last->tile_handle->isMove);
       },
       true,
       false,
       3,
       {}},
      {"the newest record belongs to no bar tile",
       [this] {
         // The record names the tile still lying on board cell 3, so the newest record and the bar
         // disagree. Undo must refuse here and not fall back to the older, valid record of cell 1.
         GTile::PushTileToHistory(
             GTile::TileInfo{0, GTile::GetTileLocalPosFromIdx(3, 0), Slot(0, 3)->tile_obj, Pic(3)});
       },
       true,
       false,
       3,
       {}},
      {"an empty history", [] { GTile::history().clear(); }, true, false, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nine different pictures, so no triple can clear and disturb the two tiles in the bar.
    Play({{0, 1, 2, 3, 4, 5, 6, 7, 63}}, {{0, 1, 2, 3, 4, 5, 6, 7, 8}});
    TapAndSettle(0, 0);
    TapAndSettle(0, 1);
    c.arrange();
    // Bar, history and positions are copied directly before the call, and no frame passes before
    // they are compared. Even a tile in mid-flight must therefore be found exactly where it was.
    const std::vector<TileInstancePtr> bar = bar_->inven_list;
    const std::vector<GTile::TileInfo> history = GTile::history();
    std::vector<qe::Vec2> places;
    for (const TileInstancePtr& t : bar) places.push_back(t->tile_obj->localPosition().xy());
    itemsActive_.clear();
    emptyPanels_.clear();

    EXPECT_FALSE(stage_->UndoOneTile(c.isUseOk, c.isReContinue, c.itemCnt));
    EXPECT_EQ(bar_->inven_list, bar);
    EXPECT_EQ(GTile::history(), history);
    for (size_t i = 0; i < bar.size(); ++i) EXPECT_EQ(bar[i]->tile_obj->localPosition().xy(), places[i]) << i;
    EXPECT_TRUE(itemsActive_.empty()) << "the item buttons stay alive";
    EXPECT_EQ(emptyPanels_, c.panels);
    EXPECT_FALSE(GAction::IS_USE_UNDO());
    // Lets a tile that is still flying land before the next case builds its board.
    Settle();
  }
}

// Five taps leave one record. The pictures taken are 1, 0, 0, 0, 0; when the triple of 0 starts to
// clear, all four records of 0 go, including that of the fourth tile, which itself stays in the
// bar. Undo then reaches back to picture 1, although the lone 0 was taken later.
TEST_F(ItemsPlay, UndoDuringAClearOfTheSamePictureIsRefusedUntilAnotherRecordIsNewest) {
  // A fourth A lands while the triple of A clears: its record goes with the triple's.
  Play({Cells(6)}, {{1, 0, 0, 0, 0, 2}});
  TapAndSettle(0, 0);  // B
  for (int cell : {1, 2}) TapAndSettle(0, cell);
  // These two taps are not settled, so the fourth tile is already on its way when the third
  // completes the triple.
  Tap(0, 3);
  Tap(0, 4);
  ASSERT_TRUE(StepUntil([&] { return !bar_->ClearingTiles().empty(); }));
  ASSERT_EQ(BarPictures(), Pics({1, 0}));
  ASSERT_EQ(GTile::history().size(), 1u) << "only B's record is left";
  Settle();
  ASSERT_TRUE(stage_->UndoOneTile(true, false, 3)) << "B's record is the newest; B goes back";
  Settle();
  EXPECT_TRUE(OnBoard(0, 0));
  EXPECT_EQ(BarPictures(), Pics({0}));
  EXPECT_FALSE(stage_->UndoOneTile(true, false, 3)) << "the lone A has no record";
}

// The hint serves the picture in slot 0 if the free slots allow it, otherwise a pair in the bar.
// With 0, 1, 1, 2, 3, 4 in the bar one slot is free: picture 0 would need two tiles, so the pair
// of 1 gets its third from cell 6 and 0, 2, 3, 4 remain. In the last case the board has no further
// 0, and the hint refuses even though three tiles of 1 lie there.
TEST_F(ItemsPlay, HintPullsTheTilesThatCompleteOneTriple) {
  struct Case {
    const char* name;
    std::vector<int> pictures;  // of cells 0 .. n-1
    std::vector<int> taps;      // taken before the hint
    bool done;
    int moved;             // tiles the hint takes off the board
    std::vector<int> bar;  // pictures in the bar once everything has settled
  };
  const Case cases[] = {
      {"an empty bar: a whole triple", {5, 5, 5}, {}, true, 3, {}},
      {"two free slots, slot 0 twice: one tile", {0, 0, 1, 2, 3, 0, 1, 1}, {0, 1, 2, 3, 4}, true, 1, {1, 2, 3}},
      {"two free slots, slot 0 once: two tiles", {0, 1, 0, 0, 1, 1}, {0, 1}, true, 2, {1}},
      {"one free slot and a pair", {0, 1, 1, 2, 3, 4, 1, 0, 0}, {0, 1, 2, 3, 4, 5}, true, 1, {0, 2, 3, 4}},
      {"one free slot and no pair", {0, 1, 2, 3, 4, 5, 0, 0, 6}, {0, 1, 2, 3, 4, 5}, false, 0, {0, 1, 2, 3, 4, 5}},
      {"the board cannot complete the triple", {0, 1, 1, 1, 2, 2}, {0}, false, 0, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play({Cells(static_cast<int>(c.pictures.size()))}, {c.pictures});
    for (int cell : c.taps) TapAndSettle(0, cell);
    // Counted after the taps, so the difference below is only what the hint took.
    const int before = GTile::GetTilesCount(stage_->tileLayers);
    itemsActive_.clear();
    EXPECT_EQ(stage_->HintOneMatch(true, 2), c.done);
    Settle();
    StepSeconds(1.0f);
    EXPECT_EQ(before - GTile::GetTilesCount(stage_->tileLayers), c.moved);
    EXPECT_EQ(BarPictures(), Pics(c.bar));
    // A hint that runs locks the buttons and releases them again; a refused one must not touch
    // them.
    EXPECT_EQ(itemsActive_, c.done ? (std::vector<bool>{false, true}) : std::vector<bool>{});
  }
  Play({Cells(3)}, {{0, 0, 0}});
  EXPECT_FALSE(stage_->HintOneMatch(true, 0)) << "no stock";
  EXPECT_FALSE(stage_->HintOneMatch(false, 3)) << "not usable";
}

// A hint may take tiles a tap could not reach. One 0 is in the bar, so two more are needed, and
// cells 0 and 9 come first in board order. Of nine tiles one was tapped and two were pulled, which
// leaves six.
TEST_F(ItemsPlay, HintTakesCoveredTilesAndLeavesTheCoverOfWhatRemains) {
  // Three of the four A lie under B tiles of layer 1; the free one starts the bar.
  Play({{0, 9, 18, 36, 45, 54}, {0, 9, 18}}, {{0, 0, 0, 0, 2, 2}, {1, 1, 1}});
  ASSERT_TRUE(At(0, 0).IsBlind());
  TapAndSettle(0, 36);
  ASSERT_TRUE(stage_->HintOneMatch(true, 1));
  Settle();
  StepSeconds(1.0f);
  EXPECT_FALSE(OnBoard(0, 0)) << "taken from under (1, 0)";
  EXPECT_FALSE(OnBoard(0, 9));
  EXPECT_TRUE(OnBoard(0, 18)) << "the first two in board order are taken";
  EXPECT_TRUE(At(0, 18).IsBlind());
  EXPECT_TRUE(bar_->inven_list.empty()) << "the triple cleared";
  EXPECT_EQ(GTile::GetTilesCount(stage_->tileLayers), 6);
}

// 59 tiles stay on the board: 30 + 20 + 10, less the one tapped into the bar. That one is there to
// show that a shuffle leaves the bar alone.
TEST_F(ItemsPlay, ShuffleMovesOnlyPicturesAndKeepsTheirMultiset) {
  Play({Cells(30), Cells(20, 40), Cells(10)}, {});
  TapAndSettle(2, 0);
  const std::vector<qe::SpritePtr> bar = BarPictures();
  // Counts tiles per picture, so an exchange between cells keeps the result equal while a lost or
  // duplicated picture changes it.
  auto counts = [&] {
    std::map<qe::SpritePtr, int> out;
    for (const auto& [d, c] : GTile::GetTileIdx1D(stage_->tileLayers)) ++out[At(d, c).GetTileImg()];
    return out;
  };
  auto cells = [&] { return GTile::GetTileIdx1D(stage_->tileLayers); };
  const auto countsBefore = counts();
  const auto cellsBefore = cells();
  std::vector<qe::SpritePtr> picturesBefore;
  for (const auto& [d, c] : cellsBefore) picturesBefore.push_back(At(d, c).GetTileImg());

  ASSERT_TRUE(stage_->ShuffleStage(true, 1));
  Check();
  EXPECT_EQ(counts(), countsBefore);
  EXPECT_EQ(cells(), cellsBefore);
  EXPECT_EQ(BarPictures(), bar);
  std::vector<qe::SpritePtr> picturesAfter;
  // Read in the order of the old cell list, so both lists can be compared cell by cell.
  for (const auto& [d, c] : cellsBefore) picturesAfter.push_back(At(d, c).GetTileImg());
  EXPECT_NE(picturesAfter, picturesBefore);
  EXPECT_FALSE(stage_->ShuffleStage(true, 0));
  EXPECT_FALSE(stage_->ShuffleStage(false, 1));
}

// Undo4Tiles takes up to four records; with two it must still finish the continue, clearing the
// loss and giving the input back, and not wait for tiles that never come.
TEST_F(ItemsPlay, AContinueWithFewerThanFourRecordsUndoesThoseThereAre) {
  Play({Cells(6)}, {{0, 1, 2, 3, 4, 5}});
  TapAndSettle(0, 0);
  TapAndSettle(0, 1);
  PlayStatus::DeclareLoss();
  PlayStatus::BeginContinue();
  // Read after BeginContinue, so the one play added by the end comes from the steps that follow.
  const int plays = GData::userData().playCount;
  stage_->Undo4Tiles();
  StepSeconds(0.2f);
  EXPECT_TRUE(bar_->inven_list.empty()) << "both fly back together";
  EXPECT_EQ(stage_->UndoTilesInFlight(), 2);
  Settle();
  EXPECT_TRUE(OnBoard(0, 0));
  EXPECT_TRUE(OnBoard(0, 1));
  EXPECT_FALSE(GData::isPlayerLose());
  EXPECT_EQ(GAction::inputAction(), InputAction::DEFAULT);
  EXPECT_FALSE(PlayStatus::IsContinuing());
  EXPECT_EQ(GData::userData().playCount, plays + 1);
}

TEST_F(ItemsPlay, ARestartOrANewBuildStartsTheHistoryAfresh) {
  Play({Cells(6)}, {{0, 1, 2, 3, 4, 5}});
  TapAndSettle(0, 0);
  TapAndSettle(0, 1);
  // An undo on its way back when the stage restarts.
  const TileInstancePtr flying = bar_->inven_list.back();
  // A handle of its own, so the test can still ask after the restart whether the object exists and
  // where it hangs.
  const qe::Handle<qe::GameObject> flyingObj = flying->tile_obj;
  ASSERT_TRUE(stage_->UndoOneTile(true, false, 3));
  Step();
  ASSERT_EQ(flyingObj->parent(), stage_->tileLayers[0].parrent_obj.get()) << "it flies back inside its layer";
  // Drops the lock recorded by the undo, leaving only the switch the restart makes.
  itemsActive_.clear();
  stage_->RestartStage();
  everyTile_.clear();
  // The list still names tiles from before the restart, so it is filled again from the new board.
  for (const auto& [d, c] : GTile::GetTileIdx1D(stage_->tileLayers)) everyTile_.push_back(Slot(d, c));
  EXPECT_EQ(restarts_, 1);
  EXPECT_TRUE(GTile::history().empty());
  EXPECT_TRUE(bar_->inven_list.empty());
  EXPECT_FALSE(GAction::IS_USE_UNDO());
  EXPECT_EQ(itemsActive_, std::vector<bool>{true}) << "the buttons the undo locked are back";
  Settle();
  EXPECT_FALSE(stage_->UndoOneTile(true, false, 3));
  ASSERT_TRUE(flyingObj) << "the tile on its way back went to the pool, not away with its layer";
  EXPECT_EQ(flyingObj->parent(), DefaultPool());
  EXPECT_FALSE(GTile::IsValidTileInstance(flying));

  // A new build: the pool hands the old tile objects out again, but no record survives.
  Play({Cells(6)}, {{0, 1, 2, 3, 4, 5}});
  TapAndSettle(0, 0);
  // A copy, because the next build empties the history it comes from.
  const GTile::TileInfo old = GTile::history().back();
  Play({Cells(6)}, {{0, 1, 2, 3, 4, 5}});
  EXPECT_TRUE(GTile::history().empty());
  GTile::PushTileToHistory(old);  // even if one did, it names no tile of this bar
  TapAndSettle(0, 2);
  // Pushed again after the tap, since the tap's own record would otherwise be the newest and a
  // valid undo.
  GTile::PushTileToHistory(old);
  EXPECT_FALSE(stage_->UndoOneTile(true, false, 3));
  Settle();
  EXPECT_EQ(bar_->inven_list.size(), 1u);
}

// The hint counts tiles still flying in. One 3 rests in the bar and another is on its way, so only
// one more is pulled; pulling two would leave a fourth 3 behind and the bar would not end empty.
TEST_F(ItemsPlay, ItemsWhileTilesFlyNeverOverlap) {
  Play({Cells(9), Cells(9)}, {{0, 0, 0, 1, 1, 1, 2, 2, 2}, {3, 3, 3, 4, 4, 4, 5, 5, 5}});
  TapAndSettle(1, 0);
  Tap(1, 1);
  EXPECT_FALSE(stage_->UndoOneTile(true, false, 3)) << "the newest is still flying in";
  ASSERT_TRUE(stage_->HintOneMatch(true, 3)) << "the hint may start while tiles fly";
  EXPECT_FALSE(stage_->UndoOneTile(true, false, 3)) << "not while the hint runs";
  EXPECT_FALSE(stage_->ShuffleStage(true, 3)) << "not while the hint runs";
  EXPECT_FALSE(stage_->HintOneMatch(true, 3));
  Settle();
  StepSeconds(1.0f);
  EXPECT_EQ(BarPictures(), Pics({})) << "the hint completed the triple of 3";
  TapAndSettle(1, 3);
  ASSERT_TRUE(stage_->UndoOneTile(true, false, 3));
  EXPECT_FALSE(stage_->UndoOneTile(true, false, 3)) << "one undo travels at a time";
  EXPECT_FALSE(stage_->HintOneMatch(true, 3));
  Settle();
  EXPECT_TRUE(OnBoard(1, 3));
}

}  // namespace
