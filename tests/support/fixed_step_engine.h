#pragma once
// A real engine in fixed steps for tests: 60 frames make one second of game time, with a data
// folder of the test's own under the build folder.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"

inline qe::EngineConfig FixedStepConfig(const std::string& a_oDataName) {
  qe::EngineConfig cfg;
  cfg.fixedDt = 1.f / 60;
  cfg.dataDir = std::string(QUENLODE_BINARY_DIR) + "/test-data/" + a_oDataName;
  return cfg;
}

class FixedStepEngineTest : public ::testing::Test {
 protected:
  explicit FixedStepEngineTest(const std::string& a_oDataName) : engine(FixedStepConfig(a_oDataName)) {}
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      engine.step(0);
      ++frame;
    }
  }

  qe::Engine engine;
  int frame = 0;  // frames stepped so far
};
