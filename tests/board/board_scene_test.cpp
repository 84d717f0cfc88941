// The board controller building stages into tile objects: the layout, the picture deal, the
// cover state, tiles leaving the board, centring and stages that cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "board/cover_rule.h"
#include "board_scene_support.h"
#include "platform/ui/graphic.h"

namespace {

// Consecutive cells starting at from: Cells(10, 40) gives 40 to 49.
std::vector<int> Cells(int count, int from = 0) {
  std::vector<int> cells(count);
  std::iota(cells.begin(), cells.end(), from);
  return cells;
}

// The cells of the tiles above a tile that overlap it, worked out from where the objects are.
std::set<int> CoversFromPositions(const StageTileHandler& stage, int depth, int cell) {
  // Local positions can be compared across layers because every layer container sits at the root's
  // origin with scale 1.
  const qe::Vec2 p = stage.tileLayers[depth].tileList[cell]->tile_obj->localPosition().xy();
  std::set<int> covers;
  for (size_t d = depth + 1; d < stage.tileLayers.size(); ++d) {
    for (int other : GTile::GetTileIdx1D(stage.tileLayers[d])) {
      const qe::Vec2 q = stage.tileLayers[d].tileList[other]->tile_obj->localPosition().xy();
      // 40 is half a step, and the bound must be inclusive: tiles on layers of opposite parity lie
      // exactly 40 apart when they overlap. On layers of equal parity the distances are multiples
      // of 80, so only the same cell passes. The set merges covers that share a cell number on
      // different layers, as the tile's own list does.
      if (std::fabs(q.x - p.x) <= 40.0f && std::fabs(q.y - p.y) <= 40.0f) covers.insert(other);
    }
  }
  return covers;
}

// Compares each tile's stored cover state with the overlap found from the objects' positions, so
// an error in the index arithmetic of the cover rule cannot hide in the expected values.
void ExpectCoverMatchesPositions(const StageTileHandler& stage) {
  for (const auto& [depth, cell] : GTile::GetTileIdx1D(stage.tileLayers)) {
    const TileHandler& tile = *stage.tileLayers[depth].tileList[cell]->tile_handle;
    const std::set<int> expected = CoversFromPositions(stage, depth, cell);
    const std::set<int> listed(tile.blindSearchList.begin(), tile.blindSearchList.end());
    EXPECT_EQ(listed, expected) << depth << ":" << cell;
    // Turning the list into a set drops repeats, so only the sizes can show that a cell was
    // entered twice.
    EXPECT_EQ(listed.size(), tile.blindSearchList.size()) << "listed twice at " << depth << ":" << cell;
    EXPECT_EQ(tile.IsBlind(), !expected.empty()) << depth << ":" << cell;
    // What the player sees and can touch follows the state.
    EXPECT_EQ(tile.stopClick->activeSelf(), !expected.empty()) << depth << ":" << cell;
    EXPECT_EQ(tile.clickZone->activeSelf(), expected.empty()) << depth << ":" << cell;
  }
}

std::map<qe::SpritePtr, int> PictureCounts(const StageTileHandler& stage) {
  std::map<qe::SpritePtr, int> counts;
  for (const auto& [depth, cell] : GTile::GetTileIdx1D(stage.tileLayers))
    ++counts[stage.tileLayers[depth].tileList[cell]->tile_handle->GetTileImg()];
  return counts;
}

using BoardBuild = BoardSceneTest;

TEST_F(BoardBuild, EveryTileLiesInItsCellOfItsLayer) {
  // 11 tiles: one more goes into the lowest empty cell of layer 0, cell 3.
  Build({{0, 1, 2, 9, 10, 11, 18, 19, 20}, {0, 9}});
  ASSERT_EQ(stage_->tileLayers.size(), 2u);
  EXPECT_EQ(GTile::GetTilesCount(stage_->tileLayers), 12);
  EXPECT_EQ(GTile::GetTileIdx1D(stage_->tileLayers[0]), (std::vector<int>{0, 1, 2, 3, 9, 10, 11, 18, 19, 20}));

  qe::GameObject* root = board_->findChild("StageTiles");
  for (int depth = 0; depth < 2; ++depth) {
    const TileLayer& layer = stage_->tileLayers[depth];
    EXPECT_EQ(layer.layerDepth, depth);
    // A layer has a slot for every cell of the grid however few tiles it holds; a cell without a
    // tile is an empty slot.
    EXPECT_EQ(layer.tileList.size(), 72u);
    qe::GameObject* container = layer.parrent_obj.get();
    ASSERT_TRUE(container);
    EXPECT_EQ(container->name(), "TileLayer_" + std::to_string(depth));
    EXPECT_EQ(container->parent(), root);
    EXPECT_EQ(container->localPosition(), qe::Vec3(0, 0, 0));
    EXPECT_EQ(container->localScale(), qe::Vec3(1, 1, 1));
    int previousSibling = -1;
    for (int cell : GTile::GetTileIdx1D(layer)) {
      const TileInstance& tile = *layer.tileList[cell];
      EXPECT_EQ(tile.tile_obj->parent(), container);
      EXPECT_TRUE(tile.tile_obj->activeInHierarchy());
      EXPECT_EQ(tile.tile_obj->localPosition().xy(), GTile::GetTileLocalPosFromIdx(cell, depth));
      // Drawn over its neighbours of lower cells.
      EXPECT_GT(tile.tile_obj->siblingIndex(), previousSibling);
      previousSibling = tile.tile_obj->siblingIndex();
      EXPECT_TRUE(tile.tile_handle->isField);
      EXPECT_EQ(tile.tile_handle->fieldIdx, cell);
      EXPECT_EQ(tile.tile_handle->layerDepth, depth);
      EXPECT_EQ(tile.tile_obj->localScale(), qe::Vec3(1, 1, 1));
    }
    // No other children may hang in the container, since anything beyond the tiles would be a
    // leftover.
    EXPECT_EQ(static_cast<int>(container->childCount()), GTile::GetTilesCount(layer));
  }
  // The block face of the set under every picture.
  EXPECT_EQ(At(0, 0).blockImg->sprite, pool_->blockImgs.front().second);
  EXPECT_EQ(GData::limitTileMaxTypes(), 23);  // the record's 0 means every picture
}

// The number of different pictures is the smallest of the limit, the 23 pictures of the set and
// the number of triples. Here 30 + 10 tiles are topped up to 42, which makes 14 triples: limit 5
// gives 5 kinds, while 23 and 40 both give 14.
TEST_F(BoardBuild, PicturesComeInTriplesWithinTheLimit) {
  MakeBoard();
  const std::vector<qe::SpritePtr> set = pool_->GetCurrentTileImgSet();
  struct Case {
    int limit;
    int expectedKinds;  // 40 tiles + 2 extra = 14 triples
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{5, 5}, Case{0, 14}, Case{23, 14}, Case{40, 14}}) {
    // The deal is random, so each limit is built several times over the same board.
    for (int build = 0; build < 3; ++build) {
      ASSERT_TRUE(stage_->BuildStage(StageOf({Cells(30), Cells(10, 40)}, c.limit)));
      const auto counts = PictureCounts(*stage_);
      EXPECT_EQ(GTile::GetTilesCount(stage_->tileLayers), 42);
      EXPECT_EQ(static_cast<int>(counts.size()), c.expectedKinds) << "limit " << c.limit;
      for (const auto& [picture, count] : counts) {
        EXPECT_EQ(count % 3, 0) << "limit " << c.limit;
        EXPECT_NE(std::find(set.begin(), set.end(), picture), set.end());
      }
    }
  }
  // The last case built had limit 40, and that is the one the controller still holds.
  EXPECT_EQ(stage_->KindLimit(), 23);  // a limit above the set's 23 pictures is held to them
}

// 72 + 8 + 4 + 5 + 0 + 1 = 90 tiles, a multiple of three, so no extra tile has to find room in the
// full layer 0. The empty layer 4 checks that covering reaches across a gap.
TEST_F(BoardBuild, BlindTilesAreExactlyThoseUnderHigherTiles) {
  // Every parity pairing, the board's edges, same-cell stacks and the row-wrap candidates.
  Build({Cells(72), {0, 8, 9, 10, 17, 30, 62, 70}, {0, 10, 30, 71}, {10, 20, 21, 29, 30}, {}, {30}});
  ExpectCoverMatchesPositions(*stage_);
  EXPECT_TRUE(At(0, 10).IsBlind());
  EXPECT_FALSE(At(5, 30).IsBlind());
}

// Eight tiles get a ninth in cell 2 of layer 0, which neither layer-1 tile overlaps, so it does
// not disturb the lists checked here.
TEST_F(BoardBuild, TakingTheLastCoverReleasesTheTilesBelow) {
  // (1, 0) lies over cells 0, 1, 9, 10 of layer 0 and (1, 9) over 9, 10, 18, 19.
  Build({{0, 1, 9, 10, 18, 19}, {0, 9}});
  EXPECT_EQ(At(0, 9).blindSearchList, (std::vector<int>{0, 9}));

  // Taking a tile empties its slot and hands the instance to the caller; it does not go back to
  // the pool by itself, which is why both are returned at the end.
  TileInstancePtr first = stage_->TakeTileOffBoard(1, 0);
  ASSERT_TRUE(first);
  EXPECT_FALSE(Slot(1, 0));
  EXPECT_FALSE(first->tile_handle->isField);
  EXPECT_FALSE(first->tile_handle->clickZone->activeSelf());  // a picked tile takes no more touches
  for (int cell : {0, 1}) EXPECT_FALSE(At(0, cell).IsBlind()) << cell;
  // Cells 9 and 10 lay under both covers. They lose entry 0 but keep 9, so they must stay blind
  // until the second tile goes.
  for (int cell : {9, 10}) {
    EXPECT_TRUE(At(0, cell).IsBlind()) << cell;
    EXPECT_EQ(At(0, cell).blindSearchList, std::vector<int>{9}) << cell;
  }
  ExpectCoverMatchesPositions(*stage_);

  TileInstancePtr second = stage_->TakeTileOffBoard(1, 9);
  ASSERT_TRUE(second);
  for (int cell : {0, 1, 9, 10, 18, 19}) EXPECT_FALSE(At(0, cell).IsBlind()) << cell;
  EXPECT_FALSE(stage_->TakeTileOffBoard(1, 9)) << "the slot is empty now";
  EXPECT_FALSE(stage_->TakeTileOffBoard(7, 0));
  EXPECT_FALSE(stage_->TakeTileOffBoard(0, 72));

  pool_->ReturnTileToPool(first);
  pool_->ReturnTileToPool(second);
  // Once returned to the pool, an instance still held by a caller no longer counts as a tile.
  EXPECT_FALSE(GTile::IsValidTileInstance(first));
}

// Layers 1 and 3 have the same parity, so their tiles in cell 10 lie exactly over each other and
// both cover (0, 10). The list stores cell numbers without depths, so one entry stands for both,
// and removing one cover must not drop the entry while the other remains.
TEST_F(BoardBuild, TwoCoversInOneCellAreOneEntryAndBothMustGo) {
  Build({{10}, {10}, {70}, {10}});
  EXPECT_EQ(At(0, 10).blindSearchList, std::vector<int>{10});
  ASSERT_TRUE(stage_->TakeTileOffBoard(3, 10));
  EXPECT_TRUE(At(0, 10).IsBlind()) << "still under the layer-1 tile";
  EXPECT_EQ(At(0, 10).blindSearchList, std::vector<int>{10});
  // Its only cover was the layer-3 tile; the layer-2 tile in cell 70 is far away.
  EXPECT_FALSE(At(1, 10).IsBlind());
  ASSERT_TRUE(stage_->TakeTileOffBoard(1, 10));
  EXPECT_FALSE(At(0, 10).IsBlind());
  EXPECT_TRUE(At(0, 10).blindSearchList.empty());
}

TEST_F(BoardBuild, TheFirstBuildCentresTheBoardAndRebuildsKeepIt) {
  // The back board's size sets these before the board sets itself up.
  GData::valid_zeroPos() = {-300, 400};
  // The opposite of the zero position, so the two cancel out and the root should end at minus the
  // centre of the tiles.
  GData::boardCenter() = {300, -400};
  MakeBoard();
  qe::GameObject* root = board_->findChild("StageTiles");
  EXPECT_EQ(root->localPosition().xy(), GData::valid_zeroPos());

  const StageSaveData record = StageOf({Cells(30), Cells(9, 40)});
  ASSERT_TRUE(stage_->BuildStage(record));
  // The root moved by boardCenter from where the set-up put it, less the tiles' centre: with the
  // back board's values that puts the middle of the tiles on the back board's centre.
  const qe::Vec2 centred = root->localPosition().xy();
  EXPECT_NEAR(centred.x + stage_->tileSortRect.Center().x, 0.0f, 1e-3);
  EXPECT_NEAR(centred.y + stage_->tileSortRect.Center().y, 0.0f, 1e-3);

  // Tiles are listed by depth and then cell, so the same index means the same place in both
  // snapshots.
  auto snapshot = [&] {
    std::vector<std::pair<qe::Vec2, qe::SpritePtr>> tiles;
    for (const auto& [depth, cell] : GTile::GetTileIdx1D(stage_->tileLayers))
      tiles.emplace_back(Slot(depth, cell)->tile_obj->position().xy(), At(depth, cell).GetTileImg());
    return tiles;
  };
  const auto first = snapshot();
  ASSERT_TRUE(stage_->BuildStage(record));
  // The rebuild leaves the old layers waiting for destruction; without this flush they could still
  // be counted among the root's children below.
  engine().flushDestroyed();
  const auto second = snapshot();
  EXPECT_EQ(root->localPosition().xy(), centred);
  ASSERT_EQ(first.size(), second.size());
  bool anyPictureMoved = false;
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].first, second[i].first);
    // One changed picture is enough, because a random deal may well give some tiles the same
    // picture again.
    anyPictureMoved = anyPictureMoved || first[i].second != second[i].second;
  }
  EXPECT_TRUE(anyPictureMoved) << "every build deals the pictures anew";
  // The old layers are gone: only this build's containers remain under the root.
  EXPECT_EQ(root->childCount(), 2u);
}

TEST_F(BoardBuild, StartBuildsThePackagedCurrentStage) {
  PackageStageText(2, 5, R"([{"0":[0,1,2,3,4,5]},2,5,0,0,2])");
  // The current stage must be set before the first engine step, because that step is what builds
  // it; waking the board alone leaves it empty.
  GData::current_chapter() = 2;
  GData::current_lv() = 5;
  MakeBoard();
  EXPECT_TRUE(stage_->tileLayers.empty());
  engine().step(1.0f / 60);
  EXPECT_EQ(GTile::GetTilesCount(stage_->tileLayers), 6);
  // Six tiles are two triples, hence two pictures.
  EXPECT_EQ(PictureCounts(*stage_).size(), 2u);
  EXPECT_EQ(stage_->sData.stageLevel, 5);
}

TEST_F(BoardBuild, AStageThatCannotBeReadBuildsNothing) {
  LogCapture log;
  MakeBoard();
  // Nothing was packaged for this stage, so the very first load fails and must leave no layers or
  // containers behind.
  EXPECT_FALSE(stage_->LoadStage(13, 1, false));
  EXPECT_TRUE(
      log.Contains("Error: stage 13-1: there is no stage at Save/Stage/Chapter_13/Stage_13.1; no board is built"));
  EXPECT_TRUE(stage_->tileLayers.empty());
  EXPECT_EQ(board_->findChild("StageTiles")->childCount(), 0u);

  PackageStageText(1, 2, R"([{"0":[0,1,2]},1,2,0,0,1])");
  ASSERT_TRUE(stage_->LoadStage(1, 2, false));
  // The tile list is text instead of an array, which is reported as broken. The bare null further
  // down is valid JSON without a record and gets a message of its own.
  PackageStageText(1, 3, R"([{"0":"zero"},1,3,0,0,1])");
  EXPECT_FALSE(stage_->LoadStage(1, 3, false));
  EXPECT_TRUE(log.Contains("Stage_1.3 is broken"));
  PackageStageText(1, 4, "null");
  EXPECT_FALSE(stage_->LoadStage(1, 4, false));
  EXPECT_TRUE(log.Contains("Stage_1.4 holds no stage"));
  // The board of the last good build stays.
  EXPECT_EQ(GTile::GetTilesCount(stage_->tileLayers), 3);
  EXPECT_EQ(stage_->sData.stageLevel, 2);
}

TEST_F(BoardBuild, LevelsBelowOneReadTheFirstStage) {
  PackageStageText(1, 1, R"([{"0":[5,6,7]},1,1,0,0,1])");
  MakeBoard();
  // Chapter 0 and level -4 are both raised to 1. The stage's three tiles need no extra one, so its
  // cells come back exactly as packaged.
  EXPECT_TRUE(stage_->LoadStage(0, -4, false));
  EXPECT_EQ(GTile::GetTileIdx1D(stage_->tileLayers[0]), (std::vector<int>{5, 6, 7}));
}

TEST_F(BoardBuild, NoPicturesNoBoard) {
  LogCapture log;
  MakeBoard();
  // The controller's pictures, the shared sets and the pool's set name are all made useless, so
  // the build has nowhere to get pictures from. This has to follow MakeBoard, whose set-up needs
  // them intact.
  stage_->tileImgs.clear();
  TilePoolHandler::tileSets().clear();
  pool_->current_tileSetName = "missing";
  EXPECT_FALSE(stage_->BuildStage(StageOf({{0, 1, 2}})));
  EXPECT_TRUE(log.Contains("the tile set has no pictures"));
  EXPECT_TRUE(stage_->tileLayers.empty());
}

}  // namespace
