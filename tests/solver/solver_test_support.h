#pragma once
// Shared helpers of the solver tests: packaged stages, and a plain replay of a tap order with
// the board and bar rules written out again from scratch, independent of the solver's model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/save_data.h"
#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "solver/solver_deal.h"

namespace solver_test {

// A stage file by its path in the source tree.
inline StageSaveData StageFile(const std::string& relative) {
  const std::string path = std::string(QUENLODE_SOURCE_DIR) + "/" + relative;
  const auto bytes = StageFileIO::ReadAllBytes(path);
  EXPECT_TRUE(bytes.has_value()) << path;
  if (!bytes) return {};
  const StageCodec::Decoded decoded = StageCodec::Decode(*bytes, CExtension::BOM::HONOUR);
  EXPECT_TRUE(decoded.record.has_value()) << path << ": " << decoded.error;
  return decoded.record.value_or(StageSaveData{});
}

inline StageSaveData PackagedStage(int chapter, int level) {
  return StageFile("assets/Save/Stage/Chapter_" + std::to_string(chapter) + "/Stage_" + std::to_string(chapter) + "." +
                   std::to_string(level));
}

struct PlainTile {
  int depth, cell, picture;
};

// Where a tile's centre lies: columns step 80 to the right, rows 80 downwards, odd layers half a
// step right and down.
inline std::pair<double, double> Centre(const PlainTile& t) {
  const int column = t.cell / 9, row = t.cell % 9;
  const double odd = t.depth % 2 != 0 ? 40 : 0;
  return {53 + odd + 80.0 * column, -65 - odd - 80.0 * row};
}

// A tile can be taken while no tile of a higher layer still on the board lies within half a step
// of it on both axes.
inline bool IsTakeable(const std::vector<PlainTile>& tiles, const std::vector<bool>& onBoard, int index) {
  const auto [x, y] = Centre(tiles[index]);
  for (size_t j = 0; j < tiles.size(); ++j) {
    if (!onBoard[j] || tiles[j].depth <= tiles[index].depth) continue;
    const auto [bx, by] = Centre(tiles[j]);
    if (std::fabs(bx - x) <= 40 && std::fabs(by - y) <= 40) return false;
  }
  return true;
}

// Plays the taps (indices into `tiles`) with the bar of seven: a tile goes after the last of its
// picture, three alike clear, seven without a triple lose. True when the board ends empty.
inline bool ReplayWins(const std::vector<PlainTile>& tiles, const std::vector<int>& taps, std::string* why = nullptr) {
  std::vector<bool> onBoard(tiles.size(), true);
  std::vector<int> bar;
  int left = static_cast<int>(tiles.size());
  for (int tap : taps) {
    if (tap < 0 || tap >= static_cast<int>(tiles.size()) || !onBoard[tap] || !IsTakeable(tiles, onBoard, tap)) {
      if (why) *why = "tap on tile " + std::to_string(tap) + " that cannot be taken";
      return false;
    }
    onBoard[tap] = false;
    --left;
    const int p = tiles[tap].picture;
    auto last = std::find(bar.rbegin(), bar.rend(), p);
    bar.insert(last == bar.rend() ? bar.end() : last.base(), p);
    if (std::count(bar.begin(), bar.end(), p) == 3) {
      bar.erase(std::remove(bar.begin(), bar.end(), p), bar.end());
    } else if (bar.size() >= 7) {
      if (why) *why = "bar full";
      return false;
    }
  }
  if (why && left != 0) *why = std::to_string(left) + " tiles left";
  return left == 0 && bar.empty();
}

inline std::vector<PlainTile> PlainTiles(const SolverDeal& deal) {
  std::vector<PlainTile> tiles;
  for (const SolverDeal::Tile& t : deal.Tiles()) tiles.push_back({t.depth, t.cell, t.picture});
  return tiles;
}

}  // namespace solver_test
