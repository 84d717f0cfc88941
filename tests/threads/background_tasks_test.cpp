// The background threads of Func::WaitAsyncTask belong to the frame loop: their continuations
// run on the main thread, and no thread outlives the frame loop. When the application quits,
// the tasks are asked to stop and waited for, and their continuations are dropped.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/c_background_tasks.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/func.h"
#include "framework/core/locks.h"
#include "support/fixed_step_engine.h"
#include "watchdog.h"

namespace {

using namespace std::chrono_literals;

struct BackgroundTasksTest : ::testing::Test {
  BackgroundTasksTest() {
    engine.emplace(FixedStepConfig("threads-background"));
    loop = CScheduleManager::Create();
  }
  // Steps frames until a_oDone holds (the watchdog of the test bounds the wait).
  template <class Done>
  void FramesUntil(Done a_oDone) {
    while (!a_oDone()) {
      engine->step(0);
      std::this_thread::sleep_for(1ms);
    }
  }
  std::optional<qe::Engine> engine;
  CScheduleManager* loop = nullptr;
};

TEST_F(BackgroundTasksTest, EachContinuationRunsOnceOnTheMainThreadUnderAKeyOfItsOwn) {
  Watchdog watchdog("background tasks continue on the main thread");
  constexpr int kTasks = 12;
  const auto mainThread = std::this_thread::get_id();
  std::atomic<int> started = 0;
  std::vector<int> continued;
  bool allOnMain = true;
  for (int i = 0; i < kTasks; ++i)
    Func::WaitAsyncTask([&started] { ++started; },
                        [&, i] {
                          continued.push_back(i);
                          allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                        });
  // Every task posts before any continuation runs, so the keys can be read from the pending list.
  auto lists = loop->SharedCallbackLists();
  std::vector<std::string> keys;
  while (keys.size() < size_t(kTasks)) {
    std::this_thread::sleep_for(1ms);
    std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE);
    keys.clear();
    for (const auto& [key, action] : lists->m_oAddCallbackInfoList) keys.push_back(key);
  }
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "a key reused by two tasks";
  for (const std::string& key : keys) EXPECT_TRUE(std::regex_match(key, std::regex("AsyncTaskCallback_[0-9]+"))) << key;
  FramesUntil([&] { return continued.size() == size_t(kTasks); });
  engine->step(0);
  EXPECT_EQ(continued.size(), size_t(kTasks)) << "each continuation runs exactly once";
  EXPECT_EQ(std::set<int>(continued.begin(), continued.end()).size(), size_t(kTasks));
  EXPECT_TRUE(allOnMain);
}

TEST_F(BackgroundTasksTest, NoTaskThreadOutlivesTheFrameLoopAndItsContinuationIsDropped) {
  Watchdog watchdog("the frame loop goes while a task sleeps");
  // Shared, so that a thread left running (the fault this guards against) touches nothing freed.
  auto finished = std::make_shared<std::atomic<bool>>(false);
  auto continued = std::make_shared<std::atomic<bool>>(false);
  Func::WaitAsyncTask(
      [finished] {
        std::this_thread::sleep_for(200ms);
        *finished = true;
      },
      [continued] { *continued = true; });
  engine.reset();  // the frame loop goes with the engine's objects
  EXPECT_TRUE(*finished) << "the task's thread was still running after the frame loop had gone";
  EXPECT_FALSE(*continued);
}

TEST_F(BackgroundTasksTest, QuitStopsTheTasksWaitsForThemAndRefusesNewOnes) {
  Watchdog watchdog("quit while a task runs until asked to stop");
  auto sawStop = std::make_shared<std::atomic<bool>>(false);
  auto continued = std::make_shared<std::atomic<bool>>(false);
  auto running = std::make_shared<std::atomic<bool>>(false);
  Func::WaitAsyncTask(
      [sawStop, running](std::stop_token a_oStop) {
        *running = true;
        while (!a_oStop.stop_requested()) std::this_thread::sleep_for(1ms);
        *sawStop = true;
      },
      [continued] { *continued = true; });
  while (!*running) std::this_thread::sleep_for(1ms);
  engine->quit();
  EXPECT_TRUE(*sawStop);
  EXPECT_EQ(loop->BackgroundTasks().ThreadCount(), 0u);
  for (int i = 0; i < 5; ++i) engine->step(0);
  EXPECT_FALSE(*continued) << "a task that ends at shutdown does not continue";

  bool ranLate = false;
  Func::WaitAsyncTask([&] { ranLate = true; }, [&] { ranLate = true; });
  EXPECT_EQ(loop->BackgroundTasks().ThreadCount(), 0u);
  engine->step(0);
  EXPECT_FALSE(ranLate) << "no task starts after shutdown";
}

TEST(BackgroundTasks, ATaskThatThrowsStillFinishesAndShutdownWaitsForSlowOnes) {
  Watchdog watchdog("a throwing task and a slow one");
  CBackgroundTasks tasks;
  std::atomic<int> finishes = 0;
  std::atomic<bool> slowDone = false;
  ASSERT_TRUE(
      tasks.Start([](std::stop_token) { throw std::runtime_error("task failed"); }, [&](uint64_t) { ++finishes; }));
  while (finishes == 0) std::this_thread::sleep_for(1ms);
  // A task that ignores its stop token is waited for all the same; its finish is dropped.
  ASSERT_TRUE(tasks.Start(
      [&](std::stop_token) {
        std::this_thread::sleep_for(100ms);
        slowDone = true;
      },
      [&](uint64_t) { ++finishes; }));
  tasks.Shutdown();
  EXPECT_TRUE(slowDone);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(tasks.ThreadCount(), 0u);
  EXPECT_FALSE(tasks.Start([](std::stop_token) {}, nullptr));
}

}  // namespace
