// The resource cache: one load per key, the first asset under a key stays, failures cached.
#include <gtest/gtest.h>

#include "framework/resources/c_res_manager.h"
#include "platform/engine.h"
#include "support/fixed_step_engine.h"

namespace {

struct ResManagerTest : ::testing::Test {
  ResManagerTest() : engine(FixedStepConfig("res-manager")) { res = CResManager::Create(); }
  // Each call makes a new object, so comparing two results compares identity: equal pointers mean
  // the cache answered, even where names match.
  static CResManager::SpritePtr sprite(const std::string& name) {
    auto s = std::make_shared<qe::Sprite>();
    s->name = name;
    return s;
  }
  qe::Engine engine;
  CResManager* res = nullptr;
};

TEST_F(ResManagerTest, AutoCreateLoadsOnceAndCachesFailures) {
  int loads = 0;
  // An empty any stands for a failed load; the counter shows whether a lookup reached the loader
  // at all.
  res->AddResCreator(EResKind::SPRITE, [&](const std::string& key) {
    ++loads;
    return key == "Images/Missing" ? std::any() : std::any(sprite(key));
  });
  auto a = res->GetSprite("Images/Apple");
  auto b = res->GetSprite("Images/Apple");
  EXPECT_EQ(a, b);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(res->GetSprite("Images/Missing"), nullptr);
  EXPECT_EQ(res->GetSprite("Images/Missing"), nullptr);
  EXPECT_EQ(loads, 2) << "a failed load is cached as null";
  // With false the lookup does not call the loader for an absent key, so the count stays at 2.
  EXPECT_EQ(res->GetSprite("Images/Other", false), nullptr);
  EXPECT_EQ(loads, 2);
}

TEST_F(ResManagerTest, LoaderOfTheWrongKindGivesNull) {
  // The any holds a sprite pointer although it is registered for audio, so the lookup must yield
  // null and not a pointer of the wrong type.
  res->AddResCreator(EResKind::AUDIO_CLIP, [&](const std::string& key) { return std::any(sprite(key)); });
  EXPECT_EQ(res->GetAudioClip("Sounds/Pick Coin"), nullptr);
}

TEST_F(ResManagerTest, AddKeepsTheFirstAssetAndRemoveForgets) {
  auto first = sprite("first"), second = sprite("second");
  res->AddSprite("Key", first);
  res->AddSprite("Key", second);
  // Automatic loading is off here, so the result can come only from what was added.
  EXPECT_EQ(res->GetSprite("Key", false), first);
  res->RemoveSprite("Key");
  EXPECT_FALSE(res->Contains(EResKind::SPRITE, "Key"));
  res->RemoveSprite("Key");  // absent: nothing happens
}

TEST_F(ResManagerTest, DefaultAssetsExistAndAreNotReplaced) {
  auto mesh = res->GetMesh("DefaultMesh");
  ASSERT_NE(mesh, nullptr);
  // Two triangles that share corners 0 and 2 form one quad.
  EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
  auto white = res->GetSprite("DefaultSprite", false);
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->pixels->rgba, (std::vector<uint8_t>{255, 255, 255, 255}));
  // Running the set-up again must keep the same object, or sprites already handed out would differ
  // from the cached one.
  res->SetupDefaultReses();
  EXPECT_EQ(res->GetSprite("DefaultSprite", false), white);
}

TEST_F(ResManagerTest, MissingTextResourceIsNullTwice) {
  EXPECT_EQ(res->GetTextAsset("Tables/NoSuchTable"), nullptr);
  EXPECT_EQ(res->GetTextAsset("Tables/NoSuchTable"), nullptr);
  // A cached failure counts as contained, so Contains does not prove that an asset is there.
  EXPECT_TRUE(res->Contains(EResKind::TEXT, "Tables/NoSuchTable"));
}

}  // namespace
