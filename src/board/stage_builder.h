#pragma once
// Turning a stage record into the contents of a board, as plain data: one layer per key of the
// record, a tile in every listed cell, one or two extra tiles so that the count is a multiple of
// three, the pictures dealt at random (every picture a multiple of three times, no more kinds than
// the stage allows), and every tile's place on the grid. The play scene's board controller makes
// the tile objects from this; nothing here touches a scene.
#include <vector>

#include "board/cover_rule.h"
#include "board/save_data.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

// Bounding box of tile centres. An edge that is exactly 0 counts as unset: no tile centre is ever
// 0 on either axis, so after the first tile the box is the tiles' bounding box.
struct TileSortRect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  qe::Vec2 Center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
  bool operator==(const TileSortRect&) const = default;
};

class StageBuilder {
 public:
  // The picture of a slot: kNoTile for an empty cell, else an index into the tile set. A tile
  // laid before the deal carries picture 0, the first picture of the set.
  static constexpr int kNoTile = -1;
  // A layer's slots: slot i is cell i, 72 of them.
  using LayerSlots = std::vector<int>;

  struct Tile {
    int depth = -1;
    int cell = -1;
    int picture = kNoTile;
    qe::Vec2 position;  // local position in its layer; the tile's draw order in the layer is its cell
  };
  struct Build {
    std::vector<LayerSlots> layers;  // entry d is the layer of depth d
    std::vector<Tile> tiles;         // layers from the bottom, cells ascending within a layer
    std::vector<TileCell> extraTiles;
    TileSortRect sortRect;  // this build's tiles only
    int kindLimit = 0;      // the limit on picture kinds actually used
  };

  // The whole build over a record: layers, extra tiles, the deal and the layout. pictureCount is
  // the number of pictures in the tile set; limitTileMaxTypes as the record holds it (0 or less:
  // every picture). An empty or null layer map builds no layer at all.
  static Build BuildStage(const StageSaveData& record, int pictureCount, int limitTileMaxTypes, qe::Random& random);

  // --- the steps, in the order BuildStage runs them
  // One layer per key, at the key's depth. Keys that are no depth 0..9, cells outside 0..71 and
  // repeated cells are left out (and logged); depths the keys skip become empty layers, so every
  // layer stays at its own depth.
  static std::vector<LayerSlots> MakeTileLayers(const StageSaveData& record);
  // Adds one or two tiles (picture 0) in the lowest empty cells of the lowest layers with room
  // until the count is a multiple of three; returns where they went.
  static std::vector<TileCell> LimitTiles3Multiples(std::vector<LayerSlots>& layers);
  // Deals the pictures to every tile, in layer order and cell order. Returns the kind limit used.
  static int SetTileImgAllLayers(std::vector<LayerSlots>& layers, int pictureCount, int limitTileMaxTypes,
                                 qe::Random& random);
  // `kindCount` kinds, one per triple: the sample shuffled, its first m entries (m = the limit,
  // 23 for 0 or less, at most the sample's size) dealt round-robin.
  static std::vector<int> LimitTileImgTypes(int kindCount, const std::vector<int>& sample, int limit,
                                            qe::Random& random);
  // tileCount entries, entries 3j, 3j + 1 and 3j + 2 all kinds[j]; any remainder stays 0.
  static std::vector<int> MakeRandomTileimgIdxlist(const std::vector<int>& kinds, int tileCount);
  // Every tile with its grid position, growing `rect` by each.
  static std::vector<Tile> OrderAllLayers(const std::vector<LayerSlots>& layers, TileSortRect& rect);
  static void UpdateTileSortRect(TileSortRect& rect, qe::Vec2 position);

  static int GetTilesCount(const std::vector<LayerSlots>& layers);
  // The limit on kinds for a record's value: 23 for 0 or less, never above the pictures there are.
  static int GetKindLimit(int limitTileMaxTypes, int pictureCount);
};
