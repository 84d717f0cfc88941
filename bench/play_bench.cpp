// Play costs on the largest board (ten full layers, 720 tiles) over real tile objects: one pick
// (the bar takes the tile, the tiles below lose their cover), one undo (out of the bar and back
// into its cell, the cover worked out again for the whole board), and one frame of play while
// a full bar of tiles is in flight (the frame loop's update only; nothing is drawn headless).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "board/board_components.h"
#include "board/g_action.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/my_play_scene_manager.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/static_state.h"
#include "full_stage.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/image_codec.h"
#include "platform/ui/canvas.h"
#include "play/inventory_handler.h"
#include "play/play_components.h"

namespace {

// The board template and the bar on a screen canvas, as the play scene holds them, with the
// largest stage built and its tiles started.
class PlayBoard {
 public:
  PlayBoard() {
    static_state::ResetAll();
    qe::EngineConfig config;
    config.assetsDir = std::string(QUENLODE_SOURCE_DIR) + "/assets";
    config.dataDir = (std::filesystem::temp_directory_path() / "quenlode_play_bench").string();
    config.fixedDt = 1.0f / 60.0f;
    engine_ = std::make_unique<qe::Engine>(config);
    engine_->resources().setImageDecoder(qe::sdl::decodeImage);
    qe::installSceneLoader(*engine_);
    RegisterBoardComponents();
    RegisterPlayComponents();
    InstallPlayHooks();
    GData::isInitScene() = true;
    CScheduleManager::Instance();
    qe::GameObject* canvas = engine_->createObject("Canvas");
    canvas->addComponent<qe::Canvas>()->refreshLayout();
    qe::GameObject* inventory = engine_->createObject("Inventory", canvas);
    inventory->layout().anchoredPosition = {0, -560};
    qe::GameObject* anchor = engine_->createObject(std::string(InventoryHandler::kInitPositionName), inventory);
    anchor->layout().anchoredPosition = {-240, 0};
    MyPlaySceneManager::objs()["Inventory"] = inventory;
    bar_ = inventory->addComponent<InventoryHandler>();
    qe::GameObject* board = qe::instantiate("Prefabs/Board/BoardStage", canvas);
    if (!board) return;
    stage_ = board->findChild("StageTiles")->getComponent<StageTileHandler>();
    engine_->step(0);  // the controller's own start builds the packaged stage first
    if (!stage_->BuildStage(FullStage())) stage_ = nullptr;
    engine_->step(0);
  }
  ~PlayBoard() {
    engine_.reset();
    static_state::ResetAll();
  }
  StageTileHandler* stage() const { return stage_; }
  InventoryHandler& bar() const { return *bar_; }
  qe::Engine& engine() { return *engine_; }
  TileHandler& Tile(int depth, int cell) const { return *stage_->tileLayers[depth].tileList[cell]->tile_handle; }

 private:
  std::unique_ptr<qe::Engine> engine_;
  StageTileHandler* stage_ = nullptr;
  InventoryHandler* bar_ = nullptr;
};

constexpr int kTop = GData::maxLayerCnt - 1;

// Puts a flying tile at its destination at once, as its flight would, without its follow-ups.
void Land(TileHandler& tile) {
  tile.gameObject()->setLocalPosition({tile.moveDestination.x, tile.moveDestination.y, 0});
  tile.ClearMotion();
}

// One pick and its undo, with either half timed (and its heap allocations counted); the board
// is the same after every round.
void PickAndUndo(benchmark::State& state, bool timePick) {
  PlayBoard board;
  if (!board.stage()) {
    state.SkipWithError("the board does not build");
    return;
  }
  StageTileHandler& stage = *board.stage();
  int cell = 0;
  long allocations = 0;
  for (auto _ : state) {
    if (!timePick) state.PauseTiming();
    const long beforePick = ThreadAllocations();
    if (!stage.MoveTileToInven(nullptr, kTop, cell)) state.SkipWithError("the pick was refused");
    if (timePick) allocations += ThreadAllocations() - beforePick;
    if (timePick) state.PauseTiming();
    TileHandler& tile = *board.bar().inven_list.back()->tile_handle;
    Land(tile);
    if (!timePick) state.ResumeTiming();
    const long beforeUndo = ThreadAllocations();
    if (!stage.UndoOneTile(true, false, 1)) state.SkipWithError("the undo was refused");
    Land(tile);
    const TileHandler::TempVar pending = std::exchange(tile.tempVar, {});
    stage.AfterUndoOneTile(pending.tileInfo, pending.tileInstance);
    if (!timePick) allocations += ThreadAllocations() - beforeUndo;
    if (timePick) state.ResumeTiming();
    cell = (cell + 1) % GData::tileCellCnt;
  }
  state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_PlayPickOneTile720(benchmark::State& state) { PickAndUndo(state, true); }
BENCHMARK(BM_PlayPickOneTile720);

void BM_PlayUndoOneTile720(benchmark::State& state) { PickAndUndo(state, false); }
BENCHMARK(BM_PlayUndoOneTile720);

// A frame of play with seven tiles flying to the bar over a full board. Tiles close to their
// slot are sent back up between frames, so the bar stays in flight and never clears.
void BM_PlayFrameWhileTilesFly720(benchmark::State& state) {
  PlayBoard board;
  if (!board.stage()) {
    state.SkipWithError("the board does not build");
    return;
  }
  for (int cell = 0; cell < board.bar().max_inven; ++cell) board.stage()->MoveTileToInven(nullptr, kTop, cell * 9);
  for (auto _ : state) {
    board.engine().step(0);
    state.PauseTiming();
    for (int i = 0; i < static_cast<int>(board.bar().inven_list.size()); ++i) {
      TileHandler& tile = *board.bar().inven_list[i]->tile_handle;
      const qe::Vec3 at = tile.gameObject()->localPosition();
      if (!tile.isMove || at.y < 100.0f) {
        tile.gameObject()->setLocalPosition({at.x, 600.0f, at.z});
        tile.SetMoveDestination({i * GData::tileOffset, 0.0f}, board.bar().initPos_obj.get(), i);
      }
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlayFrameWhileTilesFly720);

}  // namespace
