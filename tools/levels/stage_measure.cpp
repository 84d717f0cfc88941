/*
 * Measures a stage in two independent halves, greedy play and solver proofs; a count of zero skips
 * either, which lets a caller pay for one alone.
 */
#include "stage_measure.h"

#include <vector>

#include "solver/deal_solver.h"
#include "solver/solver_random.h"

StageMeasure MeasureStage(const StageSaveData& record, const MeasureOptions& options) {
  StageMeasure measure;
  if (options.deals > 0) {
    measure.greedy = Simulate(record, {PolicyKind::kGreedy, options.deals, options.seed, options.threads, {}}).winRate;
  }
  if (options.solveDeals <= 0) return measure;
  const StageSaveData built = SolverDeal::AsBuilt(record);
  std::vector<Verdict> verdicts(options.solveDeals, Verdict::kUnknown);
  ParallelFor(options.solveDeals, options.threads, [&](int i) {
    // The seed depends on the index, not on the thread, so the thread count does not change which
    // deals are judged.
    const uint64_t dealSeed = solver_random::DealSeed(options.seed, static_cast<uint64_t>(i));
    const SolverDeal deal = SolverDeal::FromRecord(built, dealSeed);
    SolveLimits limits;
    limits.maxNodes = options.budget;
    // Each task writes only its own preallocated element, so no lock is needed.
    verdicts[i] = DealSolver(deal, dealSeed).Solve(limits).verdict;
  });
  measure.solved = options.solveDeals;
  for (Verdict verdict : verdicts) {
    measure.proven += verdict == Verdict::kWinnable ? 1 : 0;
    measure.unknown += verdict == Verdict::kUnknown ? 1 : 0;
  }
  return measure;
}
