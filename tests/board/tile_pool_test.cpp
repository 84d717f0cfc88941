// The tile pool's picture sets and its stock of idle tiles.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>

#include "board/tile_set_catalog.h"
#include "board/tile_stock.h"

namespace {

std::vector<std::string> SetImages(const std::string& name, int count, int from = 0) {
  std::vector<std::string> names;
  for (int i = from; i < from + count; ++i) names.push_back(fmt::format("Tile_{}{:02}", name, i));
  return names;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(TileSets, PicturesGroupInCompleteSetsOf23) {
  using Group = TileSetCatalog::Group;
  const auto two = Concat(SetImages("Fruit", 23), SetImages("Animal", 23));
  EXPECT_EQ(TileSetCatalog::GroupTileSets(two), (std::vector<Group>{{"Fruit", 0}, {"Animal", 23}}));
  // 47: the last picture starts no set of its own.
  EXPECT_EQ(TileSetCatalog::GroupTileSets(Concat(two, {"Tile_Extra00"})),
            (std::vector<Group>{{"Fruit", 0}, {"Animal", 23}}));
  EXPECT_TRUE(TileSetCatalog::GroupTileSets(SetImages("Fruit", 22)).empty());
  EXPECT_TRUE(TileSetCatalog::GroupTileSets({}).empty());
  // Two groups under one key: the first stays. The key comes from a group's first picture only.
  const auto twice = Concat(SetImages("Fruit", 23), SetImages("Fruit", 23, 40));
  EXPECT_EQ(TileSetCatalog::GroupTileSets(twice), (std::vector<Group>{{"Fruit", 0}}));
}

TEST(TileSets, KeysComeFromTheLastPartOfTheName) {
  EXPECT_EQ(TileSetCatalog::GetTileSetKey("Tile_Fruit00"), "Fruit");
  EXPECT_EQ(TileSetCatalog::GetTileSetKey("A_B_Sea07"), "Sea");
  EXPECT_EQ(TileSetCatalog::GetTileSetKey("Plain12"), "Plain");
  EXPECT_EQ(TileSetCatalog::GetTileSetKey("Tile_7"), "");  // shorter than its two digits
  EXPECT_EQ(TileSetCatalog::GetBlockImgKey("Block_Fruit"), "Fruit");
  EXPECT_EQ(TileSetCatalog::GetBlockImgKey("Block"), "Block");
  const std::vector<std::pair<std::string, int>> blocks = {{"Fruit", 0}, {"Sea", 1}};
  EXPECT_EQ(TileSetCatalog::GroupBlockImgs({"Block_Fruit", "Block_Sea", "Old_Fruit"}), blocks);
}

// A tile stands for an object: its number, and whether it is still out of the pool.
struct FakeTile {
  int id = -1;
  bool isActive = false;
  std::shared_ptr<bool> isValid = std::make_shared<bool>(true);
};

class TileStockTest : public ::testing::Test {
 protected:
  TileStock<FakeTile, int> stock{[this](const int&, bool isActive) {
                                   made.push_back(FakeTile{static_cast<int>(made.size()), isActive});
                                   return made.back();
                                 },
                                 [](const FakeTile& t) { return *t.isValid; }};
  std::vector<FakeTile> made;
};

TEST_F(TileStockTest, LoadMakesFifteenIdleTilesPerPicture) {
  std::vector<int> pictures(23);
  for (int i = 0; i < 23; ++i) pictures[i] = i;
  stock.Load(pictures);
  EXPECT_EQ(stock.Count(), 345);
  EXPECT_EQ(stock.Count(7), 15);
  for (const auto& entry : stock.Entries()) EXPECT_FALSE(entry.tile.isActive);
  stock.Load(pictures);  // a stock that holds tiles is not filled again
  EXPECT_EQ(stock.Count(), 345);
}

TEST_F(TileStockTest, AnEmptyPictureMakesThreeAndKeepsTwo) {
  const FakeTile first = stock.Take(4);
  EXPECT_EQ(first.id, 2);  // the third made, the active one
  EXPECT_TRUE(first.isActive);
  EXPECT_EQ(stock.Count(4), 2);
  const FakeTile second = stock.Take(4);
  EXPECT_EQ(second.id, 0);  // the first idle one in stock order
  EXPECT_EQ(stock.Take(4).id, 1);
  EXPECT_EQ(stock.Count(), 0);
  EXPECT_EQ(stock.Take(4).id, 5);
  EXPECT_EQ(made.size(), 6u);
}

TEST_F(TileStockTest, InvalidTilesAreSkipped) {
  stock.Load({1});
  *made[0].isValid = false;  // went back to the pool
  EXPECT_EQ(stock.Count(1), 14);
  EXPECT_EQ(stock.Take(1).id, 1);
  stock.Remove([](const FakeTile& t) { return !*t.isValid; });
  EXPECT_EQ(stock.Count(), 13);
}

}  // namespace
