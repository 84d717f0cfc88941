/*
 * Drives the engine's timer manager frame by frame and checks when callbacks run, how often, and
 * what ends them. The fixture supplies a live owner component, and the tests register timers on
 * it, advance with steps and compare counts or frame numbers. Several tests lengthen the fixed
 * step to 0.3 s so that one tick owes a 0.1 s timer three calls, which exposes how catch-up reacts
 * to removal, deactivation and the repeat limit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/timer.h"
#include "platform/engine.h"
#include "support/fixed_step_engine.h"

namespace {

using qe::TimerId;

class Owner : public qe::Component {};

class TimerTest : public FixedStepEngineTest {
 protected:
  TimerTest() : FixedStepEngineTest("anim") {}

  // These initializers use the engine of the base class, and owner needs obj, so their order
  // matters.
  qe::TimerManager& timers = engine.timers();
  qe::GameObject* obj = engine.createObject("owner");
  Owner* owner = obj->addComponent<Owner>();
};

TEST_F(TimerTest, FiresEveryIntervalExactlyTheRepeatCount) {
  struct Case {
    float interval;
    unsigned repeat;
    std::vector<int> frames;  // frames on which it fires
  };
  const Case cases[] = {
      {0.5f, 3, {30, 60, 90}},
      {0.25f, 1, {15}},
      {0.f, 4, {1, 2, 3, 4}},  // no interval: once a frame
      {0.01f, 3, {1, 2, 2}},   // shorter than a frame: the second frame catches up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.interval << " x" << c.repeat);
    std::vector<int> fired;
    const int begin = frame;
    // The callback runs before frame is advanced, so adding 1 numbers the first step after begin
    // as 1.
    TimerId id = timers.addTimer(owner, c.interval, c.repeat, [&] { fired.push_back(frame + 1 - begin); });
    ASSERT_NE(id, 0u);
    steps(150);
    EXPECT_EQ(fired, c.frames);
    EXPECT_FALSE(timers.isActive(id));
  }
  EXPECT_EQ(timers.count(), 0u);
}

TEST_F(TimerTest, ALongFrameFiresEveryDueIntervalButNoMoreThanTheRepeatsLeft) {
  engine.time().setFixedStep(0.3f);
  int calls = 0;
  timers.addTimer(owner, 0.1f, 5, [&] { ++calls; });
  steps(1);
  EXPECT_EQ(calls, 3);
  // Three more intervals are due, but only two of the five repeats are left.
  steps(1);
  EXPECT_EQ(calls, 5);
  steps(3);
  EXPECT_EQ(calls, 5);
}

TEST_F(TimerTest, RealtimeTimerRunsWithTheTimeScaleAtZero) {
  int scaled = 0, real = 0;
  timers.addTimer(owner, 0.1f, 3, [&] { ++scaled; });
  timers.addRealtimeTimer(owner, 0.1f, 3, [&] { ++real; });
  engine.time().setTimeScale(0);
  steps(60);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 3);
}

TEST_F(TimerTest, RepeatTimerRunsUntilRemoved) {
  int calls = 0;
  TimerId id = timers.addRepeatTimer(owner, 0.5f, [&] { ++calls; });
  // 600 frames are 10 s, which gives 20 intervals of 0.5 s.
  steps(600);
  EXPECT_EQ(calls, 20);
  EXPECT_TRUE(timers.removeTimer(id));
  EXPECT_FALSE(timers.removeTimer(id));
  steps(60);
  EXPECT_EQ(calls, 20);
}

TEST_F(TimerTest, RemovalByKeyFromInsideItsOwnCallbackStopsIt) {
  engine.time().setFixedStep(0.3f);  // three intervals due in the first tick
  // The key is the address, not the value, so a static gives it a stable identity.
  static const int kKey = 0;
  int calls = 0, laterCalls = 0;
  timers.addRepeatTimer(
      owner, 0.1f,
      [&] {
        ++calls;
        // The count includes the timer whose callback is running.
        EXPECT_EQ(timers.removeTimers(&kKey), 2);
      },
      &kKey);
  timers.addTimer(
      owner, 0.1f, 10, [&] { ++laterCalls; }, &kKey);  // same key, later in the tick
  steps(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(laterCalls, 0);
  EXPECT_EQ(timers.count(), 0u);
}

TEST_F(TimerTest, KeysAndOwnersOnlyRemoveTheirOwnTimers) {
  // Both hold 0, so only their addresses tell the keys apart.
  static const int kMine = 0, kOther = 0;
  auto* second = engine.createObject("second")->addComponent<Owner>();
  int calls = 0;
  timers.addTimer(
      owner, 0.1f, 1, [&] { ++calls; }, &kMine);
  timers.addTimer(
      owner, 0.1f, 1, [&] { ++calls; }, &kOther);
  timers.addTimer(second, 0.1f, 1, [&] { ++calls; });
  EXPECT_EQ(timers.removeTimers(&kMine), 1);
  // The timer of second has no key, yet a null key does not match it.
  EXPECT_EQ(timers.removeTimers(nullptr), 0);
  EXPECT_EQ(timers.removeTimersOf(second), 1);
  steps(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, TimerIsDroppedWhenItsOwnerIsDeactivatedOrDestroyed) {
  qe::GameObject* parent = engine.createObject("parent");
  auto* child = engine.createObject("child", parent)->addComponent<Owner>();
  auto* doomed = engine.createObject("doomed")->addComponent<Owner>();
  int calls = 0;
  TimerId deactivated = timers.addRepeatTimer(child, 0.1f, [&] { ++calls; });
  TimerId destroyed = timers.addRepeatTimer(doomed, 0.1f, [&] { ++calls; });
  TimerId componentOnly = timers.addRepeatTimer(owner, 0.1f, [&] { ++calls; });
  steps(6);
  // Six frames are 0.1 s, so each of the three timers has fired once.
  EXPECT_EQ(calls, 3);
  parent->setActive(false);
  engine.destroy(doomed->gameObject());
  engine.destroy(owner);  // the component alone, its object stays
  // The timers are checked only after a tick, so the test does not demand that they vanish at
  // once.
  steps(1);
  EXPECT_FALSE(timers.isActive(deactivated));
  EXPECT_FALSE(timers.isActive(destroyed));
  EXPECT_FALSE(timers.isActive(componentOnly));
  parent->setActive(true);  // coming back does not revive it
  steps(60);
  EXPECT_EQ(calls, 3);
}

TEST_F(TimerTest, ACallbackThatDeactivatesItsOwnerEndsTheCatchUp) {
  engine.time().setFixedStep(0.3f);
  int calls = 0;
  timers.addRepeatTimer(owner, 0.1f, [&] {
    ++calls;
    obj->setActive(false);
  });
  steps(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, TimersAddedDuringATickStartWithTheNextOne) {
  std::vector<int> fired;
  timers.addTimer(owner, 0, 1, [&] {
    fired.push_back(frame + 1);
    // The minus sign marks the inner timer: -2 means it waited for frame 2 although its interval
    // is zero.
    timers.addTimer(owner, 0, 1, [&] { fired.push_back(-(frame + 1)); });
  });
  steps(3);
  EXPECT_EQ(fired, (std::vector<int>{1, -2}));
}

TEST_F(TimerTest, RefusesTimersThatCouldNeverRunOrBeOwned) {
  EXPECT_EQ(timers.addTimer(nullptr, 0.1f, 1, [] {}), 0u);
  // A repeat count of zero is refused with id 0; it does not mean endless.
  EXPECT_EQ(timers.addTimer(owner, 0.1f, 0, [] {}), 0u);
  EXPECT_EQ(timers.addRepeatTimer(owner, 0.1f, nullptr), 0u);
  EXPECT_EQ(timers.count(), 0u);
}

TEST_F(TimerTest, ClearFromInsideACallbackIsSafe) {
  int calls = 0;
  timers.addRepeatTimer(owner, 0, [&] {
    ++calls;
    timers.clear();
  });
  // Also due in the tick that clears, so a second call would show the walk went on after clear.
  timers.addRepeatTimer(owner, 0, [&] { ++calls; });
  steps(3);
  EXPECT_EQ(calls, 1);
}

}  // namespace
