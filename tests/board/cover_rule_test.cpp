// The cover rule over a plain-data board: which tiles cover which, and release as tiles leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/cover_board.h"
#include "platform/core/random.h"

namespace {

std::set<int> ListOf(const CoverBoard& board, int depth, int cell) {
  const auto& list = board.At(depth, cell).blindSearchList;
  return {list.begin(), list.end()};
}

CoverBoard Covered(const std::vector<std::vector<int>>& layers) {
  CoverBoard board(layers);
  CoverRule::SetBlindAllLayers(board);
  return board;
}

TEST(CoverRule, OddTileCoversFourEvenCells) {
  CoverBoard board = Covered({{0, 1, 2, 9, 10, 11, 18}, {0}});
  for (int cell : {0, 1, 9, 10}) {
    EXPECT_TRUE(board.IsBlind(0, cell)) << cell;
    EXPECT_EQ(ListOf(board, 0, cell), std::set<int>{0}) << cell;
  }
  for (int cell : {2, 11, 18}) EXPECT_FALSE(board.IsBlind(0, cell)) << cell;
  EXPECT_FALSE(board.IsBlind(1, 0));
}

TEST(CoverRule, SameParityCoversOnlyItsOwnCell) {
  // A layer-2 tile at cell 10 lies exactly over cell 10 of layer 0 and no other.
  CoverBoard board = Covered({{0, 1, 2, 9, 10, 11, 18, 19, 20}, {}, {10}});
  for (int cell : {0, 1, 2, 9, 11, 18, 19, 20}) EXPECT_FALSE(board.IsBlind(0, cell)) << cell;
  EXPECT_EQ(ListOf(board, 0, 10), std::set<int>{10});
  // Cell 0 of layer 0: only cell 0 of a higher layer can reach it.
  CoverBoard corner = Covered({{0}, {1, 9, 10}, {1, 9}});
  EXPECT_FALSE(corner.IsBlind(0, 0));
}

TEST(CoverRule, TwoCoversInOneCellMakeOneEntry) {
  CoverBoard board = Covered({{10}, {10}, {}, {10}});
  EXPECT_EQ(board.At(0, 10).blindSearchList, std::vector<int>{10});
  ASSERT_TRUE(board.TakeTile(3, 10));
  // The entry is removed and found again through the layer-1 tile.
  EXPECT_TRUE(board.IsBlind(0, 10));
  EXPECT_EQ(board.At(0, 10).blindSearchList, std::vector<int>{10});
  ASSERT_TRUE(board.TakeTile(1, 10));
  EXPECT_FALSE(board.IsBlind(0, 10));
  EXPECT_TRUE(board.At(0, 10).blindSearchList.empty());
}

TEST(CoverRule, RowWrapCandidateIsRejectedByPosition) {
  // Cell 9 = (1, 0) on layer 0 has candidate 8 = (0, 8) through the wrap; a layer-1 tile there
  // lies far away and covers nothing of it.
  CoverBoard board = Covered({{9}, {8}});
  EXPECT_FALSE(board.IsBlind(0, 9));
  CoverBoard covered = Covered({{9}, {0}});  // (0, 0) on layer 1 does cover (1, 0)
  EXPECT_TRUE(covered.IsBlind(0, 9));
}

TEST(CoverRule, TakingTheTopTileFreesOnlyWhatItAloneCovered) {
  // Layer 0: a 3 x 3 block at cells 0..2, 9..11, 18..20. Layer 1: (0, 0) covers 0, 1, 9, 10 and
  // (1, 1) covers 10, 11, 19, 20. Layer 2: one tile at cell 10 over both layer-1 tiles.
  CoverBoard board = Covered({{0, 1, 2, 9, 10, 11, 18, 19, 20}, {0, 10}, {10}});
  EXPECT_TRUE(board.IsBlind(1, 0));
  EXPECT_TRUE(board.IsBlind(1, 10));
  EXPECT_EQ(ListOf(board, 0, 10), (std::set<int>{0, 10}));

  ASSERT_TRUE(board.TakeTile(2, 10));
  EXPECT_FALSE(board.IsBlind(1, 0));
  EXPECT_FALSE(board.IsBlind(1, 10));
  // The layer-0 tile in cell 10 lost the layer-2 cover only as the entry 10, which the layer-1
  // tile at 10 still supplies.
  EXPECT_EQ(ListOf(board, 0, 10), (std::set<int>{0, 10}));

  ASSERT_TRUE(board.TakeTile(1, 0));
  for (int cell : {0, 1, 9}) EXPECT_FALSE(board.IsBlind(0, cell)) << cell;
  EXPECT_TRUE(board.IsBlind(0, 10));   // still under (1, 1)
  EXPECT_FALSE(board.TakeTile(1, 0));  // gone already
}

TEST(CoverRule, PuttingATileBackBlindsAgain) {
  CoverBoard board = Covered({{0, 1, 9, 10}, {0}});
  ASSERT_TRUE(board.TakeTile(1, 0));
  EXPECT_EQ(board.FreeTiles().size(), 4u);
  board.PlaceTile(1, 0);  // the undo lays it back, then the whole board is covered again
  CoverRule::SetBlindAllLayers(board);
  EXPECT_EQ(board.FreeTiles(), (std::vector<TileCell>{{1, 0}}));
}

// Brute force: A is covered by B when B lies on a higher layer within half a step on both axes.
std::set<int> CoversByDistance(const CoverBoard& board, int depth, int cell) {
  std::set<int> covers;
  const qe::Vec2 a = board.TilePosition(depth, cell);
  for (int d = depth + 1; d < board.LayerCount(); ++d) {
    for (int c = 0; c < board.SlotCount(d); ++c) {
      if (!board.HasTile(d, c)) continue;
      const qe::Vec2 b = board.TilePosition(d, c);
      if (std::abs(a.x - b.x) <= 40 && std::abs(a.y - b.y) <= 40) covers.insert(c);
    }
  }
  return covers;
}

// Random stacks, then random picks of free tiles: after every pick the lists kept up step by
// step are exactly what the overlap test gives for the board that remains.
TEST(CoverRule, StepwiseReleaseMatchesTheOverlapTestThroughout) {
  qe::Random random(99);
  for (int round = 0; round < 15; ++round) {
    std::vector<std::vector<int>> layers(1 + random.range(1, 10));
    for (auto& cells : layers) {
      for (int cell = 0; cell < 72; ++cell) {
        if (random.range(0, 100) < 55) cells.push_back(cell);
      }
    }
    CoverBoard board = Covered(layers);
    for (;;) {
      for (int d = 0; d < board.LayerCount(); ++d) {
        for (int c = 0; c < 72; ++c) {
          if (!board.HasTile(d, c)) continue;
          const std::set<int> expected = CoversByDistance(board, d, c);
          ASSERT_EQ(ListOf(board, d, c), expected) << "round " << round << " tile " << d << "/" << c;
          ASSERT_EQ(board.IsBlind(d, c), !expected.empty());
        }
      }
      const std::vector<TileCell> free = board.FreeTiles();
      if (free.empty()) break;
      const TileCell pick = free[random.range(0, static_cast<int>(free.size()))];
      ASSERT_TRUE(board.TakeTile(pick.depth, pick.cell));
    }
    // Every tile is reachable: the board empties.
    for (int d = 0; d < board.LayerCount(); ++d) {
      for (int c = 0; c < 72; ++c) ASSERT_FALSE(board.HasTile(d, c));
    }
  }
}

}  // namespace
