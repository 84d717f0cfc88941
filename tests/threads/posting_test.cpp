// Posting to the frame loop's late phase from the main thread's callbacks and from other
// threads while those callbacks run. Each scenario runs under a watchdog: when the late phase
// holds its lock while the callbacks run, these scenarios deadlock, and the watchdog fails the
// run instead of letting it hang.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/c_schedule_manager.h"
#include "services/native/sdk_event_poster.h"
#include "services/native/sdk_worker.h"
#include "support/fixed_step_engine.h"
#include "watchdog.h"

namespace {

struct PostingTest : ::testing::Test {
  PostingTest() : engine(FixedStepConfig("threads-posting")) { loop = CScheduleManager::Create(); }
  qe::Engine engine;
  CScheduleManager* loop = nullptr;
};

void SpinUntil(const std::atomic<bool>& a_bFlag) {
  while (!a_bFlag.load()) std::this_thread::yield();
}

TEST_F(PostingTest, CallbackThatPostsRunsWhatItPostsInTheNextLatePhaseInOrder) {
  Watchdog watchdog("a callback posts");
  std::vector<std::string> order;
  loop->AddCallback("A", [&] {
    order.push_back("A");
    loop->AddCallback("B", [&] { order.push_back("B"); });
    loop->AddCallback("A", [&] { order.push_back("A again"); });  // the key of a running callback
  });
  loop->AddCallback("C", [&] {
    order.push_back("C");
    loop->AddCallback("D", [&] { order.push_back("D"); });
  });
  loop->ScheduleLateUpdate();
  EXPECT_EQ(order, (std::vector<std::string>{"A", "C"})) << "what a callback posts waits for the next phase";
  loop->ScheduleLateUpdate();
  EXPECT_EQ(order, (std::vector<std::string>{"A", "C", "B", "D"}));
  loop->ScheduleLateUpdate();
  EXPECT_EQ(order.size(), 4u);
}

TEST_F(PostingTest, CallbackThatWaitsForAnSdkThreadWhichPosts) {
  Watchdog watchdog("a callback waits for an SDK thread that posts");
  CSdkWorker worker;
  const CSdkEventPoster poster = CSdkEventPoster::OfFrameLoop();
  int replies = 0;
  loop->AddCallback("Ask", [&] {
    worker.Run([poster, &replies] { poster.Post("Reply", [&replies] { ++replies; }); });
    worker.WaitIdle();  // the job has posted when this returns
  });
  engine.step(0);
  EXPECT_EQ(replies, 0) << "posted during the phase: runs in the next one";
  engine.step(0);
  EXPECT_EQ(replies, 1);
}

TEST_F(PostingTest, BackgroundThreadPostsWhileCallbacksRun) {
  Watchdog watchdog("a thread posts while the main thread runs callbacks");
  constexpr int kPosts = 300;
  std::atomic<bool> gateRunning = false, postedDuringGate = false;
  std::vector<int> received;
  int gateRuns = 0;
  loop->AddCallback("Gate", [&] {
    ++gateRuns;
    gateRunning = true;
    SpinUntil(postedDuringGate);  // the other thread posts while this callback runs
  });
  std::thread producer([&] {
    SpinUntil(gateRunning);
    loop->AddCallback("Gate", [&] { ++gateRuns; });  // a running key: refused
    for (int i = 0; i < kPosts; ++i) {
      loop->AddCallback("Post" + std::to_string(i), [&received, i] { received.push_back(i); });
      if (i == 0) postedDuringGate = true;
    }
  });
  for (int frame = 0; frame < 100000 && received.size() < size_t(kPosts); ++frame) {
    loop->ScheduleLateUpdate();
    if (frame > 0) std::this_thread::yield();
  }
  producer.join();
  loop->ScheduleLateUpdate();
  EXPECT_EQ(gateRuns, 1);
  ASSERT_EQ(received.size(), size_t(kPosts));
  for (int i = 0; i < kPosts; ++i) ASSERT_EQ(received[i], i) << "posts run once each, in the order posted";
}

TEST_F(PostingTest, CallbackThatJoinsAThreadWhichPostsAndRemoves) {
  Watchdog watchdog("a callback joins a thread that posts and removes");
  int late = 0, removed = 0;
  loop->AddCallback("Removed", [&] { ++removed; });
  loop->AddCallback("Joiner", [&] {
    std::thread([&] {
      loop->AddCallback("Late", [&] { ++late; });
      // The key is running in this phase, so the remove is queued for the next one.
      loop->RemoveCallback("Removed");
    }).join();
  });
  loop->ScheduleLateUpdate();
  EXPECT_EQ(removed, 1);
  loop->AddCallback("Removed", [&] { ++removed; });  // between phases: the queued remove drops it
  loop->ScheduleLateUpdate();
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(late, 1);
}

}  // namespace
