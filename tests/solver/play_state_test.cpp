// The solver's model of play against the game's rules: the free tiles are those the cover rule
// leaves takeable, the bar keeps pictures together and clears triples, and the items do what
// the game's items do.
#include "solver/play_state.h"

#include <gtest/gtest.h>

#include "board/cover_board.h"
#include "solver/deal_solver.h"
#include "solver_test_support.h"

namespace {

// Along whole plays of packaged deals (the solver's winning orders), the free tiles are exactly
// the tiles the cover rule's own board, updated by the rule's pick path, shows as takeable.
TEST(PlayState, FreeTilesFollowTheCoverRule) {
  for (int level : {3, 9, 13, 17, 20}) {
    for (uint64_t seed : {1u, 2u}) {
      const SolverDeal deal = SolverDeal::FromRecord(solver_test::PackagedStage(1, level), seed);
      const SolveResult solved = DealSolver(deal).Solve({});
      ASSERT_EQ(solved.verdict, Verdict::kWinnable);
      std::vector<std::vector<int>> cells(deal.LayerCount());
      for (const SolverDeal::Tile& t : deal.Tiles()) cells[t.depth].push_back(t.cell);
      CoverBoard board(cells);
      CoverRule::SetBlindAllLayers(board);
      PlayState state(deal, {});
      for (const SolverMove& move : solved.moves) {
        std::vector<int> expected;
        for (const TileCell& c : board.FreeTiles()) expected.push_back(deal.Find(c.depth, c.cell));
        ASSERT_EQ(state.FreeTiles(), expected) << "1-" << level << ", " << state.RemainingCount() << " left";
        ASSERT_TRUE(state.Tap(move.tile));
        board.TakeTile(deal.TileAt(move.tile).depth, deal.TileAt(move.tile).cell);
      }
      EXPECT_TRUE(board.FreeTiles().empty());
      EXPECT_EQ(state.GetOutcome(), PlayState::Outcome::kWon);
    }
  }
}

// A row of free tiles with the given pictures on layer 0, then the taps in order.
PlayState Row(const SolverDeal& deal) { return PlayState(deal, {3, 3, 3}); }

SolverDeal RowDeal(const std::vector<int>& pictures) {
  std::vector<SolverDeal::Tile> tiles;
  for (size_t i = 0; i < pictures.size(); ++i) tiles.push_back({0, static_cast<int>(i), pictures[i]});
  return SolverDeal::FromTiles(tiles);
}

TEST(PlayState, BarKeepsPicturesTogetherClearsTriplesAndLosesAtSeven) {
  struct Case {
    const char* name;
    std::vector<int> pictures;  // one free tile each
    std::vector<int> taps;
    std::vector<int> slots;  // pictures in slot order afterwards
    PlayState::Outcome outcome;
  };
  const std::vector<Case> cases{
      {"a tile goes after the last of its picture", {0, 1, 0}, {0, 1, 2}, {0, 0, 1}, PlayState::Outcome::kPlaying},
      {"three alike clear", {0, 1, 0, 0, 1, 1}, {0, 1, 2, 3}, {1}, PlayState::Outcome::kPlaying},
      {"seven without a triple lose",
       {0, 1, 2, 3, 4, 5, 6, 0},
       {0, 1, 2, 3, 4, 5, 6},
       {0, 1, 2, 3, 4, 5, 6},
       PlayState::Outcome::kLost},
      {"a seventh that completes a triple clears",
       {0, 1, 2, 3, 4, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4},
       {0, 1, 2, 3, 4, 5, 6},
       {1, 2, 3, 4},
       PlayState::Outcome::kPlaying},
      {"the last triple wins", {0, 0, 0}, {0, 1, 2}, {}, PlayState::Outcome::kWon},
  };
  for (const Case& c : cases) {
    const SolverDeal deal = RowDeal(c.pictures);
    PlayState state = Row(deal);
    for (int tap : c.taps) ASSERT_TRUE(state.Tap(tap)) << c.name;
    std::vector<int> slots;
    for (int t : state.BarSlots()) slots.push_back(state.Picture(t));
    EXPECT_EQ(slots, c.slots) << c.name;
    EXPECT_EQ(state.GetOutcome(), c.outcome) << c.name;
  }
}

TEST(PlayState, UndoTakesBackTheNewestBarTileAndNeverAClearedOne) {
  // Tile 0 lies over tile 1 (a layer-1 tile at cell 0 covers the layer-0 cells 0, 1, 9, 10).
  const SolverDeal deal = SolverDeal::FromTiles({{1, 0, 5}, {0, 1, 6}, {0, 40, 7}, {0, 49, 7}, {0, 58, 7}});
  PlayState state(deal, {2, 0, 0});
  const int top = deal.Find(1, 0), under = deal.Find(0, 1);
  EXPECT_FALSE(state.IsFree(under));
  ASSERT_TRUE(state.Tap(top));
  EXPECT_TRUE(state.IsFree(under));
  for (int cell : {40, 49, 58}) ASSERT_TRUE(state.Tap(deal.Find(0, cell)));  // a triple clears
  ASSERT_TRUE(state.Undo());                                                 // back comes the top tile
  EXPECT_TRUE(state.IsOnBoard(top));
  EXPECT_FALSE(state.IsFree(under));  // covered again
  EXPECT_EQ(state.BarSize(), 0);
  EXPECT_FALSE(state.Undo());  // an empty bar: refused, nothing spent
  EXPECT_EQ(state.ItemsLeft().undo, 1);
}

TEST(PlayState, HintPullsTheTriplesTilesFromAnywhere) {
  // Picture 3 sits under picture 4 twice; the bar holds one 3.
  const SolverDeal deal = SolverDeal::FromTiles({{0, 0, 3}, {2, 0, 4}, {0, 20, 3}, {2, 20, 4}, {0, 40, 3}, {0, 60, 4}});
  PlayState state(deal, {0, 1, 0});
  ASSERT_TRUE(state.Tap(deal.Find(0, 40)));
  ASSERT_TRUE(state.Hint());
  EXPECT_FALSE(state.IsOnBoard(deal.Find(0, 0)));  // taken from under the tile above it
  EXPECT_FALSE(state.IsOnBoard(deal.Find(0, 20)));
  EXPECT_EQ(state.BarSize(), 0);
  EXPECT_FALSE(state.Hint());  // none left

  // One free slot and no pair in the bar: refused and free.
  const SolverDeal row = RowDeal({0, 1, 2, 3, 4, 5, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5});
  PlayState full(row, {0, 1, 0});
  for (int t = 0; t < 6; ++t) ASSERT_TRUE(full.Tap(t));
  EXPECT_FALSE(full.Hint());
  EXPECT_EQ(full.ItemsLeft().hint, 1);
  // An empty bar: the picture is drawn at random, so only with a random source.
  PlayState empty(row, {0, 1, 0});
  EXPECT_FALSE(empty.Hint());
  qe::Random random(3);
  EXPECT_TRUE(empty.Hint(&random));
  EXPECT_EQ(empty.RemainingCount(), 15);
}

TEST(PlayState, ShuffleMovesOnlyTheBoardsPictures) {
  const SolverDeal deal = RowDeal({0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3});
  PlayState state(deal, {0, 0, 1});
  ASSERT_TRUE(state.Tap(0));
  const int barPicture = state.Picture(0);
  qe::Random random(5);
  ASSERT_TRUE(state.Shuffle(random));
  EXPECT_EQ(state.Picture(0), barPicture);
  std::vector<int> counts(4, 0);
  for (int t = 1; t < deal.TileCount(); ++t) ++counts[state.Picture(t)];
  EXPECT_EQ(counts, (std::vector<int>{2, 3, 3, 3}));
  bool moved = false;
  for (int t = 1; t < deal.TileCount(); ++t) moved = moved || state.Picture(t) != deal.TileAt(t).picture;
  EXPECT_TRUE(moved);
}

}  // namespace
