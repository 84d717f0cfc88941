#pragma once
// A headless engine in fixed steps (60 frames a second of game time) with the frame loop, a
// scene of a given name, and a data folder of the test's own; the game-wide state is fresh
// before and after each test, and the scene counts as entered through the start-up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/g_data.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/static_state.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "support/temp_dir.h"

class PlayEngineTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60;

  PlayEngineTest() : engine(Config(dir)) {
    static_state::ResetAll();
    CScheduleManager::Create();
    engine.scenes().setBuilder([](qe::Scene&, const std::string&, std::string&) { return true; });
    GData::isInitScene() = true;
  }
  ~PlayEngineTest() override { static_state::ResetAll(); }

  static qe::EngineConfig Config(const TempDir& a_oDir) {
    qe::EngineConfig config;
    config.fixedDt = kStep;
    config.dataDir = a_oDir.file("data");
    return config;
  }

  // Makes an empty scene of that name the root scene.
  void EnterScene(const std::string& a_oName) {
    std::string error;
    ASSERT_TRUE(engine.scenes().loadScene(a_oName, qe::LoadSceneMode::Single, &error)) << error;
  }
  void Steps(int a_nFrames) {
    for (int i = 0; i < a_nFrames; ++i) engine.step(0);
  }
  void StepSeconds(float a_fSeconds) { Steps(static_cast<int>(std::lround(a_fSeconds / kStep))); }

  TempDir dir;
  qe::Engine engine;
};
