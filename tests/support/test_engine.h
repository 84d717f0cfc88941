#pragma once
// The engine a scene test runs: packaged files from the test folder's "assets" (the test's own,
// found first) and then the shipped assets, the player's files in its "data", seed 7, and a fixed
// step when one is given (0 leaves frames on real time).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/res/resources.h"

inline std::unique_ptr<qe::Engine> MakeTestEngine(const std::filesystem::path& a_oRoot, float a_fFixedDt) {
  qe::EngineConfig config;
  config.assetsDir = (a_oRoot / "assets").string();
  config.dataDir = (a_oRoot / "data").string();
  config.fixedDt = a_fFixedDt;
  config.seed = 7;
  auto engine = std::make_unique<qe::Engine>(config);
  engine->resources().addRoot(std::string(QUENLODE_SOURCE_DIR) + "/assets");
  return engine;
}
