#pragma once
// The cover rule's view of the play scene's board: the layers of tile objects, layer d of depth
// d. A slot holds a tile when its record is a valid tile; positions are the tiles' local
// positions in their layer containers, which all share the board root's origin.
#include <vector>

#include "board/cover_rule.h"
#include "board/g_tile.h"
#include "board/tile_handler.h"
#include "board/tile_records.h"

class StageBlindBoard {
 public:
  explicit StageBlindBoard(std::vector<TileLayer>& layers) : layers_(layers) {}

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  int SlotCount(int depth) const { return static_cast<int>(layers_[depth].tileList.size()); }
  bool HasTile(int depth, int cell) const { return GTile::IsValidTileInstance(Tile(depth, cell)); }
  qe::Vec2 TilePosition(int depth, int cell) const { return Tile(depth, cell)->tile_obj->localPosition().xy(); }
  std::vector<int>& BlindList(int depth, int cell) { return Tile(depth, cell)->tile_handle->blindSearchList; }
  void SetBlind(int depth, int cell, bool isBlind) { Tile(depth, cell)->tile_handle->SetTileBlind(isBlind); }

 private:
  const TileInstancePtr& Tile(int depth, int cell) const { return layers_[depth].tileList[cell]; }
  std::vector<TileLayer>& layers_;
};

static_assert(BlindBoard<StageBlindBoard>);
