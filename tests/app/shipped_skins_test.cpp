// The skins the game ships fit together: every tile set is complete and has its face, and every
// tile set and background has a preview in the skin folders, in the same order, named so that
// the skin panel can tell the kind and the tile set from the name. A set or background added
// without its preview would be missing from the skin panel and offered by no unlock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/tile_pool_handler.h"
#include "board/tile_set_catalog.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/sdl/install.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> SplitAt(const std::string& a_oText, char a_cSep) {
  std::vector<std::string> parts(1);
  for (char c : a_oText) {
    if (c == a_cSep)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

std::vector<std::string> Names(const std::vector<qe::SpritePtr>& a_oSprites) {
  std::vector<std::string> names;
  for (const auto& s : a_oSprites) names.push_back(s->name);
  return names;
}

class ShippedSkins : public ::testing::Test {
 protected:
  ShippedSkins() : engine_(Config()) { qe::sdl::installDecoders(engine_); }
  static qe::EngineConfig Config() {
    qe::EngineConfig config;
    config.dataDir = (TestProcessFolder() / "shipped-skins").string();
    return config;
  }
  std::vector<qe::SpritePtr> Pictures(const char* a_pFolder) { return engine_.resources().loadAllSprites(a_pFolder); }

  qe::Engine engine_;
};

TEST_F(ShippedSkins, EveryTileSetIsCompleteWithItsFaceAndItsPreviewInOrder) {
  const auto pictures = Pictures("Images/TileSets");
  const TilePoolHandler::TileSetMap sets = TilePoolHandler::MakeTileSets(pictures);
  // Set "A" and at least two more, and no stray picture outside a complete set.
  ASSERT_GE(sets.size(), 3u);
  EXPECT_EQ(pictures.size(), sets.size() * TileSetCatalog::kPicturesPerSet);

  const TilePoolHandler::BlockImgMap faces = TilePoolHandler::MakeBlockImgs(Pictures("Images/Blocks"));
  const std::vector<std::string> previews = Names(Pictures("Images/OtherUIs/00.TileSetUI"));
  ASSERT_EQ(previews.size(), sets.size()) << "one preview per tile set";
  for (size_t k = 0; k < sets.size(); ++k) {
    const std::string& key = sets[k].first;
    bool hasFace = false;
    for (const auto& [faceKey, sprite] : faces) hasFace |= faceKey == key;
    EXPECT_TRUE(hasFace) << "tile set " << key << " has no block image";
    // Preview k stands for set k: the chapter list and the unlock take previews by index.
    const auto parts = SplitAt(previews[k], '_');
    ASSERT_GE(parts.size(), 4u) << previews[k];
    EXPECT_EQ(parts[2], "Tile") << previews[k];
    EXPECT_EQ(parts.back(), key) << previews[k];
  }
}

TEST_F(ShippedSkins, EveryBackgroundHasItsPreviewAndTheListHasItsEmptyIcon) {
  std::vector<std::string> backgrounds;
  for (const std::string& name : Names(Pictures("Images/Backgrounds")))
    if (name.rfind("G_", 0) == 0) backgrounds.push_back(name);
  ASSERT_GE(backgrounds.size(), 3u);
  const std::vector<std::string> previews = Names(Pictures("Images/OtherUIs/01.BgSetUI"));
  ASSERT_EQ(previews.size(), backgrounds.size()) << "one preview per background";
  for (size_t k = 0; k < previews.size(); ++k) {
    const auto parts = SplitAt(previews[k], '_');
    ASSERT_GE(parts.size(), 3u) << previews[k];
    EXPECT_EQ(parts[2], "Bg") << previews[k];
    // Background k and its preview end in the same number.
    EXPECT_EQ(parts.back(), SplitAt(backgrounds[k], '_').back()) << previews[k] << " / " << backgrounds[k];
  }
  EXPECT_TRUE(engine_.resources().loadSprite("Images/OtherUIs/UI_Skin_Empty"));
}

}  // namespace
