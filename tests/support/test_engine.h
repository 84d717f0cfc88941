#pragma once
// The engines tests run, made in one place, with their folders in the test process's own folder
// (support/temp_dir.h), so none is shared and none is left behind.
//
// - MakeTestEngine: a scene test's engine: packaged files from the test folder's "assets" (the
//   test's own, found first) and then the shipped assets, the player's files in its "data",
//   seed 7, and a fixed step when one is given (0 leaves frames on real time).
// - FixedStepConfig: a real engine in fixed steps, 60 frames a second of game time, with a data
//   folder named after the running test (or the name given).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/res/resources.h"
#include "support/test_folder.h"

inline constexpr float kTestStep = 1.0f / 60;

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

inline qe::EngineConfig FixedStepConfig(const std::string& a_oDataName = {}) {
  qe::EngineConfig config;
  config.fixedDt = kTestStep;
  config.dataDir = (TestProcessFolder() / "engines" / (a_oDataName.empty() ? RunningTestName() : a_oDataName)).string();
  return config;
}
