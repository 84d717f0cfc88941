/*
 * Builds an engine with default settings and runs one step; finishing is the check.
 */
#include <gtest/gtest.h>
#include "platform/engine.h"
TEST(Smoke, EngineSteps) {
  qe::Engine e;
  e.step(0.016f);
}
