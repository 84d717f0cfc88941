// A window whose last frame drew nothing waits for input instead of sleeping out its frame; a
// late callback posted from another thread must end that wait, so the posted work runs in the
// very next frame. Under ctest the window is on SDL's offscreen video driver.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "framework/core/c_schedule_manager.h"
#include "platform/engine.h"
#include "platform/sdl/window.h"
#include "watchdog.h"

namespace {

// Far longer than any frame: a wait that lasts this long was not woken.
constexpr int kNeverMs = 10000;

struct IdleWakeTest : ::testing::Test {
  IdleWakeTest() {
    std::string error;
    window = qe::sdl::Window::open(engine, error);
    EXPECT_TRUE(window) << error;
    loop = CScheduleManager::Create();
    // The window's own first events (shown, exposed) are taken, so the queue starts empty.
    if (window) window->pumpEvents(engine);
  }
  ~IdleWakeTest() override { window.reset(); }

  qe::Engine engine{qe::EngineConfig{.headless = false}};
  std::unique_ptr<qe::sdl::Window> window;
  CScheduleManager* loop = nullptr;
};

TEST_F(IdleWakeTest, ALateCallbackPostedFromAnotherThreadEndsTheWaitAndRunsInTheNextFrame) {
  ASSERT_TRUE(window);
  Watchdog watchdog("an idle wait for a posted callback");
  EXPECT_FALSE(window->waitForEvent(0)) << "nothing is queued yet";
  std::atomic<bool> ran{false};
  std::thread poster([&] { loop->AddCallback("late", [&] { ran = true; }); });
  EXPECT_TRUE(window->waitForEvent(kNeverMs)) << "the post did not wake the waiting loop";
  poster.join();
  ASSERT_TRUE(window->pumpEvents(engine));
  engine.step(1.f / 60);
  EXPECT_TRUE(ran);
  // The wake is an event like any other: once pumped, the queue is empty again.
  EXPECT_FALSE(window->waitForEvent(0));
}

TEST_F(IdleWakeTest, APostAfterTheWindowIsGoneWakesNothingAndIsKept) {
  window.reset();
  std::atomic<bool> ran{false};
  std::thread poster([&] { loop->AddCallback("late", [&] { ran = true; }); });
  poster.join();
  engine.step(1.f / 60);
  EXPECT_TRUE(ran);
}

}  // namespace
