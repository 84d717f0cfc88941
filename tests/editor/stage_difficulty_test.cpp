// The editor's difficulty analysis on small hand-made records: the count the test play meets,
// the verdicts of an easy, a mixed and an unwinnable stage, the words' thresholds, and a stop
// flag that ends it.
#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

#include "editor/stage_difficulty.h"
#include "solver/deal_solver.h"
#include "solver/simulator.h"
#include "solver/solver_random.h"
#include "solver/solver_test_support.h"

namespace {

// The same cells on the layers 0 .. height - 1: towers, when the cells lie apart.
StageSaveData Towers(const std::vector<int>& cells, int height) {
  StageSaveData record;
  for (int depth = 0; depth < height; ++depth) record.AddTileList(depth, cells);
  return record;
}

StageSaveData Flat(int tiles) {
  std::vector<int> cells;
  for (int cell = 1; cell <= tiles; ++cell) cells.push_back(cell);
  return Towers(cells, 1);
}

int CountOf(const StageSaveData& record) { return StageDifficulty::TileCount(StageDifficulty::AsPlayed(record)); }

TEST(StageDifficulty, CountsTheTilesTheTestPlayMeets) {
  StageSaveData cleared = Flat(6);
  cleared.AddTileList(1, {});  // a layer the clear button wiped
  StageSaveData faulty = Flat(3);
  faulty.AddTileList(1, {5, 5, 72, -1, 6});  // a cell twice and two off the grid
  StageSaveData nullLayer = Flat(3);
  nullLayer.AddEmptyLayer(1);
  StageSaveData cellZeroOnly = Flat(3);
  cellZeroOnly.AddTileList(1, {0});
  struct Case {
    const char* name;
    StageSaveData record;
    int tiles;
  };
  const Case cases[] = {
      {"empty record", StageSaveData{}, 0},
      {"null layer map",
       [] {
         StageSaveData r;
         r.layerInfo.reset();
         return r;
       }(),
       0},
      {"three layers", Towers({1, 20, 40, 60}, 3), 12},
      {"cleared layer", cleared, 6},
      {"repeated and off-grid cells", faulty, 5},
      {"layer without cells", nullLayer, 3},
      {"layer whose only cell is 0", cellZeroOnly, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(CountOf(c.record), c.tiles) << c.name;
}

TEST(StageDifficulty, ACountThatIsNoMultipleOfThreeIsAllThatIsLookedAt) {
  struct Case {
    StageSaveData record;
    int missing;
    const char* text;
  };
  const Case cases[] = {
      {StageSaveData{}, 3, "Tiles 0 (needs 3 more)"},
      {Flat(7), 2, "Tiles 7 (needs 2 more)"},
      {Flat(8), 1, "Tiles 8 (needs 1 more)"},
  };
  for (const Case& c : cases) {
    const DifficultyVerdict verdict = StageDifficulty::Analyse(c.record, {});
    SCOPED_TRACE(c.text);
    EXPECT_EQ(verdict.status, DifficultyVerdict::Status::kCounted);
    EXPECT_EQ(verdict.tilesMissing, c.missing);
    EXPECT_EQ(verdict.greedy.deals, 0) << "no deal is played";
    EXPECT_EQ(verdict.SolvedDeals(), 0) << "no deal is solved";
    EXPECT_EQ(StageDifficulty::Text(verdict), c.text);
  }
}

TEST(StageDifficulty, AFlatStageIsEasyAndNeedsNoSearch) {
  const DifficultyVerdict verdict = StageDifficulty::Analyse(Flat(24), {});
  EXPECT_EQ(verdict.status, DifficultyVerdict::Status::kAnalysed);
  EXPECT_EQ(verdict.greedy.wins, 200);
  EXPECT_EQ(verdict.winnable, 24);
  EXPECT_EQ(verdict.solverNodes, 0u) << "greedy's wins settle every solver deal";
  EXPECT_EQ(StageDifficulty::Text(verdict),
            "Tiles 24 (multiple of 3)\nWinnable 24/24 deals - greedy wins 100 % (98-100)\nEasy");
}

// Three towers of ten, thirty tiles in ten kinds, and only the three tops are ever free: every
// one of the 24 deals fills the bar of seven before a triple (the solver proves each), and greedy
// wins none of its 200.
TEST(StageDifficulty, TallTowersOfManyKindsAreUnwinnable) {
  const DifficultyVerdict verdict = StageDifficulty::Analyse(Towers({0, 36, 71}, 10), {});
  EXPECT_EQ(verdict.status, DifficultyVerdict::Status::kAnalysed);
  EXPECT_EQ(verdict.unwinnable, 24);
  EXPECT_EQ(verdict.greedy.wins, 0);
  EXPECT_EQ(StageDifficulty::Text(verdict),
            "Tiles 30 (multiple of 3)\nWinnable 0/24 deals - greedy wins 0 % (0-2)\nUnwinnable");
}

// Shorter towers lose some deals and win others: the word comes from greedy, and the deals that
// cannot be won are said beside it.
TEST(StageDifficulty, ProvenLossesAreShownBesideTheWord) {
  const StageSaveData record = Towers({0, 4, 67}, 7);
  const DifficultyVerdict verdict = StageDifficulty::Analyse(record, {});
  ASSERT_EQ(verdict.status, DifficultyVerdict::Status::kAnalysed);
  EXPECT_GT(verdict.winnable, 0);
  EXPECT_GT(verdict.unwinnable, 0);
  EXPECT_EQ(verdict.unknown, 0);
  EXPECT_EQ(verdict.word, DifficultyWord::kBrutal);
  EXPECT_NE(StageDifficulty::Text(verdict).find("Brutal - " + std::to_string(verdict.unwinnable) +
                                                " of 24 deals cannot be won"),
            std::string::npos)
      << StageDifficulty::Text(verdict);

  // Greedy's wins stand in for searches only because they are wins of the very same deals: the
  // solver alone, deal by deal, gives the same split.
  int winnable = 0, unwinnable = 0;
  const StageSaveData asPlayed = StageDifficulty::AsPlayed(record);
  for (int i = 0; i < 24; ++i) {
    const uint64_t seed = solver_random::DealSeed(1, i);
    const SolveResult solved = DealSolver(SolverDeal::FromRecord(asPlayed, seed), seed).Solve({});
    ASSERT_NE(solved.verdict, Verdict::kUnknown);
    (solved.verdict == Verdict::kWinnable ? winnable : unwinnable)++;
  }
  EXPECT_EQ(verdict.winnable, winnable);
  EXPECT_EQ(verdict.unwinnable, unwinnable);
}

// The read-out's figures are the stage tool's: `quenlode-stage simulate --deals 200 --seed 1`
// gives the same greedy wins, so a designer can look closer at a stage the editor flags.
TEST(StageDifficulty, GreedyPlaysTheStageToolsDeals) {
  const StageSaveData record = solver_test::PackagedStage(1, 17);
  const DifficultyVerdict verdict = StageDifficulty::Analyse(record, {});
  SimulationOptions simulation;
  simulation.deals = 200;
  simulation.seed = 1;
  EXPECT_EQ(verdict.greedy.wins, Simulate(record, simulation).winRate.wins);
  EXPECT_EQ(verdict.winnable, 24) << "every deal of chapter 1 can be won";
}

TEST(StageDifficulty, WordsFollowTheDifficultyCurve) {
  struct Case {
    int wins;  // of 1,000 greedy deals
    int winnable, unwinnable, unknown;
    DifficultyWord word;
    const char* where;
  };
  const Case cases[] = {
      {1000, 24, 0, 0, DifficultyWord::kEasy, "1-1 as shipped"},
      {850, 24, 0, 0, DifficultyWord::kEasy, "the lowest easy rate"},
      {849, 24, 0, 0, DifficultyWord::kFair, "just under it"},
      {835, 24, 0, 0, DifficultyWord::kFair, "chapter 4's base"},
      {600, 24, 0, 0, DifficultyWord::kFair, "the lowest fair rate"},
      {599, 24, 0, 0, DifficultyWord::kHard, "just under it"},
      {475, 24, 0, 0, DifficultyWord::kHard, "chapter 12's base"},
      {350, 24, 0, 0, DifficultyWord::kHard, "the lowest hard rate"},
      {349, 24, 0, 0, DifficultyWord::kBrutal, "just under it"},
      {255, 24, 0, 0, DifficultyWord::kBrutal, "12-20's target"},
      {0, 3, 0, 21, DifficultyWord::kBrutal, "greedy never wins, the solver sometimes"},
      {0, 0, 24, 0, DifficultyWord::kUnwinnable, "every deal proven lost"},
      {0, 0, 20, 4, DifficultyWord::kBrutal, "deals left open might be won"},
      {2, 0, 24, 0, DifficultyWord::kBrutal, "greedy won deals the solver did not see"},
  };
  for (const Case& c : cases) {
    DifficultyVerdict verdict;
    verdict.status = DifficultyVerdict::Status::kAnalysed;
    verdict.greedy = MakeWinRate(c.wins, 1000);
    verdict.winnable = c.winnable;
    verdict.unwinnable = c.unwinnable;
    verdict.unknown = c.unknown;
    EXPECT_EQ(StageDifficulty::WordFor(verdict), c.word) << c.where;
  }
}

TEST(StageDifficulty, UnknownDealsAreCountedAsSuch) {
  // A budget of one node leaves open the deals greedy lost that are not lost from the start.
  DifficultyOptions options;
  options.nodesPerDeal = 1;
  const DifficultyVerdict verdict = StageDifficulty::Analyse(Towers({0, 4, 67}, 7), {}, options);
  EXPECT_GT(verdict.unknown, 0);
  EXPECT_EQ(verdict.SolvedDeals(), 24);
  EXPECT_NE(StageDifficulty::Text(verdict).find(", " + std::to_string(verdict.unknown) + " unknown - "),
            std::string::npos)
      << StageDifficulty::Text(verdict);
}

TEST(StageDifficulty, AStopFlagSetBeforeTheStartEndsItAtOnce) {
  std::stop_source stop;
  stop.request_stop();
  const DifficultyVerdict verdict = StageDifficulty::Analyse(Flat(24), stop.get_token());
  EXPECT_EQ(verdict.status, DifficultyVerdict::Status::kCancelled);
  EXPECT_EQ(verdict.tiles, 24);
  EXPECT_EQ(verdict.greedy.deals, 0);
  EXPECT_EQ(verdict.SolvedDeals(), 0);
  EXPECT_EQ(StageDifficulty::Text(verdict), "Tiles 24 (multiple of 3)\ncancelled");
}

}  // namespace
