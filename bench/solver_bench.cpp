// Solver and simulator costs: the time to a verdict on a 216-tile and a full 720-cell deal, the
// solver's nodes per second on a deal that keeps it searching, the simulator's deals per second
// on one core, and a 1,000-deal win rate of a packaged stage over every core.
#include <benchmark/benchmark.h>

#include <string>

#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "solver/deal_solver.h"
#include "solver/simulator.h"

namespace {

StageSaveData LoadStage(const std::string& relative) {
  const auto bytes = StageFileIO::ReadAllBytes(std::string(QUENLODE_SOURCE_DIR) + "/" + relative);
  if (!bytes) return {};
  return StageCodec::Decode(*bytes, CExtension::BOM::HONOUR).record.value_or(StageSaveData{});
}

const char* kPyramid216 = "tests/solver/data/Stage_pyramid_216";
const char* kFull720 = "tests/solver/data/Stage_full_720";
// Twenty towers of ten tiles and 23 picture kinds: seed 6 has no quick win, so the search runs
// to its budget and shows the raw rate of nodes.
const char* kTowers200 = "tests/solver/data/Stage_towers_200";
const char* kStage1_20 = "assets/Save/Stage/Chapter_1/Stage_1.20";

void SolveToVerdict(benchmark::State& state, const char* path) {
  const StageSaveData record = LoadStage(path);
  uint64_t nodes = 0;
  uint64_t seed = 0;
  for (auto _ : state) {
    ++seed;
    const SolverDeal deal = SolverDeal::FromRecord(record, seed);
    const SolveResult result = DealSolver(deal, seed).Solve({});
    nodes += result.nodes;
    benchmark::DoNotOptimize(result.verdict);
  }
  state.counters["nodes/deal"] = benchmark::Counter(static_cast<double>(nodes) / state.iterations());
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(SolveToVerdict, pyramid_216_tiles, kPyramid216)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveToVerdict, full_720_cells, kFull720)->Unit(benchmark::kMillisecond);

// The part of a verdict that is building the deal: the game's construction and the cover lists.
void DealFromRecord(benchmark::State& state, const char* path) {
  const StageSaveData record = LoadStage(path);
  uint64_t seed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SolverDeal::FromRecord(record, ++seed).TileCount());
}
BENCHMARK_CAPTURE(DealFromRecord, pyramid_216_tiles, kPyramid216)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DealFromRecord, full_720_cells, kFull720)->Unit(benchmark::kMillisecond);

void SolverNodeRate(benchmark::State& state) {
  const StageSaveData record = LoadStage(kTowers200);
  const SolverDeal deal = SolverDeal::FromRecord(record, 6);
  SolveLimits limits;
  limits.maxNodes = 500'000;
  uint64_t nodes = 0;
  for (auto _ : state) {
    const SolveResult result = DealSolver(deal, 6).Solve(limits);
    nodes += result.nodes;
    benchmark::DoNotOptimize(result.verdict);
  }
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(SolverNodeRate)->Unit(benchmark::kMillisecond);

// Deals per second on one core: each iteration builds and plays one deal.
void SimulateOneCore(benchmark::State& state, PolicyKind policy) {
  const StageSaveData record = LoadStage(kStage1_20);
  uint64_t seed = 0;
  for (auto _ : state) {
    ++seed;
    const SolverDeal deal = SolverDeal::FromRecord(record, seed);
    benchmark::DoNotOptimize(PlayDeal(deal, policy, {}, seed).won);
  }
  state.counters["deals/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(SimulateOneCore, random, PolicyKind::kRandom)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SimulateOneCore, greedy, PolicyKind::kGreedy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SimulateOneCore, careful, PolicyKind::kCareful)->Unit(benchmark::kMicrosecond);

// The whole win rate of 1,000 deals, every core.
void WinRate1000(benchmark::State& state, PolicyKind policy) {
  const StageSaveData record = LoadStage(kStage1_20);
  for (auto _ : state) {
    const SimulationResult result = Simulate(record, {policy, 1000, 1, 0, {}});
    benchmark::DoNotOptimize(result.winRate.rate);
  }
}
BENCHMARK_CAPTURE(WinRate1000, greedy, PolicyKind::kGreedy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WinRate1000, careful, PolicyKind::kCareful)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
