// Labels bound to game values (TextAutoUpdate), the last-number rewrite (TextHandler) and the
// coin counter (ZoGameCoin), on real labels in a headless engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/g_data.h"
#include "menus/menu_components.h"
#include "menus/text_auto_update.h"
#include "menus/text_handler.h"
#include "menus/zo_game_coin.h"
#include "platform/res/resources.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/graphic.h"
#include "play/play_test_support.h"

namespace {

// Checks what labels show when they are bound to game values, when their last number is rewritten
// and when they count coins. MakeLabel builds a label with the component under test and wakes it.
// The tests then set values in GData or in the shared user data, run frames with Steps and read
// the text back. ChangeLastNum and GroupThousands are called directly and need no frame. The
// constructor registers the components and installs the loader, which the scene file test relies
// on.
class DataBoundTextTest : public PlayEngineTest {
 protected:
  DataBoundTextTest() {
    qe::registerEngineComponents();
    RegisterMenuComponents();
    InstallMenuHooks();
    qe::installSceneLoader(engine);
  }

  // A label with its text and component T, set up before the object wakes.
  template <class T>
  T* MakeLabel(const std::string& a_oText, const std::function<void(T*)>& a_oSetup = nullptr) {
    qe::GameObject* object = engine.createObject("Label");
    // Kept inactive until the setup has run, so the component wakes with its fields already filled
    // in instead of with their defaults.
    object->setActive(false);
    // The member follows the newest label only. Labels from earlier calls stay in the engine, so a
    // test that loops must check each one before making the next.
    label = object->addComponent<qe::Text>();
    label->text = a_oText;
    T* component = object->addComponent<T>();
    if (a_oSetup) a_oSetup(component);
    object->setActive(true);
    return component;
  }

  qe::Text* label = nullptr;
  UserData& data = GData::userData();
};

TEST_F(DataBoundTextTest, BoundLabelsShowTheirValue) {
  GData::current_chapter() = 4;
  GData::current_lv() = 12;
  data.openChapter = 6;
  data.openLevel = 3;
  data.itemCnt_undo = 1234;  // no cap here: only the item badges stop at 999
  data.itemCnt_hint = 0;
  data.itemCnt_shuffle = 7;
  struct Case {
    StaticDataType type;
    SeparatorType sep;
    int index;
    const char* text;
    const char* shown;
  };
  // With the default separator the value replaces the whole text, and a type of DEFAULT empties
  // it. With SEP_SPACE, dataIndex picks one word counted from 1, and -1 picks the last: index 2
  // turns "Stage 0-0" into "Stage 4-12", and -1 turns the third word of "Go to 0-0" into "4-12".
  const Case cases[] = {
      {StaticDataType::DEFAULT, SeparatorType::DEFAULT, 0, "Old words", ""},
      {StaticDataType::DATA_CURRENT_CHAPTER, SeparatorType::DEFAULT, 0, "x", "4"},
      {StaticDataType::DATA_OPEN_CHAPTER_AND_LEVEL, SeparatorType::DEFAULT, 0, "x", "6-3"},
      {StaticDataType::DATA_ITEM_CNT_UNDO, SeparatorType::DEFAULT, 0, "x", "1234"},
      {StaticDataType::DATA_ITEM_CNT_HINT, SeparatorType::DEFAULT, 0, "x", "0"},
      {StaticDataType::DATA_ITEM_CNT_SHUFFLE, SeparatorType::DEFAULT, 0, "x", "7"},
      {StaticDataType::DATA_CURRENT_CHAPTER_AND_LEVEL, SeparatorType::SEP_SPACE, 2, "Stage 0-0", "Stage 4-12"},
      {StaticDataType::DATA_CURRENT_CHAPTER_AND_LEVEL, SeparatorType::SEP_SPACE, -1, "Go to 0-0", "Go to 4-12"},
      {StaticDataType::DATA_CURRENT_CHAPTER, SeparatorType::SEP_SPACE, 1, "x of 20", "4 of 20"},
      // A word the sentence does not have, or no value, leaves the scene's words alone.
      {StaticDataType::DATA_CURRENT_CHAPTER, SeparatorType::SEP_SPACE, 3, "Chapter 1", "Chapter 1"},
      {StaticDataType::DEFAULT, SeparatorType::SEP_SPACE, 1, "Chapter 1", "Chapter 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" -> ") + c.shown);
    MakeLabel<TextAutoUpdate>(c.text, [&](TextAutoUpdate* t) {
      t->updateDataType = c.type;
      t->separatorType = c.sep;
      t->dataIndex = c.index;
    });
    Steps(1);
    EXPECT_EQ(label->text, c.shown);
  }
}

// The stage label follows a stage change within one frame, and keeps its first word.
TEST_F(DataBoundTextTest, StageLabelFollowsTheStageWithinAFrame) {
  GData::current_chapter() = 1;
  GData::current_lv() = 20;
  TextAutoUpdate* bound = MakeLabel<TextAutoUpdate>("Level ?", [](TextAutoUpdate* t) {
    t->updateDataType = StaticDataType::DATA_CURRENT_CHAPTER_AND_LEVEL;
    t->separatorType = SeparatorType::SEP_SPACE;
    t->dataIndex = 2;
  });
  Steps(1);
  EXPECT_EQ(label->text, "Level 1-20");
  // The chapter comes first and the level second, the same order as in the shown "1-20".
  EXPECT_EQ(bound->iValue, (std::vector<int>{1, 20}));
  GData::current_chapter() = 2;
  GData::current_lv() = 1;
  Steps(1);
  // The second update has to find word 2 again in "Level 1-20", the text the first one wrote, and
  // replace it without adding to it.
  EXPECT_EQ(label->text, "Level 2-1");
}

TEST_F(DataBoundTextTest, NothingIsBoundOutsideAnInitialisedScene) {
  // Cleared before the label is made, so neither its waking nor a later frame sees an initialised
  // scene. Otherwise the default separator would replace the whole word "Stage" with the chapter
  // number.
  GData::isInitScene() = false;
  MakeLabel<TextAutoUpdate>("Stage",
                            [](TextAutoUpdate* t) { t->updateDataType = StaticDataType::DATA_CURRENT_CHAPTER; });
  Steps(2);
  EXPECT_EQ(label->text, "Stage");
}

// Scene files name the values (or write their numbers); anything else fails the load.
TEST_F(DataBoundTextTest, SceneFilesNameTheValues) {
  const std::filesystem::path assets = dir.path() / "assets";
  std::filesystem::create_directories(assets / "Templates");
  engine.resources().addRoot(assets.string());
  // The fields are pasted between the braces of TextAutoUpdate, so callers pass bare "name": value
  // pairs separated by commas, without braces of their own.
  auto write = [&](const std::string& a_oName, const std::string& a_oFields) {
    std::ofstream(assets / "Templates" / (a_oName + ".json"))
        << R"({"object": {"name": "L", "components": [{"Text": {"text": "Stage 0"}}, {"TextAutoUpdate": {)" << a_oFields
        << "}}]}}";
  };
  write("Named", R"("updateDataType": "DATA_CURRENT_CHAPTER_AND_LEVEL", "separatorType": "SEP_SPACE", "dataIndex": 2)");
  // The numbers must give the same label as the names in the file above. Index -1 lands on the
  // same word as index 2 there, because "Stage 0" has two words.
  write("Numbered", R"("updateDataType": "5", "separatorType": "0", "dataIndex": -1)");
  write("Unknown", R"("updateDataType": "DATA_COINS")");
  GData::current_chapter() = 3;
  GData::current_lv() = 9;
  for (const char* name : {"Named", "Numbered"}) {
    SCOPED_TRACE(name);
    std::string error;
    qe::GameObject* object = qe::instantiate(std::string("Templates/") + name, nullptr, &error);
    ASSERT_TRUE(object) << error;
    Steps(1);
    EXPECT_EQ(object->getComponent<qe::Text>()->text, "Stage 3-9");
  }
  std::string error;
  // A value that is not known must fail the whole load, not fall back to DEFAULT, which would
  // leave a label silently blank or unbound.
  EXPECT_FALSE(qe::instantiate("Templates/Unknown", nullptr, &error));
  EXPECT_NE(error.find("updateDataType"), std::string::npos) << error;
}

TEST_F(DataBoundTextTest, TheLastNumberIsReplaced) {
  struct Case {
    const char* text;
    const char* separator;
    int number;
    const char* shown;
  };
  // The last part that is wholly a number is the one replaced, wherever it stands: in "Level 7 of
  // many" neither "many" nor "of" counts, so 7 becomes 9. The other parts and the separators stay
  // as they were, and a text without a number is unchanged.
  const Case cases[] = {
      {"Level 7 of 20", " ", 25, "Level 7 of 25"},
      {"20 coins", " ", 1500, "1500 coins"},
      {"Level 7 of many", " ", 9, "Level 9 of many"},
      {"3/5", "/", 4, "3/4"},
      {"No number here", " ", 5, "No number here"},
      {"x-2 y", " ", 5, "x-2 y"},  // "x-2" is not a number
      {"", " ", 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextHandler* handler = MakeLabel<TextHandler>(c.text);
    handler->ChangeLastNum(c.number, c.separator);
    // Read without a Steps call, since the rewrite has to show as soon as ChangeLastNum returns.
    EXPECT_EQ(label->text, c.shown);
  }
}

TEST_F(DataBoundTextTest, CoinCounterGroupsThousands) {
  struct Case {
    int golds;
    const char* shown;
  };
  // Groups of three are counted from the right and the sign stays out of them, so -1234 gives
  // "-1,234". The last case is the largest 32-bit int.
  const Case cases[] = {{0, "0"},
                        {999, "999"},
                        {1000, "1,000"},
                        {12345, "12,345"},
                        {1000000, "1,000,000"},
                        {-1234, "-1,234"},
                        {2147483647, "2,147,483,647"}};
  for (const Case& c : cases) EXPECT_EQ(ZoGameCoin::GroupThousands(c.golds), c.shown) << c.golds;
}

// The counter writes its text when the coins change and leaves it alone while they stay.
TEST_F(DataBoundTextTest, CoinCounterRewritesOnlyOnChange) {
  data.gameGolds = 12345;
  qe::GameObject* counter = engine.createObject("CoinBg");
  // The counter sleeps until its CoinTxt child and its component both exist, so the label is there
  // to be found when it wakes.
  counter->setActive(false);
  qe::Text* coins = engine.createObject("CoinTxt", counter)->addComponent<qe::Text>();
  ZoGameCoin* coin = counter->addComponent<ZoGameCoin>();
  counter->setActive(true);
  Steps(1);
  EXPECT_EQ(coins->text, "12,345");
  EXPECT_EQ(coin->cachedGold, 12345);
  // The coins stay at 12345 over the next three frames, so the marker survives only if the counter
  // compares with its cached amount before writing.
  coins->text = "marked";  // what a rewrite would replace
  Steps(3);
  EXPECT_EQ(coins->text, "marked");
  // A drop is used because spent coins show in the very next frame, while a gain would climb over
  // many frames and one step would not reach the total.
  data.gameGolds = 12305;
  Steps(1);
  EXPECT_EQ(coins->text, "12,305");
}

}  // namespace
