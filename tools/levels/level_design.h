#pragma once
// A level drawn as pictures of its layers: 9 rows of 8 characters per layer, '#' for a tile,
// '.' for an empty cell, row 0 at the top. Layer d + 1 lies on layer d.
#include <array>
#include <string>
#include <vector>

#include "board/save_data.h"

struct LevelDesign {
  int level = 0;
  int limit = 0;  // picture kinds the level may use
  std::vector<std::array<std::string, 9>> layers;
};

// The designs of chapter 1, levels 1 to 20.
const std::vector<LevelDesign>& Chapter1Designs();

// The stage record of a design.
StageSaveData ToStageRecord(const LevelDesign& design, int chapter);

// What keeps a design from being a good stage: a drawing that is not 8 x 9 of '#' and '.', a tile
// count that is not a multiple of three (the build would add tiles the designer did not draw), a
// shape that is not mirror-symmetric left to right, or a tile that lies on nothing of the layer
// below it. Empty when the design is good.
std::vector<std::string> DesignProblems(const LevelDesign& design);
