#pragma once
// Simulated players over many deals of one stage: the share of deals a policy wins, with and
// without items, and its 95 % interval. Deal i of a run seeded with S is the deal of seed S + i
// (solver_random::DealSeed) and the player's own draws come from a source of that deal alone, so
// a run gives the same answer on any number of threads.
#include <cstdint>
#include <vector>

#include "board/save_data.h"
#include "solver/play_state.h"
#include "solver/player_policy.h"
#include "solver/solver_deal.h"

struct PlayResult {
  bool won = false;
  int taps = 0;
  PlayState::Items itemsUsed;
};

// Plays one deal to its end. Items are used only when the player is stuck: no free tile can be
// tapped without filling the bar. Then a hint (it completes a triple), else a shuffle, else an
// undo.
PlayResult PlayDeal(const SolverDeal& deal, PolicyKind policy, PlayState::Items items, uint64_t dealSeed);

// The items a player of global stage number `stage` has been given: three of each item once its
// button has opened (undo from stage 3, hint from stage 5, shuffle from stage 7). For a stage
// number (GData::IsStageNumber); past that the count of stages overflows.
PlayState::Items StarterItems(int chapter, int level);

struct WinRate {
  int deals = 0;
  int wins = 0;
  double rate = 0;
  double low = 0, high = 0;  // Wilson score interval, 95 %
};
WinRate MakeWinRate(int wins, int deals);

// The most deals the stage tools play or judge in one run. A million put the 95 % interval of a
// win rate within 0.1 point of it, the precision the tools print, so more tell nothing more;
// the tools and their docs use 1,000 (about 3 points). A million deals of the slowest player
// (careful, some 900 deals a second on one core) take minutes over the cores, and their results
// a few megabytes; 2^31 - 1 deals grew to 10 GB before a single one was played.
inline constexpr int kMaxDeals = 1'000'000;

struct SimulationOptions {
  PolicyKind policy = PolicyKind::kGreedy;
  int deals = 1000;
  uint64_t seed = 1;
  int threads = 0;  // 0: every core
  PlayState::Items items;
};

struct SimulationResult {
  WinRate winRate;
  double averageTaps = 0;
  double seconds = 0;
  int threads = 0;
  std::vector<uint8_t> wonDeals;  // per deal, in deal order
};

SimulationResult Simulate(const StageSaveData& record, const SimulationOptions& options);

// Runs `work(i)` for i in 0..count-1 over `threads` threads (0: every core).
int ResolveThreads(int threads);
template <class Work>
void ParallelFor(int count, int threads, Work&& work);

#include "solver/simulator_parallel.h"
