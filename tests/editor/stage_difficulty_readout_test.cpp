// The difficulty read-out on an object built in code, with the frame loop's background threads:
// the count at once and the verdict later, a stale answer dropped, and a read-out destroyed while
// its analysis runs. Built into the threading tests too, so ThreadSanitizer sees these paths.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "editor/stage_difficulty.h"
#include "editor/stage_difficulty_readout.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/locks.h"
#include "platform/ui/graphic.h"
#include "support/fixed_step_engine.h"
#include "threads/watchdog.h"

namespace {

using namespace std::chrono_literals;

StageSaveData Flat(int tiles) {
  StageSaveData record;
  std::vector<int> cells;
  for (int cell = 1; cell <= tiles; ++cell) cells.push_back(cell);
  record.AddTileList(0, cells);
  return record;
}

// Few deals keep the scenarios short, also under ThreadSanitizer.
DifficultyOptions Small() {
  DifficultyOptions options;
  options.greedyDeals = 20;
  options.solveDeals = 4;
  return options;
}

// So many deals that an analysis ends only when it is asked to stop.
DifficultyOptions Endless() {
  DifficultyOptions options;
  options.greedyDeals = 1'000'000'000;
  return options;
}

struct DifficultyReadoutTest : ::testing::Test {
  DifficultyReadoutTest() {
    engine.emplace(FixedStepConfig("editor-difficulty-readout"));
    loop = CScheduleManager::Create();
    object = engine->createObject("Difficulty");
    label = engine->createObject("ReadoutTxt", object)->addComponent<qe::Text>();
    readout = object->addComponent<StageDifficultyReadout>();
    readout->options = Small();
  }

  // Continuations posted by finished tasks and not yet run.
  size_t Posted() const {
    auto lists = loop->SharedCallbackLists();
    std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE);
    return lists->m_oAddCallbackInfoList.size();
  }
  // Waits, without running a frame, until `count` tasks have posted their continuations; then
  // runs frames until every one has run.
  void DeliverWhenPosted(size_t count) {
    while (Posted() < count) std::this_thread::sleep_for(1ms);
    for (int i = 0; i < 3; ++i) engine->step(0);
    EXPECT_EQ(Posted(), 0u);
  }
  std::string Expected(const StageSaveData& record, const DifficultyOptions& options) {
    return StageDifficulty::Text(StageDifficulty::Analyse(record, {}, options));
  }

  std::optional<qe::Engine> engine;
  CScheduleManager* loop = nullptr;
  qe::GameObject* object = nullptr;
  qe::Text* label = nullptr;
  StageDifficultyReadout* readout = nullptr;
};

TEST_F(DifficultyReadoutTest, ShowsTheCountAtOnceAndTheVerdictFromTheBackground) {
  Watchdog watchdog("one analysis on a background thread");
  ASSERT_EQ(readout->readoutText.get(), label) << "the read-out finds its \"ReadoutTxt\"";
  const StageSaveData record = Flat(24);
  readout->Request(record);
  EXPECT_EQ(label->text, "Tiles 24 (multiple of 3)\nchecking...");
  DeliverWhenPosted(1);
  EXPECT_EQ(label->text, Expected(record, Small()));

  // A count that is no multiple of three is the whole answer: no task is started for it.
  const size_t threads = loop->BackgroundTasks().ThreadCount();
  readout->Request(Flat(7));
  EXPECT_EQ(label->text, "Tiles 7 (needs 2 more)");
  EXPECT_EQ(loop->BackgroundTasks().ThreadCount(), threads);
}

TEST_F(DifficultyReadoutTest, ANewerRequestStopsTheOlderAndOnlyItsOwnAnswerShows) {
  Watchdog watchdog("a stale analysis stopped by a newer request");
  // The first analysis could run for hours: it ends only because the second request stops it.
  readout->options = Endless();
  readout->Request(Flat(24));
  readout->options = Small();
  const StageSaveData second = Flat(27);
  readout->Request(second);
  DeliverWhenPosted(2);
  EXPECT_EQ(label->text, Expected(second, Small()));

  // The stale answer also loses when it is the last to arrive: here the newer request needs no
  // analysis at all, so the older one's answer is the only one that comes.
  readout->options = Endless();
  readout->Request(Flat(24));
  readout->Request(Flat(8));
  DeliverWhenPosted(1);
  EXPECT_EQ(label->text, "Tiles 8 (needs 1 more)");
}

TEST_F(DifficultyReadoutTest, ADestroyedReadoutStopsItsAnalysisAndIgnoresTheAnswer) {
  Watchdog watchdog("the read-out destroyed while its analysis runs");
  readout->options = Endless();
  readout->Request(Flat(24));
  // The frame loop never waits for the analysis.
  for (int i = 0; i < 5; ++i) engine->step(0);
  EXPECT_EQ(label->text, "Tiles 24 (multiple of 3)\nchecking...");
  engine->destroy(object);
  engine->step(0);  // the object and the read-out are freed at the end of the frame
  // The analysis stops and its continuation runs with the read-out gone (ASan and TSan watch it).
  DeliverWhenPosted(1);
}

TEST_F(DifficultyReadoutTest, QuittingTheGameStopsARunningAnalysis) {
  Watchdog watchdog("quit while an analysis runs");
  readout->options = Endless();
  readout->Request(Flat(24));
  engine->quit();  // waits for every background thread, so it returns only once the analysis stopped
  EXPECT_EQ(loop->BackgroundTasks().ThreadCount(), 0u);
  for (int i = 0; i < 3; ++i) engine->step(0);
  EXPECT_EQ(label->text, "Tiles 24 (multiple of 3)\nchecking...") << "a continuation after quit is dropped";
}

}  // namespace
