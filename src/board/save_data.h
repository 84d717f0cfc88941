#pragma once
// The stage record: which cells of which layers hold a tile, the stage's chapter and level, the
// limit on picture kinds and two play counters. Which pictures the tiles get is not stored; every
// build draws them anew.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct StageSaveData {
  // One entry of the layer map: the layer depth as decimal text and the cells holding a tile. A
  // null cell list is what AddEmptyLayer leaves behind (and what a file may store as nil).
  struct Layer {
    std::string key;
    std::optional<std::vector<int>> cells;
    bool operator==(const Layer&) const = default;
  };
  // Kept in insertion order: the order of the keys is the order the stage is built in and
  // written in, so a hash or sorted map would change stages on a round trip.
  using LayerMap = std::vector<Layer>;

  std::optional<LayerMap> layerInfo = LayerMap{};  // null only when a file stored nil for it
  int chapter = 0;
  int stageLevel = 0;
  int limitTileMaxTypes = 0;  // 0 or less means every picture of the set (23)
  int totalPlay = 0;
  int totalWin = 0;

  StageSaveData() = default;
  // A record over a ready map (used unchanged) for a level; everything else stays 0.
  StageSaveData(LayerMap map, int level) : layerInfo(std::move(map)), stageLevel(level) {}

  // The entry under that key, or null.
  const Layer* FindLayer(std::string_view key) const;
  Layer* FindLayer(std::string_view key);
  // Adds the depth's key with a null cell list when it is missing; never replaces.
  void AddEmptyLayer(int depth);
  // Stores the cells under the depth's key, adding the key at the end when it is new.
  void AddTileList(int depth, std::vector<int> cells);

  bool operator==(const StageSaveData&) const = default;
};
