// An SDK's own thread posting to the frame loop while the frame loop goes: what it posts from
// then on is dropped at once, and nothing posted before is kept alive by the closed lists.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "framework/core/c_schedule_manager.h"
#include "services/native/sdk_event_poster.h"
#include "services/native/sdk_worker.h"
#include "support/fixed_step_engine.h"
#include "watchdog.h"

namespace {

TEST(SdkThreads, PostsWhileTheFrameLoopGoesAreDroppedAndFreed) {
  Watchdog watchdog("an SDK thread posts while the frame loop goes");
  std::optional<qe::Engine> engine(std::in_place, FixedStepConfig("threads-sdk"));
  CScheduleManager::Create();
  const CSdkEventPoster poster = CSdkEventPoster::OfFrameLoop();
  auto worker = std::make_unique<CSdkWorker>();
  // Every posted action holds the token, so its use count tells how many are still kept.
  auto token = std::make_shared<int>(0);
  std::atomic<bool> stop = false, posting = false;
  int ran = 0;
  worker->Run([&poster, &stop, &posting, &ran, token] {
    while (!stop) {
      poster.Post("SdkEvent", [&ran, token] { ++ran; });
      posting = true;
      std::this_thread::yield();
    }
  });
  while (!posting) std::this_thread::yield();
  for (int i = 0; i < 3; ++i) engine->step(0);
  EXPECT_GT(ran, 0);
  engine.reset();  // closes the lists while the SDK thread keeps posting
  stop = true;
  worker.reset();  // joined: its job, and the token it held, are gone
  EXPECT_EQ(token.use_count(), 1) << "the closed lists still hold posted actions";
  EXPECT_TRUE(poster.IsValid());
}

}  // namespace
