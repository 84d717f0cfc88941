// The real play scene of the whole game with the largest board (ten full layers, 720 tiles)
// while tiles fly: one tile on its way into the bar, then back to its cell by an undo, over and
// over, so something is always moving. Measured per frame: the game's step alone (headless
// nothing is drawn), the step with an offscreen render, the heap allocations of a steady frame,
// and how many frames pass from a tap on a free tile to the first frame in which it moves.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "app/component_types.h"
#include "app/game_wiring.h"
#include "board/appearence_obj_cs.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/my_play_scene_manager.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "framework/core/static_state.h"
#include "full_stage.h"
#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/install.h"
#include "platform/sdl/offscreen_renderer.h"
#include "play/inventory_handler.h"
#include "services/native/service_settings.h"

// Every heap allocation of this program is counted, so a benchmark can report those of a frame.
namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// GCC inlines these into delete expressions and then takes the free() for one that does not
// match the operator new it saw, although this file replaces both (a false alarm of
// -Wmismatched-new-delete on replaced global operators).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class PlayScene {
 public:
  PlayScene() {
    static_state::ResetAll();
    CServiceSettings::Get().m_oCountryCode = "US";
    qe::EngineConfig config;
    config.headless = true;
    config.fixedDt = 1.0f / 60;
    config.seed = 7;
    config.dataDir = (std::filesystem::temp_directory_path() / "quenlode_play_scene_bench").string();
    std::filesystem::remove_all(config.dataDir);
    engine = std::make_unique<qe::Engine>(config);
    qe::sdl::installDecoders(*engine);
    quenlode::RegisterComponentTypes();
    quenlode::InstallGameHooks();
    qe::installSceneLoader(*engine);
    GData::userData().watchTutorial = 3;  // no tutorial page over the board
    GData::isLoadFirst() = false;
    engine->scenes().loadScene("02.PlayScene", qe::LoadSceneMode::Single, nullptr);
    for (int i = 0; i < 1200 && !Ready(); ++i) engine->step(0);
    stage = MyPlaySceneManager::GetHandler<StageTileHandler>("StageTileHandler");
    if (stage) stage->BuildStage(FullStage());
    for (int i = 0; i < 120; ++i) engine->step(0);
    bar = MyPlaySceneManager::GetObj("Inventory")->getComponent<InventoryHandler>();
  }
  ~PlayScene() { static_state::ResetAll(); }

  bool Ready() const {
    return MyPlaySceneManager::GetHandler<StageTileHandler>("StageTileHandler") && !AppearenceObjCs::IsCoverActive() &&
           engine->scenes().activeScene() && engine->scenes().activeScene()->name() == "02.PlayScene";
  }

  TileInstancePtr FreeTile() const {
    for (int d = static_cast<int>(stage->tileLayers.size()) - 1; d >= 0; --d)
      for (const TileInstancePtr& tile : stage->tileLayers[d].tileList)
        if (GTile::IsValidTileInstance(tile) && !tile->tile_handle->IsBlind()) return tile;
    return nullptr;
  }
  qe::Vec2 CentreOf(const qe::GameObject& o) const {
    const qe::Rect r = qe::screenRectOf(*engine, o);
    return engine->screen().screenToDesign({(r.min().x + r.max().x) / 2, (r.min().y + r.max().y) / 2});
  }
  // Keeps a tile in the air: a free one goes into the bar; once it has landed, it goes back.
  void KeepOneFlying() {
    if (bar->inven_list.empty()) {
      if (TileInstancePtr tile = FreeTile()) {
        tile->tile_handle->tileIdx = tile->tile_handle->fieldIdx;
        stage->MoveTileToInven(tile->tile_obj.get(), tile->tile_handle->layerDepth, tile->tile_handle->fieldIdx);
      }
    } else if (!bar->inven_list.front()->tile_handle->isMove) {
      stage->UndoOneTile(true, true, -2);
    }
  }

  std::unique_ptr<qe::Engine> engine;
  StageTileHandler* stage = nullptr;
  InventoryHandler* bar = nullptr;
};

void BM_PlayFrameWhileTilesFly(benchmark::State& state) {
  PlayScene play;
  if (!play.stage || play.stage->tileLayers.empty()) return state.SkipWithError("no play scene");
  for (auto _ : state) {
    play.KeepOneFlying();
    play.engine->step(0);
  }
}
BENCHMARK(BM_PlayFrameWhileTilesFly)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameWhileTilesFlyRendered(benchmark::State& state) {
  PlayScene play;
  if (!play.stage || play.stage->tileLayers.empty()) return state.SkipWithError("no play scene");
  std::string error;
  auto renderer = qe::sdl::OffscreenRenderer::create(error);
  if (!renderer) return state.SkipWithError(error.c_str());
  play.engine->setRenderer(renderer.get());
  for (auto _ : state) {
    play.KeepOneFlying();
    play.engine->step(0);
    renderer->render(*play.engine);
  }
}
BENCHMARK(BM_PlayFrameWhileTilesFlyRendered)->Unit(benchmark::kMillisecond);

// Heap allocations of one steady frame of play (a tile in the air), as a counter.
void BM_PlayFrameAllocations(benchmark::State& state) {
  PlayScene play;
  if (!play.stage || play.stage->tileLayers.empty()) return state.SkipWithError("no play scene");
  for (int i = 0; i < 120; ++i) play.KeepOneFlying(), play.engine->step(0);
  long frames = 0;
  const long before = g_allocations.load();
  for (auto _ : state) {
    play.engine->step(0);
    ++frames;
    if (!play.bar->inven_list.empty() && !play.bar->inven_list.front()->tile_handle->isMove) {
      state.PauseTiming();
      play.KeepOneFlying();
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) / frames;
}
BENCHMARK(BM_PlayFrameAllocations)->Unit(benchmark::kMicrosecond);

// Frames from the release of a tap on a free tile to the first frame in which the tile moves.
void BM_TapToFirstMove(benchmark::State& state) {
  PlayScene play;
  if (!play.stage || play.stage->tileLayers.empty()) return state.SkipWithError("no play scene");
  long taps = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    while (!play.bar->inven_list.empty()) {
      play.stage->UndoOneTile(true, true, -2);
      for (int i = 0; i < 90; ++i) play.engine->step(0);
    }
    TileInstancePtr tile = play.FreeTile();
    if (!tile) break;
    const qe::Vec2 at = play.CentreOf(*tile->tile_obj);
    const qe::Vec3 start = tile->tile_obj->position();
    state.ResumeTiming();
    play.engine->events().queuePointerDown(at);
    play.engine->step(0);
    play.engine->events().queuePointerUp(at);
    int n = 0;
    do {
      play.engine->step(0);
      ++n;
    } while (n < 60 && tile->tile_obj->position().xy() == start.xy());
    frames += n;
    ++taps;
  }
  state.counters["frames_to_first_move"] = taps ? static_cast<double>(frames) / taps : -1;
}
BENCHMARK(BM_TapToFirstMove)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
