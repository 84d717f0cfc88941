// Simulated players: the same answer on any number of threads, the 95 % interval, and the JSON
// forms of the answers.
#include "solver/simulator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "solver/solver_json.h"
#include "solver_test_support.h"

namespace {

// For each policy, a one-thread run sets the reference that runs on more threads must match deal
// by deal, not just in total wins.
TEST(Simulator, SameAnswerOnAnyNumberOfThreads) {
  const StageSaveData record = solver_test::PackagedStage(1, 17);
  for (PolicyKind policy : AllPolicies()) {
    // The fields are policy, number of deals, first seed, threads and items: 120 deals from seed
    // 42 on one thread.
    SimulationOptions options{policy, 120, 42, 1, StarterItems(1, 17)};
    const SimulationResult one = Simulate(record, options);
    for (int threads : {3, 8}) {
      options.threads = threads;
      const SimulationResult many = Simulate(record, options);
      EXPECT_EQ(many.wonDeals, one.wonDeals) << PolicyName(policy) << " on " << threads << " threads";
      // Compared exactly, with no tolerance, so the average must not depend on how the deals were
      // split among threads.
      EXPECT_EQ(many.averageTaps, one.averageTaps) << PolicyName(policy);
    }
  }
  // A deal of a run is the deal of its own seed, whatever else is played.
  const SimulationResult run = Simulate(record, {PolicyKind::kGreedy, 10, 100, 2, {}});
  // Deal i is played from the first seed plus i: the run starts at 100, so its index 7 is seed
  // 107, which is index 0 here.
  const SimulationResult alone = Simulate(record, {PolicyKind::kGreedy, 1, 107, 1, {}});
  EXPECT_EQ(run.wonDeals[7], alone.wonDeals[0]);
}

TEST(Simulator, StrongerPlayersWinMore) {
  const StageSaveData record = solver_test::PackagedStage(1, 16);
  auto rate = [&](PolicyKind policy, PlayState::Items items) {
    // Each rate covers the same 300 deals from seed 1, so two rates differ through policy or items
    // and not through luckier deals.
    return Simulate(record, {policy, 300, 1, 0, items}).winRate.rate;
  };
  EXPECT_LT(rate(PolicyKind::kRandom, {}), rate(PolicyKind::kGreedy, {}));
  // Only random against greedy must differ strictly; here and below a tie passes.
  EXPECT_LE(rate(PolicyKind::kGreedy, {}), rate(PolicyKind::kCareful, {}));
  EXPECT_LE(rate(PolicyKind::kGreedy, {}), rate(PolicyKind::kGreedy, StarterItems(1, 16)));
}

TEST(Simulator, WilsonInterval) {
  struct Case {
    int wins, deals;
    double low, high;
  };
  // Worked by hand from the Wilson score formula with z = 1.96.
  for (const Case& c : {Case{8, 10, 0.4902, 0.9433}, Case{0, 10, 0.0, 0.2775}, Case{10, 10, 0.7225, 1.0},
                        Case{500, 1000, 0.4691, 0.5309}}) {
    // For 8 of 10, z squared is 3.8416: the centre is (0.8 + 0.19208) / 1.38416 = 0.7167 and the
    // half width 0.2266, giving 0.4902 to 0.9433. The table is rounded to four places, hence the
    // tolerance.
    const WinRate r = MakeWinRate(c.wins, c.deals);
    EXPECT_NEAR(r.low, c.low, 1e-4) << c.wins << "/" << c.deals;
    EXPECT_NEAR(r.high, c.high, 1e-4) << c.wins << "/" << c.deals;
  }
  // No deals must give a rate of 0; a plain 0/0 would be NaN, which equals nothing and fails here.
  EXPECT_EQ(MakeWinRate(0, 0).rate, 0);
}

TEST(SolverJson, SolveAndSimulateShapes) {
  const StageSaveData record = solver_test::PackagedStage(1, 5);
  const SolverDeal deal = SolverDeal::FromRecord(record, 3);
  DealSolver solver(deal, 3);
  const SolveResult solved = solver.Solve({});
  const auto items = solver.SolveLeastItems({}, 1);
  const auto json = nlohmann::json::parse(SolveJson({1, 5}, 3, deal, solved, items));
  EXPECT_EQ(json["stage"], "1-5");
  EXPECT_EQ(json["seed"], 3);
  EXPECT_EQ(json["tiles"], deal.TileCount());
  EXPECT_EQ(json["layers"], 2);
  EXPECT_EQ(json["verdict"], "winnable");
  EXPECT_TRUE(json["nodes"].is_number_unsigned());
  EXPECT_TRUE(json["seconds"].is_number());
  // A win without items taps every tile exactly once, so the list is as long as the deal.
  ASSERT_EQ(json["taps"].size(), static_cast<size_t>(deal.TileCount()));
  for (const auto& tap : json["taps"]) {
    EXPECT_TRUE(tap["depth"].is_number_integer());
    EXPECT_TRUE(tap["cell"].is_number_integer());
    EXPECT_TRUE(tap["picture"].is_number_integer());
  }
  // The deal is already won bare, so the search for least items must win too.
  EXPECT_EQ(json["items"]["verdict"], "winnable");
  for (const char* key : {"max", "undo", "hint", "shuffle", "nodes", "seconds", "moves"})
    EXPECT_TRUE(json["items"].contains(key)) << key;

  const SimulationOptions plain{PolicyKind::kCareful, 50, 9, 2, {}};
  // A copy, so the two runs differ in their items alone.
  SimulationOptions withItems = plain;
  withItems.items = StarterItems(1, 5);
  const auto sim = nlohmann::json::parse(
      SimulateJson({1, 5}, plain, Simulate(record, plain), withItems, Simulate(record, withItems)));
  EXPECT_EQ(sim["policy"], "careful");
  EXPECT_EQ(sim["deals"], 50);
  for (const char* part : {"withoutItems", "withItems"}) {
    const auto& rate = sim[part];
    for (const char* key : {"items", "wins", "rate", "low", "high", "averageTaps", "seconds"})
      EXPECT_TRUE(rate.contains(key)) << part << "." << key;
    // The interval must enclose the measured rate, ends included, since at no wins or all wins the
    // rate sits on a bound.
    EXPECT_LE(rate["low"].get<double>(), rate["rate"].get<double>());
    EXPECT_LE(rate["rate"].get<double>(), rate["high"].get<double>());
  }
  EXPECT_EQ(sim["withItems"]["items"]["undo"], 3);
  EXPECT_EQ(sim["withItems"]["items"]["hint"], 3);
  EXPECT_EQ(sim["withItems"]["items"]["shuffle"], 0);
}

}  // namespace
