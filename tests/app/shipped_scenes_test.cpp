// Every scene and template the game ships loads: no unknown component, no missing picture or
// sound, no dangling reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/component_types.h"
#include "app/game_wiring.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/install.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> ShippedDataFiles() {
  const std::string root = std::string(QUENLODE_SOURCE_DIR) + "/assets";
  std::vector<std::string> files;
  for (const char* folder : {"Scenes", "Templates", "Prefabs"}) {
    std::error_code ec;
    // A folder that is absent sets ec and adds no files; increment(ec) is used because ++ would
    // throw on an error.
    for (std::filesystem::recursive_directory_iterator it(root + "/" + folder, ec), end; !ec && it != end;
         it.increment(ec))
      if (it->path().extension() == ".json") files.push_back(it->path().string());
  }
  // Directory iteration order is unspecified; sorting makes failures come out in a stable order.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ShippedScenes, AllValidate) {
  qe::EngineConfig config;
  config.dataDir = (TestProcessFolder() / "shipped").string();
  qe::Engine engine(config);
  qe::sdl::installDecoders(engine);
  quenlode::RegisterComponentTypes();
  // Needed before the loop, since a scene fails validation when a hook it requires is empty.
  quenlode::InstallGameHooks();
  const auto files = ShippedDataFiles();
  // With no files found the loop would check nothing and the test would still pass.
  EXPECT_FALSE(files.empty());
  for (const std::string& file : files) {
    std::string error;
    // EXPECT, not ASSERT, so one bad file does not hide the ones after it.
    EXPECT_TRUE(qe::validateSceneFile(file, error)) << error;
  }
}

}  // namespace
