#pragma once
// One deal of a stage as the solver and the simulator see it: every tile with its layer, cell and
// picture, and the cover relation between tiles as index lists (which tiles cover a tile, which
// tiles it covers). A deal is made by the game's own construction code from a stage record and
// the seed of the random source that deals the pictures, so `FromRecord(record, seed)` is the
// board a play of that stage with that seed meets.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "board/save_data.h"
#include "board/stage_builder.h"

class SolverDeal {
 public:
  struct Tile {
    int depth = -1;
    int cell = -1;
    int picture = 0;
  };

  // The deal of `record` that a random source seeded with `seed` gives, through the construction
  // code the play scene runs, with the 23 pictures of a tile set.
  static SolverDeal FromRecord(const StageSaveData& record, uint64_t seed);
  static SolverDeal FromBuild(const StageBuilder::Build& build);
  // The record as the construction reads it: one key per depth, its cells valid and listed once.
  // It deals exactly as the record does, and building it logs nothing, so a run over many deals
  // of a faulty stage reports its faults once (here) instead of once a deal from every thread.
  static StageSaveData AsBuilt(const StageSaveData& record);
  // A hand-made deal. Tiles outside the grid or on a taken slot are refused (empty deal, `error` set).
  static SolverDeal FromTiles(std::vector<Tile> tiles, std::string* error = nullptr);

  int TileCount() const { return static_cast<int>(tiles_.size()); }
  const Tile& TileAt(int index) const { return tiles_[index]; }
  const std::vector<Tile>& Tiles() const { return tiles_; }
  // One more than the highest picture index.
  int PictureCount() const { return pictureCount_; }
  int LayerCount() const { return layerCount_; }
  int KindCount() const;  // pictures that occur

  // The tiles of higher layers that overlap this one (it is free once all are gone), and the
  // tiles of lower layers it overlaps.
  std::span<const int> CoveredBy(int index) const { return Slice(coveredByStart_, coveredBy_, index); }
  std::span<const int> Covers(int index) const { return Slice(coversStart_, covers_, index); }

  // Index of the tile at (depth, cell), or -1.
  int Find(int depth, int cell) const;

 private:
  static std::span<const int> Slice(const std::vector<int>& start, const std::vector<int>& items, int index) {
    return {items.data() + start[index], static_cast<size_t>(start[index + 1] - start[index])};
  }
  void ComputeCover();

  std::vector<Tile> tiles_;  // layers from the bottom, cells ascending: the game's board order
  std::vector<int> coveredByStart_{0}, coveredBy_;
  std::vector<int> coversStart_{0}, covers_;
  int pictureCount_ = 0;
  int layerCount_ = 0;
};
