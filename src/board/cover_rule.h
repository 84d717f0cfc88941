#pragma once
// The cover rule: a tile can be taken only while no tile of a higher layer overlaps it. Every
// tile keeps the cells of the tiles that cover it (its blindSearchList); a tile whose list is not
// empty is blind. The layer of a covering tile is not kept, so two covering tiles in the same cell
// of different layers make one entry.
//
// The algorithms work on any board that offers the BlindBoard operations below, so the play
// scene runs them over its tile objects and the tests and benchmarks over plain data (CoverBoard).
// Layer d of the board is the layer of depth d.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>
#include <vector>

#include "board/g_data.h"
#include "board/g_tile.h"
#include "framework/core/c_extension.h"
#include "framework/core/float_compare.h"
#include "platform/core/math.h"

template <class B>
concept BlindBoard = requires(B& board, const B& view, int depth, int cell, bool isBlind) {
  { view.LayerCount() } -> std::convertible_to<int>;
  { view.SlotCount(depth) } -> std::convertible_to<int>;
  { view.HasTile(depth, cell) } -> std::convertible_to<bool>;           // a valid tile in that slot
  { view.TilePosition(depth, cell) } -> std::convertible_to<qe::Vec2>;  // its local position
  { board.BlindList(depth, cell) } -> std::same_as<std::vector<int>&>;
  board.SetBlind(depth, cell, isBlind);
};

// A tile named by its layer and its cell.
struct TileCell {
  int depth = -1;
  int cell = -1;
  bool operator==(const TileCell&) const = default;
};

class CoverRule {
 public:
  // Tiles overlap when their centres are at most half a cell step apart on both axes: on a layer
  // of the other parity that is the four cells of the neighbour table, on one of the same parity
  // the tile's own cell.
  static constexpr float overlapDistance = GData::tileOffset / 2;

  static bool IsOverlap(qe::Vec2 upper, qe::Vec2 lower) {
    return ExIsLessEquals(std::fabs(upper.x - lower.x), overlapDistance) &&
           ExIsLessEquals(std::fabs(upper.y - lower.y), overlapDistance);
  }

  // Adds the covering cells of layer `layerDepth` to the list of tile A, then blinds A when its
  // list is not empty. Only ever adds and blinds. `ignored` is a tile that no longer counts.
  template <BlindBoard B>
  static void SetTileBlockList(B& board, int layerDepth, TileCell a, std::optional<TileCell> ignored = {}) {
    std::vector<int>& list = board.BlindList(a.depth, a.cell);
    const qe::Vec2 position = board.TilePosition(a.depth, a.cell);
    for (int index : GTile::GetSearchIdx1dForBlind(a.cell, a.depth)) {
      if (!IsSlot(board, layerDepth, index) || !board.HasTile(layerDepth, index)) continue;
      if (ignored && *ignored == TileCell{layerDepth, index}) continue;
      if (IsOverlap(board.TilePosition(layerDepth, index), position)) CExtension::ExAddVal(list, index);
    }
    if (!list.empty()) board.SetBlind(a.depth, a.cell, true);
  }

  // The same for every layer above A, from A's depth + 1 to the top.
  template <BlindBoard B>
  static void SetTileBlockList(B& board, TileCell a, std::optional<TileCell> ignored = {}) {
    for (int d = a.depth + 1; d < board.LayerCount(); ++d) SetTileBlockList(board, d, a, ignored);
  }

  // Every tile of one layer, in cell order.
  template <BlindBoard B>
  static void SetBlindOneLayer(B& board, int depth) {
    for (int cell = 0; cell < board.SlotCount(depth); ++cell) {
      if (board.HasTile(depth, cell)) SetTileBlockList(board, TileCell{depth, cell});
    }
  }

  // The whole board, from the bottom layer up. Lists are not emptied first: after a build they
  // are empty because every tile came fresh from the pool.
  template <BlindBoard B>
  static void SetBlindAllLayers(B& board) {
    for (int d = 0; d < board.LayerCount(); ++d) SetBlindOneLayer(board, d);
  }

  // Tile T leaves the board: call while T's slot still holds it, then empty the slot. Releases the
  // tiles of layer `searchedDepth` that T covered: T's cell leaves their lists, the covering tiles
  // that remain are found again (a second tile with T's cell number on another layer comes back
  // this way), and a tile with an empty list is no longer blind.
  template <BlindBoard B>
  static void SetTileBlockListByClick(B& board, TileCell t, int searchedDepth) {
    for (int index : GTile::GetSearchIdx1dForBlind(t.cell, t.depth)) {
      if (!IsSlot(board, searchedDepth, index) || !board.HasTile(searchedDepth, index)) continue;
      const TileCell c{searchedDepth, index};
      std::vector<int>& list = board.BlindList(c.depth, c.cell);
      if (const auto it = std::find(list.begin(), list.end(), t.cell); it != list.end()) {
        list.erase(it);
        SetTileBlockList(board, c, t);
      }
      if (board.BlindList(c.depth, c.cell).empty()) board.SetBlind(c.depth, c.cell, false);
    }
  }

  // Every layer below T, from T's depth - 1 down to 0.
  template <BlindBoard B>
  static void SetTileBlockListByClick(B& board, TileCell t) {
    for (int d = std::min(t.depth, board.LayerCount()) - 1; d >= 0; --d) SetTileBlockListByClick(board, t, d);
  }

 private:
  template <BlindBoard B>
  static bool IsSlot(const B& board, int depth, int index) {
    return depth >= 0 && depth < board.LayerCount() && GTile::IsValidTileIdx(index) && index < board.SlotCount(depth);
  }
};
