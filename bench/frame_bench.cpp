// One frame of a busy screen: the engine's step plus an offscreen render of 500 images under
// one canvas, all showing the same 64 x 64 picture (about what a full board of tiles draws).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/render/draw_list.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace {

qe::SpritePtr tileSprite() {
  auto px = std::make_shared<qe::PixelData>();
  px->width = px->height = 64;
  px->rgba.resize(64 * 64 * 4);
  for (size_t i = 0; i < px->rgba.size(); i += 4) {
    px->rgba[i] = uint8_t(i % 251);
    px->rgba[i + 1] = 180;
    px->rgba[i + 2] = 90;
    px->rgba[i + 3] = 255;
  }
  auto s = std::make_shared<qe::Sprite>();
  s->width = s->height = 64;
  s->pixels = px;
  return s;
}

// 500 tiles in a 20 x 25 grid of 80-unit cells over the design area.
void buildScene(qe::Engine& engine) {
  qe::GameObject* canvas = engine.createObject("Canvas");
  canvas->addComponent<qe::Canvas>()->renderMode = qe::Canvas::RenderMode::ScreenSpaceOverlay;
  const qe::SpritePtr sprite = tileSprite();
  for (int i = 0; i < 500; ++i) {
    qe::GameObject* o = engine.createObject("Tile", canvas);
    o->setSizeDelta({80, 80});
    o->setAnchoredPosition({-320.0f + (i % 20) * 34, -600.0f + (i / 20) * 48});
    auto* img = o->addComponent<qe::Image>();
    img->sprite = sprite;
  }
}

void BM_Frame500Images(benchmark::State& state) {
  qe::Engine engine;
  buildScene(engine);
  std::string err;
  auto renderer = qe::sdl::OffscreenRenderer::create(err);
  if (!renderer) {
    state.SkipWithError(err.c_str());
    return;
  }
  for (auto _ : state) {
    engine.step(1.0f / 60);
    renderer->render(engine);
  }
}
BENCHMARK(BM_Frame500Images)->Unit(benchmark::kMillisecond);

// The headless part alone: walking the scene into draw commands.
void BM_DrawList500Images(benchmark::State& state) {
  qe::Engine engine;
  buildScene(engine);
  qe::DrawList list;
  for (auto _ : state) {
    engine.step(1.0f / 60);
    qe::buildDrawList(engine, list);
    benchmark::DoNotOptimize(list.commands.data());
  }
}
BENCHMARK(BM_DrawList500Images)->Unit(benchmark::kMicrosecond);

}  // namespace

// The benchmark target links no main of its own; this is the one for every bench/*.cpp.
