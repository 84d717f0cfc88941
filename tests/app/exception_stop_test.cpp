// A scene that throws while it is built stops the game, never silently: the game run in this
// process ends with its own status, and the exception record is in the log file on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/game_app.h"
#include "framework/core/c_component.h"
#include "framework/tables/writable_paths.h"
#include "platform/scene/component_registry.h"
#include "support/temp_dir.h"

namespace {

struct ThrowOnAwake : CComponent {
  std::string_view typeName() const override { return "ThrowOnAwake"; }
  void Awake() override { throw std::runtime_error("the scene cannot be set up"); }
};

TEST(ExceptionStop, AnExceptionWhileASceneIsBuiltStopsTheGameWithItsRecordWritten) {
  TempDir dir;
  // The shipped assets and one scene of the test's own whose only object throws when it wakes.
  const std::filesystem::path assets = dir.file("assets");
  std::filesystem::copy(std::string(QUENLODE_SOURCE_DIR) + "/assets", assets, std::filesystem::copy_options::recursive);
  std::ofstream(assets / "Scenes" / "99.BrokenScene.json")
      << R"({"objects": [{"name": "Broken", "components": [{"ThrowOnAwake": {}}]}]})";
  qe::ComponentRegistry::add<ThrowOnAwake>("ThrowOnAwake");

  quenlode::GameOptions options;
  options.headless = true;
  options.scene = "99.BrokenScene";
  options.assetsDir = assets.string();
  options.dataDir = dir.file("data");
  options.country = "US";
  int status = 0;
  EXPECT_NO_THROW(status = quenlode::RunGame(options));
  EXPECT_EQ(status, quenlode::kExitStoppedByException);

  std::ifstream in(writable_paths::LogFile(writable_paths::WritableDir(options.dataDir)));
  const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(log.find("LogType: Exception\nCondition: std::runtime_error: the scene cannot be set up\nStackTrace:\n"
                     "the frame loop of the game\n"),
            std::string::npos)
      << log;
}

}  // namespace
