// Loading a scene file of 500 images (each with a sprite), the size of a busy menu scene, and
// copying the same tree. The sprites are decoded once and cached, as in the game, so this
// measures the loader itself: parsing, building, reading fields and resolving references.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_data.h"
#include "platform/scene/scene_file.h"

namespace {

constexpr int kObjects = 500;
constexpr int kTileImages = 23;  // one tile set's pictures

// Owns a temporary asset tree for one benchmark: the constructor writes it and the destructor
// deletes it. Declare it before the engine that uses it, so the engine is destroyed first and its
// files outlive it.
class BenchAssets {
 public:
  BenchAssets() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qe-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the string's own buffer, so pattern then holds the real,
    // unique directory name.
    dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
    std::filesystem::create_directories(dir_ + "/Scenes");
    std::filesystem::create_directories(dir_ + "/Images/TileSets");
    for (int i = 0; i < kTileImages; ++i) {
      char name[64];
      std::snprintf(name, sizeof name, "/Images/TileSets/A_%02d.png", i);
      // The content is no real PNG; the file only has to exist, because tinyPicture ignores the
      // bytes it is given.
      std::ofstream(dir_ + name) << "tile";
    }
    std::string scene = R"({"objects": [{"name": "Main Camera", "components": [{"Camera": {}}]},)"
                        R"({"name": "Canvas", "rect": {}, "components": [{"Canvas": {"worldCamera": "Main Camera"}}],)"
                        R"("children": [)";
    // Tiles fill rows of eight, 80 units apart, and cycle through the pictures: i = 25 lands at
    // (80, 240) with sprite A_02. Every object but the first brings its own leading comma.
    for (int i = 0; i < kObjects; ++i) {
      char obj[320];
      std::snprintf(obj, sizeof obj,
                    R"(%s{"name": "Tile_%d", "rect": {"size": [80, 80], "pos": [%d, %d]},)"
                    R"("components": [{"Image": {"sprite": "Images/TileSets/A_%02d", "color": [1, 1, 1, 1]}}]})",
                    i ? "," : "", i, (i % 8) * 80, (i / 8) * 80, i % kTileImages);
      scene += obj;
    }
    // Closes, in order, the children array, the Canvas object, the objects array and the root.
    scene += "]}]}";
    // The temporary stream closes at the end of the statement, so the whole scene is on disk
    // before a loader opens it.
    std::ofstream(dir_ + "/Scenes/Bench.json") << scene;
    text_ = scene;
  }
  ~BenchAssets() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::string& dir() const { return dir_; }
  const std::string& text() const { return text_; }

 private:
  std::string dir_;
  std::string text_;
};

// Stands in for the image decoder: whatever the input, it returns one opaque white RGBA pixel,
// which keeps real decoding out of the figures.
std::shared_ptr<qe::PixelData> tinyPicture(const std::vector<uint8_t>&, std::string&) {
  auto p = std::make_shared<qe::PixelData>();
  p->width = p->height = 1;
  p->rgba = {255, 255, 255, 255};
  return p;
}

struct BenchEngine {
  explicit BenchEngine(const BenchAssets& assets) : engine(config(assets)) {
    qe::installSceneLoader(engine);
    engine.resources().setImageDecoder(tinyPicture);
  }
  // Static because it runs in the initializer list, before the engine member exists. The data
  // directory lies inside the asset tree, so it is deleted along with it.
  static qe::EngineConfig config(const BenchAssets& assets) {
    qe::EngineConfig c;
    c.assetsDir = assets.dir();
    c.dataDir = assets.dir() + "/data";
    return c;
  }
  qe::Engine engine;
};

// Parses the text held in memory, so neither file reading nor object building is timed.
void BM_ParseScene500(benchmark::State& state) {
  BenchAssets assets;
  for (auto _ : state) {
    std::string error;
    auto data = qe::parseSceneData(assets.text(), "Bench.json", error);
    if (!data) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_ParseScene500);

void BM_LoadScene500(benchmark::State& state) {
  BenchAssets assets;
  BenchEngine b(assets);
  for (auto _ : state) {
    std::string error;
    // Single mode: each load also unloads the previous copy of the scene.
    if (!b.engine.scenes().loadScene("Bench", qe::LoadSceneMode::Single, &error)) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_LoadScene500)->Unit(benchmark::kMillisecond);

void BM_CopyCanvas500(benchmark::State& state) {
  BenchAssets assets;
  BenchEngine b(assets);
  std::string error;
  if (!b.engine.scenes().loadScene("Bench", qe::LoadSceneMode::Single, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  qe::GameObject* canvas = b.engine.find("Canvas");
  for (auto _ : state) {
    qe::GameObject* copy = qe::instantiate(*canvas, nullptr, &error);
    if (!copy) state.SkipWithError(error.c_str());
    // Removing the copy is left out of the time, and flushing at once keeps copies from piling up
    // between iterations.
    state.PauseTiming();
    b.engine.destroy(copy);
    b.engine.flushDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyCanvas500)->Unit(benchmark::kMillisecond);

}  // namespace
