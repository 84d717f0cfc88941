// Cell numbering and positions of the board grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "board/g_tile.h"
#include "framework/core/float_compare.h"
#include "framework/core/shuffle.h"

namespace {

TEST(CellMath, TwoDToOneDIsColumnMajorWithRowWrap) {
  struct Case {
    qe::Vec2 idx2d;
    int expected;
  };
  const Case cases[] = {
      {{0, 0}, 0},
      {{1, 0}, 9},
      {{7, 8}, 71},
      {{2, 3}, 21},
      {{8, 0}, -1},  // one column past the board
      {{0, 9}, 9},   // the row is not bounded: (0, 9) is the cell (1, 0)
      {{-1, 0}, -1},
      {{0, -1}, -1},
      {{1.9f, 3}, 20},   // 20.1 truncates to 20, the cell (2, 2)
      {{-0.05f, 0}, 0},  // -0.45 truncates towards zero
      {{std::numeric_limits<float>::quiet_NaN(), 0}, -1},
      {{1e30f, 0}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GTile::GetTileIdx1D(c.idx2d), c.expected) << c.idx2d.x << "," << c.idx2d.y;
  }
}

TEST(CellMath, OneDToTwoDAndPositionsRoundTrip) {
  EXPECT_EQ(GTile::GetTileIdx2D(71), qe::Vec2(7, 8));
  EXPECT_EQ(GTile::GetTileIdx2D(9), qe::Vec2(1, 0));
  EXPECT_EQ(GTile::GetTileLocalPosFromIdx(21, 0), qe::Vec2(213, -305));
  EXPECT_EQ(GTile::GetTileLocalPosFromIdx(21, 1), qe::Vec2(253, -345));
  EXPECT_EQ(GTile::GetTileLocalPosFromIdx(71, 0), qe::Vec2(613, -705));
  EXPECT_EQ(GTile::GetTileLocalPosFromIdx(71, 1), qe::Vec2(653, -745));
  EXPECT_EQ(GTile::GetTileInitPos(2), GData::tileInitPos);
  EXPECT_EQ(GTile::GetTileInitPos(3), qe::Vec2(93, -105));
  for (int depth = 0; depth < GData::maxLayerCnt; ++depth) {
    for (int cell = 0; cell < GData::tileCellCnt; ++cell) {
      EXPECT_EQ(GTile::GetTileIdx1D(depth, GTile::GetTileLocalPosFromIdx(cell, depth)), cell);
    }
  }
  // Same-parity layers stack exactly; the other parity is half a step off.
  EXPECT_EQ(GTile::GetTileLocalPosFromIdx(30, 0), GTile::GetTileLocalPosFromIdx(30, 2));
  EXPECT_EQ(GTile::GetTileLocalPosFromIdx(30, 1) - GTile::GetTileLocalPosFromIdx(30, 0), qe::Vec2(40, -40));
}

TEST(CellMath, PositionsOffTheGridTruncate) {
  // Almost half a step off cell (2, 3) of layer 0: the 2D index keeps its fractions, and the 1D
  // index truncates x * 9 + y = 25.875 as a whole, landing on cell 25 = (2, 7), not on 21.
  const qe::Vec2 p = GTile::GetTileLocalPosFromIdx(21, 0) + qe::Vec2(39, -39);
  const qe::Vec2 idx = GTile::GetTileIdx2D(0, p);
  EXPECT_FLOAT_EQ(idx.x, 2.4875f);
  EXPECT_FLOAT_EQ(idx.y, 3.4875f);
  EXPECT_EQ(GTile::GetTileIdx1D(0, p), 25);
  // A small offset on the grid stays in its cell.
  EXPECT_EQ(GTile::GetTileIdx1D(0, GTile::GetTileLocalPosFromIdx(21, 0) + qe::Vec2(1, -1)), 21);
  // Left of the first column of an odd layer by more than a step is off the board.
  EXPECT_EQ(GTile::GetTileIdx1D(1, {-100, -105}), -1);
}

TEST(CellMath, NormalWidthHeightClamps) {
  EXPECT_EQ(GTile::GetNormalTileWidthHeight(-3, 12), qe::Vec2(0, 9));
  EXPECT_EQ(GTile::GetNormalTileWidthHeight(9, -1), qe::Vec2(8, 0));
  EXPECT_EQ(GTile::GetNormalTileWidthHeight(5, 4), qe::Vec2(5, 4));
}

TEST(CellMath, SearchCandidatesFollowTheDepthParity) {
  using Cells = std::array<int, 4>;
  // Even depth looks at the odd cells up and left, odd depth at the even cells down and right.
  EXPECT_EQ(GTile::GetSearchIdx1dForBlind(0, 0), (Cells{-1, -1, -1, 0}));
  EXPECT_EQ(GTile::GetSearchIdx1dForBlind(0, 1), (Cells{0, 1, 9, 10}));
  EXPECT_EQ(GTile::GetSearchIdx1dForBlind(10, 2), (Cells{0, 1, 9, 10}));
  // (1, 0) on an even layer: (1, -1) wraps to index 8, the cell (0, 8).
  EXPECT_EQ(GTile::GetSearchIdx1dForBlind(9, 0), (Cells{-1, 0, 8, 9}));
  // The last cell of an odd layer has only itself on the board.
  EXPECT_EQ(GTile::GetSearchIdx1dForBlind(71, 1), (Cells{-1, -1, -1, 71}));
  // The reverse flag swaps the table.
  EXPECT_EQ(GTile::GetSearchIdx1dForBlind(0, 0, true), GTile::GetSearchIdx1dForBlind(0, 1));
}

TEST(FloatCompare, RelativeWithATinyFloor) {
  EXPECT_TRUE(ExIsEquals(1000.0f, 1000.0f + 0.0005f));
  EXPECT_FALSE(ExIsEquals(1000.0f, 1000.01f));
  EXPECT_TRUE(ExIsEquals(0.0f, -0.0f));
  EXPECT_FALSE(ExIsEquals(0.0f, 1e-30f));  // near zero the tolerance is a few denormals only
  EXPECT_TRUE(ExIsEquals(0.0f, std::numeric_limits<float>::denorm_min()));
  EXPECT_TRUE(ExIsLessEquals(40.00001f, 40.0f));
  EXPECT_FALSE(ExIsLessEquals(40.01f, 40.0f));
  EXPECT_TRUE(ExIsGreatEquals(39.99999f, 40.0f));
  EXPECT_TRUE(ExIsGreatEquals(41.0f, 40.0f));
}

// A scripted source shows the exact draws the shuffle makes: one per position, over the whole list.
TEST(Shuffle, SwapsEachPositionWithADrawFromTheWholeList) {
  qe::Random random(7);
  std::vector<int> list{0, 1, 2, 3, 4};
  qe::Random replay(7);
  std::vector<int> expected = list;
  for (int i = 0; i < 5; ++i) std::swap(expected[i], expected[replay.range(0, 5)]);
  ExShuffle(list, random);
  EXPECT_EQ(list, expected);

  std::vector<int> empty;
  ExShuffle(empty, random);
  EXPECT_TRUE(empty.empty());
}

TEST(Shuffle, KeepsTheEntriesAndReachesEveryOrder) {
  qe::Random random(3);
  std::map<std::vector<int>, int> seen;
  for (int run = 0; run < 600; ++run) {
    std::vector<int> list{1, 2, 3};
    ExShuffle(list, random);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    ++seen[list];
  }
  EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
