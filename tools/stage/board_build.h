#pragma once
// `quenlode-stage build`: a stage laid out by the game's own board controller, tile pool and
// cover rule, in a headless engine, described as JSON.
#include <cstdint>
#include <optional>
#include <string>

#include "board/save_data.h"

struct BoardBuildOptions {
  uint64_t seed = 1;      // the engine's random source, which deals the pictures
  std::string assetsDir;  // the first assets root; empty: the source tree's assets
};

// The built board as JSON text:
//   {"chapter", "level", "limit", "tiles",
//    "layers": [{"depth", "tiles": [{"cell", "picture", "blind", "cover": [cells]}]}]}
// "picture" is the picture's name, "blind" the tile's shown blind state and "cover" its covering
// cells in the order found. Nothing (and the reason in `error`) when no board could be built.
std::optional<std::string> BuildBoardJson(const StageSaveData& record, const BoardBuildOptions& options,
                                          std::string& error);
