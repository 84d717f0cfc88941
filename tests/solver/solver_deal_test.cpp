// A deal as the solver sees it: the record as built deals exactly as the record does and builds
// without a word, so runs over many deals of a faulty stage report its faults once.
#include "solver/solver_deal.h"

#include <gtest/gtest.h>

#include "board/board_log.h"
#include "solver_test_support.h"

namespace {

bool SameTiles(const SolverDeal& a, const SolverDeal& b) {
  if (a.TileCount() != b.TileCount()) return false;
  for (int i = 0; i < a.TileCount(); ++i) {
    const SolverDeal::Tile &x = a.TileAt(i), &y = b.TileAt(i);
    if (x.depth != y.depth || x.cell != y.cell || x.picture != y.picture) return false;
  }
  return true;
}

TEST(SolverDeal, AsBuiltDealsAsTheRecordAndBuildsQuietly) {
  StageSaveData faulty;
  faulty.chapter = 9;
  faulty.stageLevel = 9;
  faulty.limitTileMaxTypes = 5;
  faulty.AddTileList(0, {0, 1, 2, 9, 10, 11, 11, 80});      // a cell twice and one off the grid
  faulty.AddTileList(2, {0, 1, 9, 10});                     // no layer 1
  faulty.layerInfo->push_back({"x", std::vector<int>{5}});  // no depth at all

  std::vector<std::string> logged;
  const auto capture = [&](const std::string& line) { logged.push_back(line); };
  BoardLog::SetSink(capture);
  const StageSaveData built = SolverDeal::AsBuilt(faulty);
  EXPECT_FALSE(logged.empty());  // the faults are told once, here
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    logged.clear();
    BoardLog::SetSink(capture);
    const SolverDeal fromBuilt = SolverDeal::FromRecord(built, seed);
    EXPECT_TRUE(logged.empty()) << logged.front();
    BoardLog::SetSink([](const std::string&) {});  // the faulty record's own build speaks again
    EXPECT_TRUE(SameTiles(fromBuilt, SolverDeal::FromRecord(faulty, seed))) << "seed " << seed;
  }
  BoardLog::SetSink({});
  EXPECT_EQ(SolverDeal::FromRecord(built, 1).TileCount(), 12);  // 6 + 4, and 2 more for the triples

  const StageSaveData shipped = solver_test::PackagedStage(1, 17);
  EXPECT_TRUE(SameTiles(SolverDeal::FromRecord(SolverDeal::AsBuilt(shipped), 3), SolverDeal::FromRecord(shipped, 3)));
}

TEST(SolverDeal, RefusesTilesOffTheGridOrTwiceOnASlot) {
  std::string error;
  EXPECT_EQ(SolverDeal::FromTiles({{0, 72, 0}}, &error).TileCount(), 0);
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_EQ(SolverDeal::FromTiles({{3, 5, 1}, {3, 5, 2}}, &error).TileCount(), 0);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(SolverDeal::FromTiles({{10, 5, 1}}).TileCount(), 0);
  EXPECT_EQ(SolverDeal::FromTiles({{1, 0, 1}, {0, 10, 2}}).CoveredBy(0).size(), 1u);
}

}  // namespace
