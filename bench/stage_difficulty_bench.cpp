// One analysis of the editor's difficulty read-out, on one core as the read-out runs it: 200
// greedy deals and the solver on the first 24 (those greedy lost), at the default budget. The
// stages: two designer-sized ones of three layers (45 and 90 tiles), the largest shipped stage,
// and twenty towers of ten, where the solver runs to its budget on most deals (the bound on one
// analysis).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/stage_codec.h"
#include "board/stage_file_io.h"
#include "editor/stage_difficulty.h"

namespace {

StageSaveData LoadStage(const std::string& relative) {
  const auto bytes = StageFileIO::ReadAllBytes(std::string(QUENLODE_SOURCE_DIR) + "/" + relative);
  if (!bytes) return {};
  return StageCodec::Decode(*bytes, CExtension::BOM::HONOUR).record.value_or(StageSaveData{});
}

// Three layers of six columns, 36, 30 and 24 tiles, each a row shorter than the one below: the
// block a designer draws first.
StageSaveData DesignerBlock90() {
  StageSaveData record;
  for (int depth = 0; depth < 3; ++depth) {
    std::vector<int> cells;
    for (int column = 0; column < 6; ++column)
      for (int row = 0; row < 6 - depth; ++row) cells.push_back(column * 9 + row);
    record.AddTileList(depth, cells);
  }
  record.limitTileMaxTypes = 8;
  return record;
}

// The benchmark stage of the solver's own benchmarks with one tile more, so its count is a
// multiple of three and the read-out analyses it.
StageSaveData Towers201() {
  StageSaveData record = LoadStage("tests/solver/data/Stage_towers_200");
  if (StageSaveData::Layer* bottom = record.FindLayer("0"); bottom && bottom->cells) {
    std::vector<int>& cells = *bottom->cells;
    for (int cell = 1; cell < 72; ++cell) {
      if (std::find(cells.begin(), cells.end(), cell) == cells.end()) {
        cells.push_back(cell);
        break;
      }
    }
  }
  return record;
}

void OneAnalysis(benchmark::State& state, StageSaveData (*make)()) {
  const StageSaveData record = make();
  DifficultyVerdict verdict;
  for (auto _ : state) {
    verdict = StageDifficulty::Analyse(record, {});
    benchmark::DoNotOptimize(verdict.word);
  }
  state.counters["tiles"] = verdict.tiles;
  state.counters["solver nodes"] = static_cast<double>(verdict.solverNodes);
  state.counters["unknown"] = verdict.unknown;
  state.counters["greedy %"] = verdict.greedy.rate * 100;
}

StageSaveData Stage1_9() { return LoadStage("assets/Save/Stage/Chapter_1/Stage_1.9"); }
// 234 tiles in five layers: the most tiles of any shipped stage.
StageSaveData Stage12_14() { return LoadStage("assets/Save/Stage/Chapter_12/Stage_12.14"); }

BENCHMARK_CAPTURE(OneAnalysis, designer_1_9_45_tiles, Stage1_9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneAnalysis, designer_block_90_tiles, DesignerBlock90)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneAnalysis, largest_shipped_12_14, Stage12_14)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneAnalysis, towers_201_to_budget, Towers201)->Unit(benchmark::kMillisecond);

}  // namespace
