// A simulated player's whole play of a stage through the real play scene, headless and in fixed
// steps, as `quenlode --autoplay` plays it: the scene loaded, the board built and flown in, every
// tap through the pointer with the bar at rest between them, up to the result panel. The figure
// is the wall time of one play, with the frames and taps it took as counters.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/autoplay_bridge.h"
#include "app/autoplay_run.h"
#include "app/component_types.h"
#include "app/game_wiring.h"
#include "framework/core/static_state.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/install.h"
#include "services/native/service_settings.h"

namespace {

void BM_AutoplayGreedyStage(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  static_state::ResetAll();
  CServiceSettings::Get().m_oCountryCode = "US";
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "quenlode_autoplay_bench";
  std::filesystem::remove_all(data);
  qe::EngineConfig config;
  config.headless = true;
  config.fixedDt = 1.0f / 60;
  config.dataDir = data.string();
  {
    qe::Engine engine(config);
    qe::sdl::installDecoders(engine);
    quenlode::RegisterComponentTypes();
    quenlode::InstallGameHooks();
    qe::installSceneLoader(engine);
    qe::ScriptDriver driver;
    auto owned = std::make_unique<quenlode::PolicyBridge>();
    quenlode::PolicyBridge& bridge = *owned;
    driver.setAutoplay(std::move(owned));
    const qe::ScriptDriver::FrameFn frame = [&engine] { engine.step(0); };
    std::string error;
    if (!engine.scenes().loadScene("00.InitScene", qe::LoadSceneMode::Single, &error) ||
        !quenlode::WaitForGameScene(engine, frame)) {
      state.SkipWithError("the start-up never reached a game scene");
      return;
    }
    int64_t frames = 0, taps = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
      const int64_t before = engine.time().frameCount();
      quenlode::StagePlay play;
      if (!quenlode::PlayStage(engine, driver, bridge, frame, "greedy", 1, level, seed++, play, error)) {
        state.SkipWithError(error.c_str());
        break;
      }
      frames += engine.time().frameCount() - before;
      taps += play.taps;
    }
    state.counters["frames/play"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["taps/play"] = benchmark::Counter(static_cast<double>(taps), benchmark::Counter::kAvgIterations);
    engine.quit();
  }
  static_state::ResetAll();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_AutoplayGreedyStage)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
