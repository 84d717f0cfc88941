/*
 * Turns a stage record or a list of tiles into a deal with its cover relation. Records go through
 * StageBuilder and FromBuild, and both routes end in FromTiles, which sorts, checks and only then
 * computes the cover. The sorted order is what the rest relies on: tile indices are positions in
 * it, and Find searches it by halves. A refused tile yields an empty deal, never a partial one.
 */
#include "solver/solver_deal.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/cover_rule.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/tile_set_catalog.h"
#include "platform/core/random.h"

SolverDeal SolverDeal::FromRecord(const StageSaveData& record, uint64_t seed) {
  qe::Random random(seed);
  return FromBuild(StageBuilder::BuildStage(record, TileSetCatalog::kPicturesPerSet, record.limitTileMaxTypes, random));
}

SolverDeal SolverDeal::FromBuild(const StageBuilder::Build& build) {
  std::vector<Tile> tiles;
  tiles.reserve(build.tiles.size());
  for (const StageBuilder::Tile& tile : build.tiles) tiles.push_back(Tile{tile.depth, tile.cell, tile.picture});
  return FromTiles(std::move(tiles));
}

// Only the layer lists are replaced; the other fields are copied. A layer without tiles still gets
// an empty list, so the depths stay in step with the builder's layers.
StageSaveData SolverDeal::AsBuilt(const StageSaveData& record) {
  StageSaveData built = record;
  built.layerInfo = StageSaveData::LayerMap{};
  const std::vector<StageBuilder::LayerSlots> layers = StageBuilder::MakeTileLayers(record);
  for (size_t d = 0; d < layers.size(); ++d) {
    std::vector<int> cells;
    for (int cell = 0; cell < static_cast<int>(layers[d].size()); ++cell)
      if (layers[d][cell] != StageBuilder::kNoTile) cells.push_back(cell);
    built.AddTileList(static_cast<int>(d), std::move(cells));
  }
  return built;
}

SolverDeal SolverDeal::FromTiles(std::vector<Tile> tiles, std::string* error) {
  SolverDeal deal;
  // Sorting first puts two tiles of one slot side by side, so the check below need only compare
  // each tile with the one before. The index in the error text is the sorted position too.
  std::sort(tiles.begin(), tiles.end(),
            [](const Tile& a, const Tile& b) { return a.depth != b.depth ? a.depth < b.depth : a.cell < b.cell; });
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    const bool onGrid = t.depth >= 0 && t.depth < GData::maxLayerCnt && GTile::IsValidTileIdx(t.cell);
    const bool twice = i > 0 && tiles[i - 1].depth == t.depth && tiles[i - 1].cell == t.cell;
    if (!onGrid || twice || t.picture < 0 || t.picture > 255) {
      if (error)
        *error = fmt::format("tile {} (layer {}, cell {}, picture {}) is {}", i, t.depth, t.cell, t.picture,
                             twice ? "a second tile on its slot" : "off the grid or has no picture");
      return SolverDeal{};
    }
  }
  deal.tiles_ = std::move(tiles);
  for (const Tile& t : deal.tiles_) {
    // Pictures 0 and 4 alone give a count of 5, which sizes tables indexed by picture; KindCount
    // gives 2 for them.
    deal.pictureCount_ = std::max(deal.pictureCount_, t.picture + 1);
    deal.layerCount_ = std::max(deal.layerCount_, t.depth + 1);
  }
  // Has to come last: it reads the layer count and calls Find on the sorted tiles.
  deal.ComputeCover();
  return deal;
}

// The cover rule's own overlap test over the candidate cells of the rule's neighbour tables: a
// tile is blind exactly while a tile of a higher layer that passes this test is on the board.
void SolverDeal::ComputeCover() {
  const int n = TileCount();
  std::vector<std::vector<int>> above(n), below(n);
  for (int a = 0; a < n; ++a) {
    const Tile& lower = tiles_[a];
    const qe::Vec2 position = GTile::GetTileLocalPosFromIdx(lower.cell, lower.depth);
    for (int d = lower.depth + 1; d < layerCount_; ++d) {
      for (int index : GTile::GetSearchIdx1dForBlind(lower.cell, lower.depth)) {
        if (!GTile::IsValidTileIdx(index)) continue;
        const int b = Find(d, index);
        if (b < 0 || !CoverRule::IsOverlap(GTile::GetTileLocalPosFromIdx(index, d), position)) continue;
        // A candidate cell met twice must not list the same tile twice. Checking one side is
        // enough, as both lists are filled together.
        if (std::find(above[a].begin(), above[a].end(), b) != above[a].end()) continue;
        above[a].push_back(b);
        below[b].push_back(a);
      }
    }
  }
  // Packs the lists end to end, with start[i] to start[i + 1] bounding list i. Lists {1, 2}, {}
  // and {0} become items 1, 2, 0 and starts 0, 2, 2, 3; the extra last entry lets Slice work for
  // the last tile.
  auto flatten = [n](const std::vector<std::vector<int>>& lists, std::vector<int>& start, std::vector<int>& items) {
    start.assign(n + 1, 0);
    items.clear();
    for (int i = 0; i < n; ++i) {
      items.insert(items.end(), lists[i].begin(), lists[i].end());
      start[i + 1] = static_cast<int>(items.size());
    }
  };
  flatten(above, coveredByStart_, coveredBy_);
  flatten(below, coversStart_, covers_);
}

int SolverDeal::Find(int depth, int cell) const {
  // The comparison must match the sort in FromTiles. The search stops at the first tile not before
  // the key, which may be another tile, hence the equality test after it.
  const auto it = std::lower_bound(tiles_.begin(), tiles_.end(), std::pair{depth, cell}, [](const Tile& t, auto key) {
    return t.depth != key.first ? t.depth < key.first : t.cell < key.second;
  });
  return it != tiles_.end() && it->depth == depth && it->cell == cell ? static_cast<int>(it - tiles_.begin()) : -1;
}

int SolverDeal::KindCount() const {
  std::vector<bool> seen(pictureCount_, false);
  for (const Tile& t : tiles_) seen[t.picture] = true;
  return static_cast<int>(std::count(seen.begin(), seen.end(), true));
}
