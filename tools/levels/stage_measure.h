#pragma once
// The two figures a stage is judged by: greedy's win rate without items over a run of deals,
// and how many of a fixed set of deals the solver proves winnable within a node budget.
#include <cstdint>

#include "board/save_data.h"
#include "solver/simulator.h"

struct MeasureOptions {
  int deals = 1000;       // greedy's deals
  int solveDeals = 1000;  // deals the solver judges; 0 skips the solver
  uint64_t budget = 200'000;
  uint64_t seed = 1;
  int threads = 0;
};

struct StageMeasure {
  WinRate greedy;
  int solved = 0;   // deals judged
  int proven = 0;   // of them proven winnable
  int unknown = 0;  // of them left open by the budget
  // The share proven winnable ("unknown" counts as not proven).
  double FairShare() const { return solved == 0 ? 0.0 : static_cast<double>(proven) / solved; }
};

StageMeasure MeasureStage(const StageSaveData& record, const MeasureOptions& options);
