#include "level_design.h"

#include <fmt/format.h>

#include "board/g_data.h"

namespace {

constexpr int kColumns = GData::tileMaxWidth;
constexpr int kRows = GData::tileMaxHeight;

bool IsTile(const LevelDesign& design, int depth, int column, int row) {
  if (depth < 0 || column < 0 || row < 0 || column >= kColumns || row >= kRows) return false;
  return design.layers[depth][row][column] == '#';
}

}  // namespace

StageSaveData ToStageRecord(const LevelDesign& design, int chapter) {
  StageSaveData record;
  record.chapter = chapter;
  record.stageLevel = design.level;
  record.limitTileMaxTypes = design.limit;
  for (size_t d = 0; d < design.layers.size(); ++d) {
    std::vector<int> cells;
    // Column-major, so the cells come out ascending.
    for (int column = 0; column < kColumns; ++column) {
      for (int row = 0; row < kRows; ++row) {
        if (IsTile(design, static_cast<int>(d), column, row)) cells.push_back(column * kRows + row);
      }
    }
    record.AddTileList(static_cast<int>(d), std::move(cells));
  }
  return record;
}

std::vector<std::string> DesignProblems(const LevelDesign& design) {
  std::vector<std::string> problems;
  if (design.layers.empty() || design.layers.size() > static_cast<size_t>(GData::maxLayerCnt)) {
    problems.push_back(fmt::format("{} layers", design.layers.size()));
    return problems;
  }
  for (size_t d = 0; d < design.layers.size(); ++d) {
    for (int row = 0; row < kRows; ++row) {
      const std::string& line = design.layers[d][row];
      if (line.size() != static_cast<size_t>(kColumns) || line.find_first_not_of("#.") != std::string::npos) {
        problems.push_back(fmt::format("layer {} row {} is not 8 of '#' and '.'", d, row));
        return problems;
      }
    }
  }
  if (design.limit < 1 || design.limit > GData::maxTileSetCnt) problems.push_back("limit outside 1..23");

  int total = 0;
  for (int d = 0; d < static_cast<int>(design.layers.size()); ++d) {
    const bool odd = d % 2 != 0;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        if (!IsTile(design, d, column, row)) continue;
        ++total;
        // Odd layers sit half a cell right of the even ones, so their mirror axis is one column
        // further left: column c pairs with 6 - c there and with 7 - c on even layers. Their last
        // column and row would hang half a cell off the board.
        if (odd && (column == kColumns - 1 || row == kRows - 1)) {
          problems.push_back(fmt::format("layer {} cell ({}, {}) hangs off the board", d, column, row));
        }
        if (!IsTile(design, d, (odd ? kColumns - 2 : kColumns - 1) - column, row)) {
          problems.push_back(fmt::format("layer {} cell ({}, {}) has no mirror image", d, column, row));
        }
        if (d == 0) continue;
        // The four cells of the layer below that this tile overlaps.
        const int step = odd ? 1 : -1;
        bool resting = false;
        for (int dx : {0, step}) {
          for (int dy : {0, step}) resting = resting || IsTile(design, d - 1, column + dx, row + dy);
        }
        if (!resting) problems.push_back(fmt::format("layer {} cell ({}, {}) lies on nothing", d, column, row));
      }
    }
  }
  if (total % 3 != 0) problems.push_back(fmt::format("{} tiles is no multiple of three", total));
  return problems;
}
