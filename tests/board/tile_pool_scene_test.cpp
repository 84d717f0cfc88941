// The tile pool over real tile objects: its picture sets, its stock of idle tiles, tiles going
// out and coming back, and the templates it is made from.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <memory>

#include "board_scene_support.h"
#include "platform/ui/graphic.h"

namespace {

// Pictures as the resource loader hands them out, without any pixels behind them.
std::vector<qe::SpritePtr> FakeSprites(const std::string& set, int count, int from = 0) {
  std::vector<qe::SpritePtr> sprites;
  for (int i = from; i < from + count; ++i) {
    auto sprite = std::make_shared<qe::Sprite>();
    sprite->name = fmt::format("TileSet_{}{:02}", set, i);
    sprites.push_back(std::move(sprite));
  }
  return sprites;
}

std::vector<qe::SpritePtr> Concat(std::vector<qe::SpritePtr> a, const std::vector<qe::SpritePtr>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(TilePoolSets, PicturesAreCutIntoCompleteSetsOf23) {
  const auto fruit = FakeSprites("Fruit", 23);
  const auto sea = FakeSprites("Sea", 23);
  const auto two = Concat(fruit, sea);

  TilePoolHandler::TileSetMap sets = TilePoolHandler::MakeTileSets(two);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0], (std::pair<std::string, std::vector<qe::SpritePtr>>{"Fruit", fruit}));
  EXPECT_EQ(sets[1], (std::pair<std::string, std::vector<qe::SpritePtr>>{"Sea", sea}));
  // 47: the last picture is ignored.
  EXPECT_EQ(TilePoolHandler::MakeTileSets(Concat(two, FakeSprites("Odd", 1))), sets);
  EXPECT_TRUE(TilePoolHandler::MakeTileSets(FakeSprites("Fruit", 22)).empty());
  // Two groups under one key: the first group's pictures stay.
  const auto again = FakeSprites("Fruit", 23, 50);
  const auto twice = TilePoolHandler::MakeTileSets(Concat(fruit, again));
  ASSERT_EQ(twice.size(), 1u);
  EXPECT_EQ(twice[0].second, fruit);
}

TEST(TilePoolSets, BlockImagesByTheLastPartOfTheirNames) {
  auto named = [](const char* name) {
    auto s = std::make_shared<qe::Sprite>();
    s->name = name;
    return qe::SpritePtr(s);
  };
  const std::vector<qe::SpritePtr> images = {named("Block_A"), named("Block_Sea"), named("Old_A")};
  const TilePoolHandler::BlockImgMap blocks = TilePoolHandler::MakeBlockImgs(images);
  EXPECT_EQ(blocks, (TilePoolHandler::BlockImgMap{{"A", images[0]}, {"Sea", images[1]}}));
}

using TilePool = BoardSceneTest;

TEST_F(TilePool, SetUpLoadsTheSetAndStocks345IdleTiles) {
  GAction::hilightDuration() = 0.3f;  // the template's 0.1 replaces it
  MakeBoard();
  ASSERT_TRUE(pool_->IsSetup());
  EXPECT_EQ(pool_->current_tileSetName, "A");
  const std::vector<qe::SpritePtr> set = pool_->GetCurrentTileImgSet();
  ASSERT_EQ(set.size(), 23u);
  for (int i = 0; i < 23; ++i) EXPECT_EQ(set[i]->name, fmt::format("TileSet_A{:02}", i));
  EXPECT_EQ(stage_->tileImgs, set) << "the board takes the set when it sets up";

  EXPECT_EQ(pool_->tileSet.Count(), 345);
  for (const qe::SpritePtr& picture : set) EXPECT_EQ(pool_->tileSet.Count(picture), 15);
  for (const auto& entry : pool_->tileSet.Entries()) {
    const TileInstance& tile = *entry.tile;
    EXPECT_FALSE(tile.tile_obj->activeSelf());
    EXPECT_EQ(tile.tile_obj->parent(), DefaultPool());
    EXPECT_TRUE(tile.tile_handle->IsBlind());
    EXPECT_EQ(tile.tile_handle->GetTileImg(), entry.picture);
    EXPECT_EQ(tile.tile_handle->stageHandle.get(), stage_);
  }
  // 150 made ahead, the other 195 on demand as the stock was filled.
  EXPECT_EQ(DefaultPool()->childCount(), 345u);
  EXPECT_EQ(pool_->tilePool->activeCount(), 345u);
  EXPECT_EQ(pool_->tilePool->idleCount(), 0u);
  EXPECT_FLOAT_EQ(GAction::hilightDuration(), 0.1f);
  EXPECT_FLOAT_EQ(GAction::moveDuration(), 0.5f);
}

TEST_F(TilePool, AnEmptyPictureMakesThreeAndKeepsTwo) {
  MakeBoard();
  qe::GameObject* layer = engine().createObject("Layer");
  const qe::SpritePtr picture = stage_->tileImgs[4];
  for (int i = 0; i < 15; ++i) ASSERT_TRUE(pool_->GetTileFromPool(0, layer, picture));
  EXPECT_EQ(pool_->tileSet.Count(picture), 0);

  TileInstancePtr tile = pool_->GetTileFromPool(3, layer, picture);
  ASSERT_TRUE(GTile::IsValidTileInstance(tile));
  EXPECT_EQ(pool_->tileSet.Count(picture), 2);
  EXPECT_EQ(pool_->tileSet.Count(), 345 - 15 + 2);
  EXPECT_EQ(tile->tile_obj->parent(), layer);
  EXPECT_TRUE(tile->tile_obj->activeInHierarchy());
  EXPECT_FALSE(tile->tile_handle->IsBlind());
  EXPECT_EQ(tile->tile_obj->localPosition(), qe::Vec3(0, 0, 0));
  EXPECT_EQ(tile->tile_handle->layerDepth, 3);
  EXPECT_EQ(tile->tile_handle->GetTileImg(), picture);
  EXPECT_EQ(layer->childCount(), 16u);
}

TEST_F(TilePool, AReturnedTileIsInvalidAndItsObjectServesAgain) {
  Build({{0, 1, 2}});
  TileInstancePtr tile = Slot(0, 1);
  qe::GameObject* object = tile->tile_obj.get();
  TileHandler& handler = *tile->tile_handle;
  handler.isMove = true;
  handler.invenIdx = 4;
  handler.moveDestination = {5, 5};

  pool_->ReturnTileToPool(tile);
  EXPECT_FALSE(GTile::IsValidTileInstance(tile));
  EXPECT_EQ(GTile::GetTilesCount(stage_->tileLayers), 2) << "a returned tile is skipped by every scan";
  EXPECT_FALSE(GTile::IsValidTileIdx(stage_->tileLayers, 0, 1) && GTile::IsValidTileInstance(Slot(0, 1)));
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(object->parent(), DefaultPool());
  EXPECT_EQ(pool_->tilePool->idleCount(), 1u);
  pool_->ReturnTileToPool(tile);  // twice: ignored
  EXPECT_EQ(pool_->tilePool->idleCount(), 1u);

  // The next tile made takes the idle object, reset to a fresh tile.
  TileInstancePtr fresh = pool_->SpawnTile(stage_->tileImgs[0], true);
  ASSERT_TRUE(GTile::IsValidTileInstance(fresh));
  EXPECT_EQ(fresh->tile_obj.get(), object);
  EXPECT_NE(fresh, tile);
  EXPECT_FALSE(handler.isMove);
  EXPECT_EQ(handler.invenIdx, -1);
  EXPECT_EQ(handler.moveDestination, qe::Vec2(0, 0));
  EXPECT_TRUE(handler.blindSearchList.empty());
  EXPECT_FALSE(handler.IsBlind());
  EXPECT_EQ(pool_->tilePool->idleCount(), 0u);
}

TEST_F(TilePool, BoardTilesComeFromTheStockOfTheirPictures) {
  // 46 cells + 2 extra = 16 triples dealt to 2 pictures: 24 tiles of each. Each picture's 15 idle
  // tiles go first; the other 9 come as three batches of three, whose spares the next two
  // requests take.
  std::vector<int> cells(46);
  for (int i = 0; i < 46; ++i) cells[i] = i;
  Build({cells}, 2);
  std::map<qe::SpritePtr, int> counts;
  for (int cell : GTile::GetTileIdx1D(stage_->tileLayers[0])) ++counts[At(0, cell).GetTileImg()];
  ASSERT_EQ(counts.size(), 2u);
  for (const auto& [picture, count] : counts) {
    EXPECT_EQ(count, 24);
    EXPECT_EQ(pool_->tileSet.Count(picture), 0);
  }
  EXPECT_EQ(pool_->tileSet.Count(), 345 - 2 * 15);
  EXPECT_EQ(pool_->tilePool->activeCount(), 345u + 2 * 9);

  // A rebuild gives the 48 tiles back first; whatever it makes beyond the stock comes from
  // those idle objects, so no object is added.
  ASSERT_TRUE(stage_->BuildStage(StageOf({cells}, 2)));
  EXPECT_EQ(GTile::GetTilesCount(stage_->tileLayers), 48);
  EXPECT_EQ(pool_->tilePool->activeCount() + pool_->tilePool->idleCount(), 345u + 2 * 9);
}

TEST_F(TilePool, ThePlayersSetIsUsedAndAMissingOneFallsBackToTheFirst) {
  LogCapture log;
  TilePoolHandler::playerTileSetName() = "Jungle";
  MakeBoard();
  EXPECT_EQ(pool_->current_tileSetName, "A");
  EXPECT_TRUE(log.Contains("no tile set \"Jungle\""));
}

TEST_F(TilePool, WithoutTheStartUpNothingSetsItselfUp) {
  GData::isInitScene() = false;
  MakeBoard();
  EXPECT_FALSE(pool_->IsSetup());
  EXPECT_TRUE(stage_->tileImgs.empty());
  EXPECT_EQ(DefaultPool()->childCount(), 0u);
}

TEST_F(TilePool, TheBoardTemplatesValidate) {
  for (const char* file : {"Tile.json", "BoardStage.json"}) {
    std::string error;
    EXPECT_TRUE(qe::validateSceneFile(std::string(QUENLODE_SOURCE_DIR) + "/assets/Prefabs/Board/" + file, error))
        << error;
  }
  // A misspelt tile template fails the board's load rather than its first build.
  std::string error;
  const std::string bad =
      R"({"object": {"name": "P", "components": [{"TilePoolHandler": {"tileTemplate": "Prefabs/Nope"}}]}})";
  ASSERT_TRUE(StageFileIO::WriteAllBytes(engine().resources().roots().front() + "/Prefabs/Bad.json",
                                         std::vector<uint8_t>(bad.begin(), bad.end())));
  EXPECT_FALSE(qe::instantiate("Prefabs/Bad", nullptr, &error));
  EXPECT_NE(error.find("tileTemplate"), std::string::npos) << error;
}

}  // namespace
