#pragma once
// A board as plain data for the cover rule: which slots hold a tile, and each tile's covering
// cells and blind state. Positions are the grid positions of the cells. Used where no tile
// objects exist (the tests, the benchmarks and the stage tool).
#include <vector>

#include "board/cover_rule.h"
#include "platform/core/math.h"

class CoverBoard {
 public:
  struct Slot {
    bool hasTile = false;
    bool isBlind = false;
    std::vector<int> blindSearchList;
  };

  // Layer d of the list holds the cells of depth d.
  explicit CoverBoard(const std::vector<std::vector<int>>& cellsPerLayer = {});

  // A tile fresh from the pool: empty list, not blind. Cells outside 0..71 are ignored.
  void PlaceTile(int depth, int cell);
  // Takes a tile off the board the way a pick does: the tiles below lose it as a cover, then
  // its slot is emptied. False when the slot holds no tile.
  bool TakeTile(int depth, int cell);

  // --- BlindBoard
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  int SlotCount(int depth) const { return static_cast<int>(layers_[depth].size()); }
  bool HasTile(int depth, int cell) const { return layers_[depth][cell].hasTile; }
  qe::Vec2 TilePosition(int depth, int cell) const { return GTile::GetTileLocalPosFromIdx(cell, depth); }
  std::vector<int>& BlindList(int depth, int cell) { return layers_[depth][cell].blindSearchList; }
  void SetBlind(int depth, int cell, bool isBlind) { layers_[depth][cell].isBlind = isBlind; }

  const Slot& At(int depth, int cell) const { return layers_[depth][cell]; }
  bool IsBlind(int depth, int cell) const { return layers_[depth][cell].isBlind; }
  // Every tile that can be taken now, layer by layer from the bottom, cells ascending.
  std::vector<TileCell> FreeTiles() const;

 private:
  std::vector<std::vector<Slot>> layers_;
};

static_assert(BlindBoard<CoverBoard>);
