// Solver and simulator costs: the time to a verdict on a 216-tile and a full 720-cell deal, the
// solver's nodes per second on a deal that keeps it searching, the simulator's deals per second
// on one core, a 1,000-deal win rate of a packaged stage over every core, and the whole work of
// the twelve chapters' reports.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "solver/deal_solver.h"
#include "solver/simulator.h"
#include "solver/solver_random.h"

namespace {

StageSaveData LoadStage(const std::string& relative) {
  const auto bytes = StageFileIO::ReadAllBytes(std::string(QUENLODE_SOURCE_DIR) + "/" + relative);
  if (!bytes) return {};
  return StageCodec::Decode(*bytes, CExtension::BOM::HONOUR).record.value_or(StageSaveData{});
}

const char* kPyramid216 = "tests/solver/data/Stage_pyramid_216";
const char* kFull720 = "tests/solver/data/Stage_full_720";
// Twenty towers of ten tiles and 23 picture kinds: seed 6 has no quick win in the plain order, so
// one search in that order (no restarts) runs to its budget and shows the raw rate of nodes.
const char* kTowers200 = "tests/solver/data/Stage_towers_200";
const char* kStage1_20 = "assets/Save/Stage/Chapter_1/Stage_1.20";
// The last and hardest stage of the last chapter: the largest board a player meets.
const char* kStage12_20 = "assets/Save/Stage/Chapter_12/Stage_12.20";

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
  limits.restartNodes = 0;
  uint64_t nodes = 0;
  for (auto _ : state) {
    const SolveResult result = DealSolver(deal, 6).Solve(limits);
    nodes += result.nodes;
    benchmark::DoNotOptimize(result.verdict);
  }
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(SolverNodeRate)->Unit(benchmark::kMillisecond);

// Every towers deal of seeds 1 to 20 to its verdict, with the restarts: the deals that one plain
// order searched for millions of nodes.
void TowersToVerdict(benchmark::State& state) {
  const StageSaveData record = LoadStage(kTowers200);
  uint64_t nodes = 0, worst = 0;
  for (auto _ : state) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      const SolveResult result = DealSolver(SolverDeal::FromRecord(record, seed), seed).Solve({});
      nodes += result.nodes;
      worst = std::max(worst, result.nodes);
    }
  }
  state.counters["nodes/deal"] = benchmark::Counter(static_cast<double>(nodes) / (20.0 * state.iterations()));
  state.counters["worst nodes"] = benchmark::Counter(static_cast<double>(worst));
}
BENCHMARK(TowersToVerdict)->Unit(benchmark::kMillisecond);

// Deals per second on one core: each iteration builds and plays one deal. The heap allocations
// of a play (the deal's building aside) show whether the player allocates per tap.
void SimulateOneCore(benchmark::State& state, PolicyKind policy, const char* path) {
  const StageSaveData record = LoadStage(path);
  uint64_t seed = 0;
  long allocations = 0;
  for (auto _ : state) {
    ++seed;
    const SolverDeal deal = SolverDeal::FromRecord(record, seed);
    const long before = ThreadAllocations();
    benchmark::DoNotOptimize(PlayDeal(deal, policy, {}, seed).won);
    allocations += ThreadAllocations() - before;
  }
  state.counters["deals/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocs/play"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(SimulateOneCore, random_1_20, PolicyKind::kRandom, kStage1_20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SimulateOneCore, greedy_1_20, PolicyKind::kGreedy, kStage1_20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SimulateOneCore, careful_1_20, PolicyKind::kCareful, kStage1_20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SimulateOneCore, greedy_12_20, PolicyKind::kGreedy, kStage12_20)->Unit(benchmark::kMicrosecond);

// Heap allocations per tap of a player once its working lists have grown (after its first
// deal): the inner loop of every simulation.
void PolicyTapAllocations(benchmark::State& state, PolicyKind policy) {
  const StageSaveData record = LoadStage(kStage12_20);
  PlayerPolicy player(policy);
  long allocations = 0, taps = 0;
  uint64_t seed = 0;
  for (auto _ : state) {
    const SolverDeal deal = SolverDeal::FromRecord(record, ++seed);
    PlayState play(deal);
    qe::Random random(seed);
    while (play.GetOutcome() == PlayState::Outcome::kPlaying) {
      const long before = ThreadAllocations();
      const int tile = player.ChooseTap(play, random);
      if (seed > 1) allocations += ThreadAllocations() - before, ++taps;
      if (tile < 0) break;
      play.Tap(tile);
    }
  }
  state.counters["allocs/tap"] = taps ? static_cast<double>(allocations) / static_cast<double>(taps) : 0.0;
}
BENCHMARK_CAPTURE(PolicyTapAllocations, random, PolicyKind::kRandom)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PolicyTapAllocations, greedy, PolicyKind::kGreedy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PolicyTapAllocations, careful, PolicyKind::kCareful)->Unit(benchmark::kMicrosecond);

// The whole win rate of 1,000 deals, every core.
void WinRate1000(benchmark::State& state, PolicyKind policy, const char* path) {
  const StageSaveData record = LoadStage(path);
  for (auto _ : state) {
    const SimulationResult result = Simulate(record, {policy, 1000, 1, 0, {}});
    benchmark::DoNotOptimize(result.winRate.rate);
  }
}
BENCHMARK_CAPTURE(WinRate1000, greedy_1_20, PolicyKind::kGreedy, kStage1_20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WinRate1000, careful_1_20, PolicyKind::kCareful, kStage1_20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WinRate1000, greedy_12_20, PolicyKind::kGreedy, kStage12_20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What `quenlode-stage report` computes for all twelve chapters at its defaults: per stage 100
// deals judged by the solver and 1,000 deals of each player, and of greedy with its items.
void TwelveChapterReport(benchmark::State& state) {
  std::vector<StageSaveData> stages;
  for (int chapter = 1; chapter <= 12; ++chapter) {
    for (int level = 1; level <= 20; ++level)
      stages.push_back(LoadStage("assets/Save/Stage/Chapter_" + std::to_string(chapter) + "/Stage_" +
                                 std::to_string(chapter) + "." + std::to_string(level)));
  }
  uint64_t nodes = 0;
  for (auto _ : state) {
    for (const StageSaveData& record : stages) {
      const StageSaveData built = SolverDeal::AsBuilt(record);
      std::vector<uint64_t> dealNodes(100, 0);
      ParallelFor(100, 0, [&](int i) {
        const uint64_t seed = solver_random::DealSeed(1, static_cast<uint64_t>(i));
        dealNodes[i] = DealSolver(SolverDeal::FromRecord(built, seed), seed).Solve({}).nodes;
      });
      for (uint64_t n : dealNodes) nodes += n;
      for (PolicyKind policy : {PolicyKind::kRandom, PolicyKind::kGreedy, PolicyKind::kCareful})
        benchmark::DoNotOptimize(Simulate(record, {policy, 1000, 1, 0, {}}).winRate.rate);
      benchmark::DoNotOptimize(
          Simulate(record, {PolicyKind::kGreedy, 1000, 1, 0, StarterItems(record.chapter, record.stageLevel)})
              .winRate.rate);
    }
  }
  state.counters["stages"] = benchmark::Counter(static_cast<double>(stages.size()));
  state.counters["solver nodes"] = benchmark::Counter(static_cast<double>(nodes) / state.iterations());
}
BENCHMARK(TwelveChapterReport)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
