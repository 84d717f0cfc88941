// Building a board from a stage record: layers, the extra tiles, the picture deal and the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "board/g_tile.h"
#include "board/stage_builder.h"
#include "board_test_support.h"

namespace {

// Runs hand-made stage records through StageBuilder and checks its steps alone and together.
// MakeTileLayers turns a record's layer map into slot lists by depth, LimitTiles3Multiples tops
// the tiles up to a multiple of three, the kind functions choose pictures for triples, and
// BuildStage returns the finished tiles with their bounding box. The small helpers make the
// records and reduce a build to picture counts. Random generators get fixed seeds, so a result
// that depends on the deal repeats from run to run.
constexpr int kPictures = 23;

// A list's index becomes its layer key, so an empty inner list still stores a layer. The limit is
// only written into the record here; BuildStage takes the limit as an argument of its own, which
// is why tests pass it twice.
StageSaveData StageOf(const std::vector<std::vector<int>>& layers, int limit = 0) {
  StageSaveData record;
  record.chapter = 1;
  record.stageLevel = 1;
  record.limitTileMaxTypes = limit;
  for (size_t d = 0; d < layers.size(); ++d) record.AddTileList(static_cast<int>(d), layers[d]);
  return record;
}

// The cells are consecutive and ascending: (18, 20) gives 20 to 37, and (72) fills a whole layer,
// cells 0 to 71.
std::vector<int> FirstCells(int count, int from = 0) {
  std::vector<int> cells(count);
  std::iota(cells.begin(), cells.end(), from);
  return cells;
}

// How often each picture occurs on the board.
std::map<int, int> PictureCounts(const StageBuilder::Build& build) {
  // Only pictures that occur get an entry, so the map's size is the number of kinds on the board.
  std::map<int, int> counts;
  for (const StageBuilder::Tile& tile : build.tiles) ++counts[tile.picture];
  return counts;
}

std::vector<int> SortedCounts(const StageBuilder::Build& build) {
  std::vector<int> counts;
  for (const auto& [picture, count] : PictureCounts(build)) counts.push_back(count);
  // An ascending sort over reverse iterators leaves the largest count first. The deal picks the
  // kinds at random, so tests compare these counts and not picture numbers.
  std::sort(counts.rbegin(), counts.rend());
  return counts;
}

TEST(ExtraTiles, MakeTheCountAMultipleOfThree) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> layers;
    std::vector<TileCell> expected;
  };
  const Case cases[] = {
      {"10 tiles get 2 in the lowest empty cells of layer 0", {{0, 2, 4, 5, 6, 7, 8, 9, 10, 11}}, {{0, 1}, {0, 3}}},
      {"11 tiles get 1", {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {{0, 11}}},
      {"12 tiles get none", {FirstCells(12)}, {}},
      {"a full layer 0 sends them to layer 1", {FirstCells(72), {30}}, {{1, 0}, {1, 1}}},
      {"the last free cell of layer 0 and the first of layer 1", {FirstCells(71), {40, 41}}, {{0, 71}, {1, 0}}},
  };
  for (const Case& c : cases) {
    std::vector<StageBuilder::LayerSlots> layers = StageBuilder::MakeTileLayers(StageOf(c.layers));
    // Taken before the next call, which fills the slots in place as well as returning the cells it
    // used. In the last case 71 + 2 = 73 tiles leave a remainder of 1, so 2 are added and the
    // count becomes 75.
    const int before = StageBuilder::GetTilesCount(layers);
    EXPECT_EQ(StageBuilder::LimitTiles3Multiples(layers), c.expected) << c.what;
    EXPECT_EQ(StageBuilder::GetTilesCount(layers), before + static_cast<int>(c.expected.size())) << c.what;
    EXPECT_EQ(StageBuilder::GetTilesCount(layers) % 3, 0) << c.what;
  }
}

TEST(PictureDeal, EveryPictureComesInTriplesWithinTheKindLimit) {
  struct Case {
    int tiles;
    int limit;
    std::vector<int> expectedCounts;  // tiles per picture, largest first
  };
  const Case cases[] = {
      {12, 1, {12}},             // limit 1: one picture everywhere
      {21, 5, {6, 6, 3, 3, 3}},  // 7 triples over 5 kinds, round-robin
      {9, 0, {3, 3, 3}},         // 0 means 23: 3 triples show exactly 3 kinds
      {9, -4, {3, 3, 3}},
      {72 * 3, 0, std::vector<int>(23, 0)},  // filled below: 72 triples over 23 kinds
      {30, 40, std::vector<int>(10, 3)},     // a limit above the set is clamped to 23
  };
  for (const Case& c : cases) {
    qe::Random random(11);
    std::vector<std::vector<int>> layers;
    // Cuts the count into layers of at most 72 cells, so 216 gives three full ones. The counts in
    // the table are multiples of three, so no extra tiles blur the comparison with c.tiles.
    for (int left = c.tiles; left > 0; left -= 72) layers.push_back(FirstCells(std::min(left, 72)));
    LogCapture log;
    const StageBuilder::Build build = StageBuilder::BuildStage(StageOf(layers, c.limit), kPictures, c.limit, random);
    ASSERT_EQ(static_cast<int>(build.tiles.size()), c.tiles);
    std::vector<int> expected = c.expectedCounts;
    // The zeros in the table only hold the place of this row's counts. As a cross-check, 3 * 12 +
    // 20 * 9 = 216 tiles.
    if (c.tiles == 216) {
      // 72 triples dealt round-robin over 23 kinds: 3 kinds get 4 triples, 20 get 3.
      expected.assign(23, 9);
      std::fill(expected.begin(), expected.begin() + 3, 12);
    }
    EXPECT_EQ(SortedCounts(build), expected) << c.tiles << " tiles, limit " << c.limit;
    for (const auto& [picture, count] : PictureCounts(build)) {
      EXPECT_GE(picture, 0);
      EXPECT_LT(picture, kPictures);
    }
    // Compares two bools, so the message must appear for limit 40 and must be absent for the other
    // limits, 0 and -4 included.
    EXPECT_EQ(log.Contains("allows 40 picture kinds"), c.limit == 40);
  }
}

TEST(PictureDeal, TheFirstChosenKindsTakeTheExtraTriples) {
  // Round-robin: kinds[j] = chosen[j mod m], so the kinds of triples 0 and 1 appear twice.
  qe::Random random(5);
  const std::vector<int> sample = FirstCells(kPictures);
  // The 7 counts triples, not tiles, and the result holds one picture kind per triple.
  const std::vector<int> kinds = StageBuilder::LimitTileImgTypes(7, sample, 5, random);
  ASSERT_EQ(kinds.size(), 7u);
  EXPECT_EQ(kinds[5], kinds[0]);
  EXPECT_EQ(kinds[6], kinds[1]);
  // Five different values among seven show that no kind is drawn twice before the whole choice has
  // been used.
  EXPECT_EQ(std::set<int>(kinds.begin(), kinds.end()).size(), 5u);

  EXPECT_EQ(StageBuilder::MakeRandomTileimgIdxlist({4, 9}, 6), (std::vector<int>{4, 4, 4, 9, 9, 9}));
  // One kind covers only three of the five tiles; the places left over stay 0.
  EXPECT_EQ(StageBuilder::MakeRandomTileimgIdxlist({4}, 5), (std::vector<int>{4, 4, 4, 0, 0}));
  // A set smaller than the limit bounds it.
  EXPECT_EQ(StageBuilder::GetKindLimit(0, 23), 23);
  EXPECT_EQ(StageBuilder::GetKindLimit(30, 23), 23);
  EXPECT_EQ(StageBuilder::GetKindLimit(0, 8), 8);
  EXPECT_EQ(StageBuilder::GetKindLimit(6, 23), 6);
}

TEST(PictureDeal, EachBuildDealsAnewOverTheSameLayout) {
  const StageSaveData record = StageOf({FirstCells(36), FirstCells(18, 20)}, 8);
  qe::Random random(2024);
  const StageBuilder::Build first = StageBuilder::BuildStage(record, kPictures, 8, random);
  // Shares the generator with the first build, so this deal goes on from where that one left the
  // random sequence. Seeding anew here would give the same pictures and fail the check below.
  const StageBuilder::Build second = StageBuilder::BuildStage(record, kPictures, 8, random);
  ASSERT_EQ(first.tiles.size(), second.tiles.size());
  bool samePictures = true;
  for (size_t i = 0; i < first.tiles.size(); ++i) {
    EXPECT_EQ(first.tiles[i].depth, second.tiles[i].depth);
    EXPECT_EQ(first.tiles[i].cell, second.tiles[i].cell);
    EXPECT_EQ(first.tiles[i].position, second.tiles[i].position);
    samePictures = samePictures && first.tiles[i].picture == second.tiles[i].picture;
  }
  EXPECT_FALSE(samePictures);
  EXPECT_EQ(first.sortRect, second.sortRect);

  // The same seed replays the same deal.
  qe::Random replay(2024);
  const StageBuilder::Build again = StageBuilder::BuildStage(record, kPictures, 8, replay);
  for (size_t i = 0; i < first.tiles.size(); ++i) EXPECT_EQ(first.tiles[i].picture, again.tiles[i].picture);
}

TEST(StageLayout, TilesSitOnTheirCellsAndTheBoxBoundsThem) {
  qe::Random random(1);
  const StageBuilder::Build build = StageBuilder::BuildStage(StageOf({{0, 71}, {30}}), kPictures, 0, random);
  ASSERT_EQ(build.tiles.size(), 3u);
  // Layers from the bottom, cells ascending: (0, 0), (0, 71), (1, 30).
  EXPECT_EQ(build.tiles[0].cell, 0);
  EXPECT_EQ(build.tiles[1].cell, 71);
  EXPECT_EQ(build.tiles[2].depth, 1);
  EXPECT_EQ(build.tiles[2].position, GTile::GetTileLocalPosFromIdx(30, 1));
  EXPECT_EQ(build.sortRect, (TileSortRect{53, -705, 613, -65}));
  // Midpoint of the edges: (53 + 613) / 2 = 333 and (-705 - 65) / 2 = -385.
  EXPECT_EQ(build.sortRect.Center(), qe::Vec2(333, -385));
  EXPECT_EQ(build.kindLimit, 23);
}

// A new rect holds zeros, so the first point must set all four edges; a plain minimum would keep
// the left edge at 0 instead of 93. The second point then moves only the edges it passes: 53 is
// left of 93, and -65 is above -105.
TEST(StageLayout, SortRectTreatsZeroEdgesAsUnset) {
  TileSortRect rect;
  StageBuilder::UpdateTileSortRect(rect, {93, -105});
  EXPECT_EQ(rect, (TileSortRect{93, -105, 93, -105}));
  StageBuilder::UpdateTileSortRect(rect, {53, -65});
  EXPECT_EQ(rect, (TileSortRect{53, -105, 93, -65}));
}

TEST(StageLayers, GapsBadKeysAndBadCellsLoseNoLayer) {
  LogCapture log;
  StageSaveData record;
  // Three of these five are dropped: the second 11, then 80 and -1, which lie off the board. Cells
  // 10 and 11 remain, and key "02" later adds 12, which makes the 3 tiles counted at depth 2.
  record.layerInfo->push_back({"2", std::vector<int>{10, 11, 11, 80, -1}});
  record.layerInfo->push_back({"0", std::vector<int>{5}});
  record.layerInfo->push_back({"10", std::vector<int>{1}});
  record.layerInfo->push_back({"x", std::vector<int>{1}});
  // A null cell list does not raise the layer count: the stack ends at depth 2, not 4.
  record.layerInfo->push_back({"4", std::nullopt});
  record.layerInfo->push_back({"02", std::vector<int>{12}});
  const std::vector<StageBuilder::LayerSlots> layers = StageBuilder::MakeTileLayers(record);
  // Depths 0..2: the missing layer 1 is built empty so layer 2 keeps its depth (and its offset).
  ASSERT_EQ(layers.size(), 3u);
  for (const auto& slots : layers) EXPECT_EQ(slots.size(), 72u);
  EXPECT_EQ(StageBuilder::GetTilesCount({layers[0]}), 1);
  EXPECT_EQ(StageBuilder::GetTilesCount({layers[1]}), 0);
  // A slot value of 0 is a tile that has picture 0 so far; an empty slot holds kNoTile instead.
  EXPECT_EQ(layers[2][10], 0);
  EXPECT_EQ(layers[2][11], 0);
  EXPECT_EQ(layers[2][12], 0);  // "02" names depth 2 as well: merged, not dropped
  EXPECT_EQ(StageBuilder::GetTilesCount({layers[2]}), 3);
  EXPECT_TRUE(log.Contains("\"10\" is no depth"));
  EXPECT_TRUE(log.Contains("\"x\" is no depth"));
  EXPECT_TRUE(log.Contains("no layer 1"));
  EXPECT_TRUE(log.Contains("3 cells outside 0..71 or twice"));
  EXPECT_TRUE(log.Contains("stored twice"));

  StageSaveData empty;
  EXPECT_TRUE(StageBuilder::MakeTileLayers(empty).empty());
  // An empty map and a null map are different states of a record, yet both must build to a board
  // with no layers.
  empty.layerInfo.reset();
  qe::Random random(1);
  const StageBuilder::Build none = StageBuilder::BuildStage(empty, kPictures, 0, random);
  EXPECT_TRUE(none.layers.empty());
  EXPECT_TRUE(none.tiles.empty());
}

// With a picture set of size 0 there is no kind to deal, even though the limit asks for 5. The six
// tiles must still be built, with picture 0.
TEST(StageLayers, NoPicturesStillBuildsWithoutFault) {
  qe::Random random(1);
  const StageBuilder::Build build = StageBuilder::BuildStage(StageOf({FirstCells(6)}), 0, 5, random);
  EXPECT_EQ(build.tiles.size(), 6u);
  for (const auto& tile : build.tiles) EXPECT_EQ(tile.picture, 0);
}

}  // namespace
