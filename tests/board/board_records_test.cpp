// The shared operations over the board's layers and tiles: indices and validity, counts and
// scans that skip what is no tile, layer centres, swapping pictures and the pick history.
#include <gtest/gtest.h>

#include "board_scene_support.h"

namespace {

using BoardRecords = BoardSceneTest;

// Six tiles are already a multiple of three, so the build adds none and cell 1 of layer 0 stays
// empty. A layer's cells run from 0 to 71, which makes 72 the first index past the end.
TEST_F(BoardRecords, IndicesAndDepthsAreValidOnlyWhereATileCanBe) {
  Build({{0, 5, 71}, {3, 4, 5}});
  const auto& layers = stage_->tileLayers;
  EXPECT_TRUE(GTile::IsValidTileIdx(layers[0], 71));
  EXPECT_FALSE(GTile::IsValidTileIdx(layers[0], 1)) << "empty slot";
  EXPECT_FALSE(GTile::IsValidTileIdx(layers[0], 72));
  EXPECT_FALSE(GTile::IsValidTileIdx(layers[0], -1));
  EXPECT_TRUE(GTile::IsValidTileIdx(layers, 1, 4));
  // Two layers end at depth 1, so cell 4 is refused at depth 2 before it can name a tile.
  EXPECT_FALSE(GTile::IsValidTileIdx(layers, 2, 4));

  EXPECT_TRUE(GTile::IsValidLayerDepth(layers, 1));
  EXPECT_FALSE(GTile::IsValidLayerDepth(layers, 2)) << "a depth equal to the number of layers";
  EXPECT_FALSE(GTile::IsValidLayerDepth(layers, -1));
  std::vector<TileLayer> noSlots(1);
  EXPECT_FALSE(GTile::IsValidLayerDepth(noSlots, 0)) << "a layer built with no slots";

  EXPECT_FALSE(GTile::IsValidTileInstance(nullptr));
  // An instance with neither object nor handler is no tile, just like a null pointer.
  EXPECT_FALSE(GTile::IsValidTileInstance(std::make_shared<TileInstance>()));
}

TEST_F(BoardRecords, CountsAndScansSkipWhatIsNoTile) {
  Build({{0, 5, 71}, {3, 4, 5}});
  EXPECT_EQ(GTile::GetTilesCount(stage_->tileLayers), 6);
  // A returned tile still sitting in its slot, and a tile whose object is being destroyed.
  pool_->ReturnTileToPool(Slot(0, 5));
  // The destruction is not flushed here, so the slot is still filled and the scans have to look at
  // the object's state, not only at the pointer.
  engine().destroy(Slot(1, 3)->tile_obj.get());
  EXPECT_EQ(GTile::GetTilesCount(stage_->tileLayers[0]), 2);
  // Layer 0 keeps cells 0 and 71, layer 1 keeps 4 and 5: 2 + 2 = 4.
  EXPECT_EQ(GTile::GetTilesCount(stage_->tileLayers), 4);
  EXPECT_EQ(GTile::GetTileIdx1D(stage_->tileLayers[0]), (std::vector<int>{0, 71}));
  EXPECT_EQ(GTile::GetTileIdx1D(stage_->tileLayers),
            (std::vector<std::pair<int, int>>{{0, 0}, {0, 71}, {1, 4}, {1, 5}}));
}

// Two tiles are topped up to three, the extra one going into cell 1 of layer 0. The centre must
// still be the midpoint of cells 0 and 71; a mean over all three tiles would be pulled towards the
// first column.
TEST_F(BoardRecords, ALayersCentreLiesBetweenItsFirstAndLastTile) {
  Build({{0, 71}, {}});
  const qe::GameObject& container = *stage_->tileLayers[0].parrent_obj;
  const qe::Vec2 first = Slot(0, 0)->tile_obj->position().xy();
  const qe::Vec2 last = Slot(0, 71)->tile_obj->position().xy();
  const qe::Vec2 centre = GTile::GetLayerCenter(container);
  EXPECT_FLOAT_EQ(centre.x, (first.x + last.x) / 2);
  EXPECT_FLOAT_EQ(centre.y, (first.y + last.y) / 2);
  // An empty layer: where its container is.
  const qe::GameObject& empty = *stage_->tileLayers[1].parrent_obj;
  EXPECT_EQ(GTile::GetLayerCenter(empty), empty.position().xy());
}

TEST_F(BoardRecords, SwappingExchangesPicturesOnly) {
  Build({{0, 1, 2}, {10, 11, 12}});
  const qe::SpritePtr a = At(0, 1).GetTileImg();
  const qe::SpritePtr b = At(1, 12).GetTileImg();
  const qe::Vec3 where = Slot(0, 1)->tile_obj->localPosition();
  ASSERT_TRUE(GTile::SwapTwoTiles(stage_->tileLayers, {0, 1}, {1, 12}));
  EXPECT_EQ(At(0, 1).GetTileImg(), b);
  EXPECT_EQ(At(1, 12).GetTileImg(), a);
  EXPECT_EQ(Slot(0, 1)->tile_obj->localPosition(), where);
  // Cell 3 of layer 0 is empty, and depth 4 below does not exist: one bad end is enough to refuse
  // the swap.
  EXPECT_FALSE(GTile::SwapTwoTiles(stage_->tileLayers, {0, 1}, {0, 3}));
  EXPECT_FALSE(GTile::SwapTwoTiles(stage_->tileLayers, {4, 1}, {0, 0}));
}

TEST_F(BoardRecords, SameTilesAreCountedByPicture) {
  Build({{0, 1, 2}}, 1);  // one kind only
  const std::vector<TileInstancePtr> bar = {Slot(0, 0), Slot(0, 1), Slot(0, 2)};
  const qe::SpritePtr shown = At(0, 0).GetTileImg();
  EXPECT_EQ(GTile::GetSameTilesCount(bar, shown), 3);
  // Takes whichever of the first two pictures is not the one dealt, since the deal may have picked
  // either.
  const qe::SpritePtr other = stage_->tileImgs[0] == shown ? stage_->tileImgs[1] : stage_->tileImgs[0];
  EXPECT_EQ(GTile::GetSameTilesCount(bar, other), 0);
  EXPECT_EQ(GTile::GetSameTilesCount({}, shown), 0);
}

TEST_F(BoardRecords, APickIsRememberedAsItWasOnTheBoard) {
  Build({{0, 1, 2}, {21}});
  const TileInstancePtr tile = Slot(1, 21);
  GTile::PushTileToHistory(tile, 3);
  tile->tile_obj->setLocalPosition({999, 999, 0});  // the flight to the bar changes nothing there
  ASSERT_EQ(GTile::history().size(), 1u);
  const GTile::TileInfo& info = GTile::history().back();
  EXPECT_EQ(info.layerDepth, 1);
  // Cell 21 is column 2, row 3: x = 53 + 2 * 80 + 40 = 253 and y = -65 - 3 * 80 - 40 = -345, the
  // last 40 being the half step of an odd layer.
  EXPECT_EQ(info.localPosition, qe::Vec2(253, -345));
  EXPECT_EQ(info.tile_obj.get(), tile->tile_obj.get());
  EXPECT_EQ(info.tile_img, tile->tile_handle->GetTileImg());
  GTile::PushTileToHistory(nullptr, 0);
  EXPECT_EQ(GTile::history().size(), 1u);
}

}  // namespace
