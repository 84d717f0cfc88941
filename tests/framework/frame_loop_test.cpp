// The frame loop: registration batching, the clamped step, keyed late callbacks from other
// threads, and the timing utilities dropped with their owner.
#include <gtest/gtest.h>

#include <thread>

#include "framework/core/c_schedule_manager.h"
#include "framework/core/func.h"
#include "platform/core/engine_log.h"
#include "platform/engine.h"
#include "support/fixed_step_engine.h"

namespace {

// Drives the schedule manager on a fixed-step engine and checks what reaches a component or
// callback, and when. Counter is the probe: the loop hands its OnUpdate the step, and the tests
// read back how often and with what value it was called. Many tests go through frame(), which
// steps the whole engine; the clamp and throwing-callback tests call the manager's own phases
// directly, to choose the step or to see that nothing is thrown out of them.
struct Counter : CComponent {
  int updates = 0;
  float lastStep = -1;
  void OnUpdate(float a_fDeltaTime) override {
    ++updates;
    lastStep = a_fDeltaTime;
  }
};

struct FrameLoopTest : ::testing::Test {
  // The engine is a member initializer, so it exists before Create() puts the manager on an object
  // in that engine's persistent scene.
  FrameLoopTest() : engine(FixedStepConfig("frame-loop")) { loop = CScheduleManager::Create(); }
  Counter* counter(const char* name = "C") { return engine.createObject(name)->addComponent<Counter>(); }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.step(0);
  }
  qe::Engine engine;
  CScheduleManager* loop = nullptr;
};

TEST_F(FrameLoopTest, SingletonLivesOnItsOwnPersistentObject) {
  EXPECT_EQ(CScheduleManager::Instance(), loop);
  EXPECT_EQ(loop->gameObject()->name(), "CScheduleManager");
  EXPECT_EQ(loop->gameObject()->scene(), engine.scenes().persistentScene());
}

TEST_F(FrameLoopTest, RegistrationTakesEffectAtTheNextFrameAndDuplicatesAreDropped) {
  Counter* c = counter();
  loop->AddComponent(c);
  loop->AddComponent(c);  // pending twice: the merge keeps one
  frame();
  EXPECT_EQ(c->updates, 1);
  EXPECT_EQ(loop->RegisteredCount(), 1u);
  loop->RemoveComponent(c);
  EXPECT_EQ(c->updates, 1);
  // No update may arrive in the frame after the removal; by its end the count is zero and the
  // callback empty.
  frame();
  EXPECT_EQ(c->updates, 1);
  EXPECT_EQ(loop->RegisteredCount(), 0u);
  EXPECT_FALSE(c->ScheduleCallback);
}

TEST_F(FrameLoopTest, InactiveObjectsStayRegisteredButAreNotCalled) {
  Counter* c = counter();
  loop->AddComponent(c);
  frame();
  c->gameObject()->setActive(false);
  frame(2);
  EXPECT_EQ(c->updates, 1);
  // Nothing registers the component again, so the second update shows that its registration
  // outlived the inactive frames.
  c->gameObject()->setActive(true);
  frame();
  EXPECT_EQ(c->updates, 2);
}

TEST_F(FrameLoopTest, DestroyedComponentLeavesByItself) {
  Counter* c = counter();
  loop->AddComponent(c);
  frame();
  // There is no RemoveComponent here: the destruction alone must bring the count to zero within
  // two frames.
  engine.destroy(c->gameObject());
  frame(2);
  EXPECT_EQ(loop->RegisteredCount(), 0u);
}

TEST_F(FrameLoopTest, StepIsClampedToTwoTargetFrames) {
  Counter* c = counter();
  loop->AddComponent(c);
  // At a target rate of 60 the limit is 2/60, so a scaled step of 0.5 becomes 1/30 while the
  // unscaled one stays 0.5. The 0.01 passed further down is under the limit and goes through
  // unchanged.
  loop->ScheduleUpdate(0.5f, 0.5f, 60);
  EXPECT_FLOAT_EQ(loop->DeltaTime(), 1.0f / 30);
  EXPECT_FLOAT_EQ(loop->UnscaleDeltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(c->lastStep, 1.0f / 30);
  loop->ScheduleUpdate(0.01f, 0.02f, 60);
  EXPECT_FLOAT_EQ(loop->DeltaTime(), 0.01f);
}

TEST_F(FrameLoopTest, WithNoComponentsTheStepIsNeverUpdated) {
  loop->ScheduleUpdate(0.25f, 0.25f, 60);
  // A step of 0.25 would have been clamped to 1/30; with nothing registered even that is not
  // stored.
  EXPECT_FLOAT_EQ(loop->DeltaTime(), 0);
}

TEST_F(FrameLoopTest, SameKeyFromAnotherThreadBetweenFramesRunsTwice) {
  int a = 0, b = 0;
  std::thread t([&] {
    loop->AddCallback("Ads", [&] { ++a; });
    loop->AddCallback("Ads", [&] { ++b; });
  });
  // Joining first puts both posts before the next late phase, and lets the counters be read
  // without a lock.
  t.join();
  frame();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  frame();
  EXPECT_EQ(a, 1) << "every callback runs exactly once";
}

TEST_F(FrameLoopTest, SameKeyAddedFromInsideTheLatePhaseIsDropped) {
  int inner = 0, other = 0;
  loop->AddCallback("Key", [&] {
    loop->AddCallback("Key", [&] { ++inner; });
    loop->AddCallback("Other", [&] { ++other; });
  });
  // The second frame gives both inner posts a late phase to run in, so a zero for the repeated key
  // means it was dropped, not merely late.
  frame(2);
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(other, 1) << "a new key added from a callback runs in the next late phase";
}

TEST_F(FrameLoopTest, AThrowingCallbackIsDroppedAndTheRestRunInTheSameLatePhase) {
  int after = 0;
  engine_log::SetEcho(false);
  loop->AddCallback("Bad", [] { throw std::runtime_error("boom"); });
  loop->AddCallback("Good", [&] { ++after; });
  EXPECT_NO_THROW(loop->ScheduleLateUpdate());
  EXPECT_EQ(after, 1);
  loop->ScheduleLateUpdate();
  EXPECT_EQ(after, 1) << "each runs once";
  engine_log::SetEcho(true);
  // The lock was released: another thread can post.
  std::thread([&] { loop->AddCallback("X", [] {}); }).join();
}

TEST_F(FrameLoopTest, LateCallFuncRunsAfterDelayOrNotAtAllWhenOwnerGoes) {
  Counter* c = counter();
  int scaled = 0, real = 0, endOfFrame = 0;
  Func::LateCallFunc(c, [&](CComponent*) { ++endOfFrame; });
  Func::LateCallFunc(c, 0.5f, [&](CComponent*) { ++scaled; });
  Func::LateCallFunc(
      c, 0.5f, [&](CComponent*) { ++real; }, true);
  frame();
  EXPECT_EQ(endOfFrame, 1);
  // From here the scaled delay stands still, and within the 40 frames only the realtime one
  // reaches its 0.5 seconds.
  engine.time().setTimeScale(0);
  frame(40);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);

  Counter* gone = counter("Gone");
  int never = 0;
  Func::LateCallFunc(
      gone, 0.1f, [&](CComponent*) { ++never; }, true);
  // Deactivating the owner is enough to drop its pending call. The 41 frames above covered 0.5
  // seconds, so the 20 below are well past this 0.1 second delay.
  gone->gameObject()->setActive(false);
  frame(20);
  EXPECT_EQ(never, 0);
}

TEST_F(FrameLoopTest, TimersForwardToTheTimerServiceAndRemoveById) {
  Counter* c = counter();
  int scaled = 0, real = 0, repeat = 0;
  loop->AddTimer(c, 0.1f, 3, [&] { ++scaled; });
  loop->AddRealtimeTimer(c, 0.1f, 2, [&] { ++real; });
  const qe::TimerId id = loop->AddRepeatTimer(c, 0.1f, [&] { ++repeat; });
  // The counted timers stop by themselves after 3 and 2 calls, well inside these frames; the
  // repeating one goes on until its id is removed.
  frame(60);
  EXPECT_EQ(scaled, 3);
  EXPECT_EQ(real, 2);
  EXPECT_GE(repeat, 9);
  loop->RemoveTimer(id);
  const int before = repeat;
  frame(30);
  EXPECT_EQ(repeat, before);
}

TEST_F(FrameLoopTest, WaitAsyncTaskContinuesOnTheMainThread) {
  const auto main = std::this_thread::get_id();
  std::thread::id ranOn;
  bool done = false;
  Func::WaitAsyncTask([] {},
                      [&] {
                        ranOn = std::this_thread::get_id();
                        done = true;
                      });
  // The task ends in its own time, so frames are stepped until the continuation has run. The bound
  // of 500 turns a lost continuation into a failed assertion instead of a hang.
  for (int i = 0; i < 500 && !done; ++i) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(ranOn, main);
}

TEST_F(FrameLoopTest, WaitAsyncOperationReportsProgressThenDone) {
  engine.scenes().setBuilder([](qe::Scene&, const std::string&, std::string&) { return true; });
  Counter* c = counter();
  engine.dontDestroyOnLoad(c->gameObject());
  auto op = engine.scenes().loadSceneAsync("Next", qe::LoadSceneMode::Additive);
  std::vector<bool> calls;
  Func::WaitAsyncOperation(c, op, [&](const auto&, bool a_bIsDone) { calls.push_back(a_bIsDone); });
  frame(60);
  // At least two calls, exactly one of them true and that one last: progress was reported before
  // completion.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_TRUE(calls.back());
  EXPECT_EQ(std::count(calls.begin(), calls.end(), true), 1);
}

}  // namespace
