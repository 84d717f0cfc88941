#pragma once
// A test fixture around a real engine in fixed steps (FixedStepConfig, support/test_engine.h).
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "support/test_engine.h"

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
