#pragma once
// A real engine in fixed steps with the frame loop, a data folder of its own per test, and every
// process-wide service setting and hook back at its default.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/c_schedule_manager.h"
#include "framework/core/static_state.h"
#include "platform/engine.h"
#include "services/ads/c_ads_func.h"
#include "services/ads/c_house_ads_sdk.h"
#include "services/analytics/analytics_identity.h"
#include "services/analytics/c_facebook_manager.h"
#include "services/native/c_desktop_native_layer.h"
#include "services/native/service_log.h"
#include "services/native/service_settings.h"
#include "support/test_folder.h"

// A fresh, empty folder named after the running test.
struct TestDataDir {
  TestDataDir() {
    path = (TestProcessFolder() / "services" / RunningTestName(".")).string();
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TestDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

struct ServicesTest : ::testing::Test {
  ServicesTest() : engine(Config(dataDir.path)) {
    static_state::ResetAll();
    // The services' log lines are kept for the test to read rather than printed.
    CServiceLog::SetSink([this](EServiceLogLevel, const std::string& a_oLine) { logLines.push_back(a_oLine); });
    CScheduleManager::Create();
  }
  ~ServicesTest() override {
    // The log sink stays outside the game-wide state: the services' threads write through it
    // under its own lock. This one refers to the test, so it goes with it.
    CServiceLog::SetSink(nullptr);
    static_state::ResetAll();
  }

  static qe::EngineConfig Config(const std::string& a_oDataDir) {
    qe::EngineConfig c;
    c.fixedDt = 1.0f / 60;
    c.dataDir = a_oDataDir;
    return c;
  }
  void Frames(int a_nCount = 1) {
    for (int i = 0; i < a_nCount; ++i) engine.step(0);
  }
  // Frames until the condition holds, for outcomes that come from another thread: between frames
  // the other thread gets a moment. Never more than a_nCap frames.
  bool FramesUntil(const std::function<bool()>& a_oCondition, int a_nCap = 600) {
    for (int i = 0; i < a_nCap && !a_oCondition(); ++i) {
      engine.step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return a_oCondition();
  }
  std::string DataPath(const std::string& a_oFile) const { return dataDir.path + "/" + a_oFile; }

  std::vector<std::string> logLines;
  TestDataDir dataDir;  // before the engine, which creates its data folder
  qe::Engine engine;
};
