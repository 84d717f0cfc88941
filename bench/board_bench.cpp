// Board and stage costs: reading a stage file, building a board from it (as plain data and as
// tile objects through the board controller and the tile pool), the cover pass over the whole
// board, and counting the packaged levels of a chapter (which reads every one of them).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "board/board_components.h"
#include "board/cover_board.h"
#include "board/g_data.h"
#include "board/stage_builder.h"
#include "board/stage_codec.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "full_stage.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/image_codec.h"

namespace {

std::vector<std::vector<int>> FullLayers() {
  const StageSaveData record = FullStage();
  std::vector<std::vector<int>> layers;
  for (const StageSaveData::Layer& layer : *record.layerInfo) layers.push_back(*layer.cells);
  return layers;
}

void BM_DecodeStage720(benchmark::State& state) {
  const std::vector<uint8_t> bytes = StageCodec::Encode(FullStage());
  for (auto _ : state) {
    StageCodec::Decoded decoded = StageCodec::Decode(bytes, CExtension::BOM::IGNORE);
    benchmark::DoNotOptimize(decoded);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeStage720);

void BM_EncodeStage720(benchmark::State& state) {
  const StageSaveData record = FullStage();
  for (auto _ : state) benchmark::DoNotOptimize(StageCodec::Encode(record));
}
BENCHMARK(BM_EncodeStage720);

// The deal and the layout data of every tile.
void BM_BuildStage720(benchmark::State& state) {
  const StageSaveData record = FullStage();
  qe::Random random(1);
  for (auto _ : state) {
    StageBuilder::Build build = StageBuilder::BuildStage(record, GData::maxTileSetCnt, 0, random);
    benchmark::DoNotOptimize(build);
  }
}
BENCHMARK(BM_BuildStage720);

// The pass after the fly-in: every tile's covering list from scratch.
void BM_CoverPassAllLayers720(benchmark::State& state) {
  const CoverBoard fresh(FullLayers());
  for (auto _ : state) {
    state.PauseTiming();
    CoverBoard board = fresh;
    state.ResumeTiming();
    CoverRule::SetBlindAllLayers(board);
    benchmark::DoNotOptimize(board);
  }
}
BENCHMARK(BM_CoverPassAllLayers720);

// A whole game's worth of releases: every tile taken, each one updating the tiles below it.
void BM_TakeEveryTile720(benchmark::State& state) {
  CoverBoard covered(FullLayers());
  CoverRule::SetBlindAllLayers(covered);
  for (auto _ : state) {
    state.PauseTiming();
    CoverBoard board = covered;
    state.ResumeTiming();
    for (int d = board.LayerCount() - 1; d >= 0; --d) {
      for (int cell = 0; cell < GData::tileCellCnt; ++cell) board.TakeTile(d, cell);
    }
    benchmark::DoNotOptimize(board);
  }
}
BENCHMARK(BM_TakeEveryTile720);

// A headless engine holding the board template as the play scene does, its tile pool set up.
class SceneBoard {
 public:
  SceneBoard() {
    qe::EngineConfig config;
    config.assetsDir = std::string(QUENLODE_SOURCE_DIR) + "/assets";
    config.dataDir = (std::filesystem::temp_directory_path() / "quenlode_board_bench").string();
    engine_ = std::make_unique<qe::Engine>(config);
    engine_->resources().setImageDecoder(qe::sdl::decodeImage);
    qe::installSceneLoader(*engine_);
    RegisterBoardComponents();
    GData::isInitScene() = true;
    if (qe::GameObject* board = qe::instantiate("Prefabs/Board/BoardStage", nullptr))
      stage_ = board->findChild("StageTiles")->getComponent<StageTileHandler>();
  }
  ~SceneBoard() { GData::isInitScene() = false; }
  StageTileHandler* stage() const { return stage_; }
  qe::Engine& engine() { return *engine_; }

 private:
  std::unique_ptr<qe::Engine> engine_;
  StageTileHandler* stage_ = nullptr;
};

// A stage file read and built into tile objects, as a restart does it: the previous board's
// tiles go back to the pool and come out again. The first iteration grows the pool to the
// board's size; the figure is the steady state after that.
void BM_SceneLoadStage720(benchmark::State& state) {
  SceneBoard board;
  if (!board.stage()) {
    state.SkipWithError("the board template does not load");
    return;
  }
  const std::vector<uint8_t> bytes = StageCodec::Encode(FullStage());
  for (auto _ : state) {
    StageCodec::Decoded decoded = StageCodec::Decode(bytes, CExtension::BOM::IGNORE);
    if (!board.stage()->BuildStage(*decoded.record)) state.SkipWithError("the build failed");
    board.engine().flushDestroyed();  // the old layer containers go at the end of the frame
  }
}
BENCHMARK(BM_SceneLoadStage720)->Unit(benchmark::kMillisecond);

// What the play scene pays once when it opens: loading the pictures, the pool's 150 tiles made
// ahead and the stock of 345, then the first build of the largest stage, which grows the pool.
void BM_SceneSetupAndFirstBuild720(benchmark::State& state) {
  const StageSaveData record = FullStage();
  for (auto _ : state) {
    SceneBoard board;
    if (!board.stage() || !board.stage()->BuildStage(record)) state.SkipWithError("the build failed");
  }
}
BENCHMARK(BM_SceneSetupAndFirstBuild720)->Unit(benchmark::kMillisecond);

// The pass after the fly-in over tile objects: every tile's covering list from scratch.
void BM_SceneCoverPass720(benchmark::State& state) {
  SceneBoard board;
  if (!board.stage() || !board.stage()->BuildStage(FullStage())) {
    state.SkipWithError("the build failed");
    return;
  }
  StageTileHandler& stage = *board.stage();
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& [depth, cell] : GTile::GetTileIdx1D(stage.tileLayers)) {
      TileHandler& tile = *stage.tileLayers[depth].tileList[cell]->tile_handle;
      tile.blindSearchList.clear();
      tile.SetTileBlind(false);
    }
    state.ResumeTiming();
    stage.SetBlindAllLayers();
  }
}
BENCHMARK(BM_SceneCoverPass720);

// Reads levels 1, 2, ... of chapter 1 until one is missing: 20 packaged stages and one miss.
void BM_GetLastLevel(benchmark::State& state) {
  qe::EngineConfig config;
  config.assetsDir = std::string(QUENLODE_SOURCE_DIR) + "/assets";
  config.dataDir = (std::filesystem::temp_directory_path() / "quenlode_board_bench").string();
  qe::Engine engine(config);
  GData::current_chapter() = 1;
  for (auto _ : state) {
    const int last = GData::GetLastLevel();
    if (last != 20) state.SkipWithError("the packaged chapter 1 does not have 20 levels");
    benchmark::DoNotOptimize(last);
  }
}
BENCHMARK(BM_GetLastLevel);

}  // namespace
