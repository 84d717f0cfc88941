#include "platform/res/asset_roots.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scene_test_support.h"

namespace qe {
namespace {

using test::TempDir;

// Each layout the program may find itself in: an installed prefix (wherever the tree was put), a build tree with and
// without its generated files, and --assets over each.
TEST(AssetRoots, FindsTheDataOfEachLayout) {
  TempDir t;
  t.write("usr/share/quenlode/Tables/a.txt", "installed");
  t.write("usr/bin/quenlode", "program");
  t.write("src/assets/Tables/a.txt", "shipped");
  t.write("build/assets-gen/Images/a.png", "generated");
  t.write("build/quenlode", "program");
  t.write("mine/Tables/a.txt", "given");
  const std::string installed = t.file("usr/share/quenlode");
  const std::string shipped = t.file("src/assets"), generated = t.file("build/assets-gen");

  struct Case {
    const char* what;
    std::string programDir, explicitDir, builtGenerated;
    std::vector<std::string> expected;
  } cases[] = {
      {"installed", t.file("usr/bin"), "", generated, {installed}},
      {"installed, --assets first", t.file("usr/bin"), t.file("mine"), generated, {t.file("mine"), installed}},
      {"build tree", t.file("build"), "", generated, {shipped, generated}},
      {"build tree, no generated files yet", t.file("build"), "", t.file("build/none"), {shipped}},
      {"build tree, --assets first", t.file("build"), t.file("mine"), generated, {t.file("mine"), generated}},
      {"program folder unknown", "", "", generated, {shipped, generated}},
  };
  for (const Case& c : cases) {
    const AssetPlaces places{c.programDir, "../share/quenlode", shipped, c.builtGenerated};
    EXPECT_EQ(FindAssetRoots(c.explicitDir, places), c.expected) << c.what;
  }
}

TEST(AssetRoots, ThisProgramIsSeenInItsOwnFolder) {
  const AssetPlaces places = ThisProgramsAssetPlaces();
  // The tests run from the build folder, where their own program is.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(places.programDir) / "platform_tests"))
      << places.programDir;
  EXPECT_FALSE(places.installedRelative.empty());
}

}  // namespace
}  // namespace qe
