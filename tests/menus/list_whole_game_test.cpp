// The list scene in the whole game: from the title to the chapter grid, into chapter 1's level
// list, and level 1 starts 1-1; the back key in the list goes to the title. The list scene is
// the shipped one when there is one, else the small one beside this test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/g_action.h"
#include "board/g_data.h"
#include "menus/button_handler.h"
#include "menus/list/list_buttons_handler.h"
#include "platform/res/resources.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "support/game_session.h"

namespace {

class ListWholeGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.engine().resources().addRoot(std::string(QUENLODE_SOURCE_DIR) + "/tests/menus/data");
    UserData& data = GData::userData();
    data.watchTutorial = 3;  // a returning player: no tutorial in the way
  }

  // The list of that kind in the active scene, or null.
  ListButtonsHandler* FindList(ListType a_eType) {
    const qe::Scene* scene = game.engine().scenes().activeScene();
    if (!scene) return nullptr;
    for (const auto& root : scene->roots()) {
      std::vector<ListButtonsHandler*> lists;
      root->getComponentsInChildren(lists);
      for (ListButtonsHandler* list : lists)
        if (list->listInfo.listType == a_eType) return list;
    }
    return nullptr;
  }
  void TapCell(ListButtonsHandler* a_oList, size_t a_nCell) {
    ASSERT_LT(a_nCell, a_oList->listBtns.size());
    qe::GameObject* zone = a_oList->listBtns[a_nCell]->findDescendant("ClickZone");
    ASSERT_TRUE(zone && zone->activeInHierarchy());
    game.TapObj(*zone);
  }
  // From the title, as its list button does.
  void GoToListFromTitle() {
    // The title's list button; the title made here carries one where its scene has none yet.
    ButtonHandler* toList = nullptr;
    std::vector<ButtonHandler*> buttons;
    for (const auto& root : game.engine().scenes().activeScene()->roots()) root->getComponentsInChildren(buttons);
    for (ButtonHandler* button : buttons)
      if (button->btn.btnType == BtnType::BTN_GO_LIST) toList = button;
    if (!toList) {
      toList = game.engine().createObject("ListBtn", nullptr)->addComponent<ButtonHandler>();
      toList->btn.btnType = BtnType::BTN_GO_LIST;
    }
    toList->OnClickButton();
    ASSERT_TRUE(
        game.StepUntil([&] { return game.RootScene() == "03.ListScene" && FindList(ListType::LST_CHAPTER_BTN); }, 600))
        << "at " << game.RootScene();
    game.Seconds(0.5f);
  }

  std::string TextOf(const qe::GameObject* a_oRoot, const char* a_pChild) {
    qe::GameObject* o = a_oRoot ? a_oRoot->findDescendant(a_pChild) : nullptr;
    auto* text = o ? o->getComponent<qe::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  std::string TextOf(const char* a_pObject, const char* a_pChild) {
    return TextOf(game.engine().scenes().activeScene()->find(a_pObject), a_pChild);
  }

  GameSession game;
};

TEST_F(ListWholeGameTest, TitleToListAndBackThenChapterOneStartsLevelOne) {
  // As `--scene 01.TitleScene`: the start-up chain first, then the title, which reads the record.
  ASSERT_TRUE(game.Open("01.TitleScene"));
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "01.TitleScene" && GAction::IS_LOAD_OK(); }, 1200));
  game.Seconds(0.5f);
  GoToListFromTitle();
  game.BackKey();
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "01.TitleScene"; }, 600));
  game.Seconds(0.5f);

  GoToListFromTitle();
  ListButtonsHandler* chapters = FindList(ListType::LST_CHAPTER_BTN);
  ASSERT_TRUE(chapters);
  TapCell(chapters, 0);
  game.Step(2);
  ListButtonsHandler* levels = FindList(ListType::LST_LEVEL_BTN);
  ASSERT_TRUE(levels);
  ASSERT_TRUE(levels->gameObject()->activeInHierarchy()) << "chapter 1's level list is shown";
  EXPECT_EQ(GData::current_chapter(), 1);
  TapCell(levels, 0);
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "02.PlayScene"; }, 600));
  EXPECT_EQ(GData::GetStrStage(), "1-1");
}

// A Korean player half-way through chapter 2 with stars in chapters 1, 2 and 8: the counter on
// top shows every star won on either page, the cards read in Korean, and the level list marks
// 2-5, where the start button would play.
TEST_F(ListWholeGameTest, TheListCountsAllStarsSpeaksThePlayersLanguageAndMarksTheOpenStage) {
  UserData& data = GData::userData();
  data.currentLanguage = "KR";
  data.openChapter = 2;
  data.openLevel = 5;
  data.hasStarCnt.emplace();
  (*data.hasStarCnt)["1"] = std::vector<int>(20, 3);
  (*data.hasStarCnt)["2"] = {3, 2, 1, 1};
  (*data.hasStarCnt)["8"] = {2, 2};  // won before, on the second page
  ASSERT_TRUE(game.Open("01.TitleScene"));
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "01.TitleScene" && GAction::IS_LOAD_OK(); }, 1200));
  game.Seconds(0.5f);
  GoToListFromTitle();

  ListButtonsHandler* chapters = FindList(ListType::LST_CHAPTER_BTN);
  ASSERT_TRUE(chapters);
  const int all = GData::chapterIndex() * 60;
  const std::string counter = "\u2605 71/" + std::to_string(all);
  EXPECT_EQ(TextOf("StarCounter", "StarTxt"), counter);
  EXPECT_EQ(TextOf(chapters->listBtns[1].get(), "LvTxt"), "레벨 2");
  if (chapters->maxPage > 1) {
    game.TapObj(*game.engine().scenes().activeScene()->find("NextBtn")->findChild("ClickZone"));
    game.Step(2);
    EXPECT_EQ(chapters->currentPage, 2);
    EXPECT_EQ(TextOf("StarCounter", "StarTxt"), counter) << "the counter is the player's, not the page's";
    game.TapObj(*game.engine().scenes().activeScene()->find("PrevBtn")->findChild("ClickZone"));
    game.Step(2);
  }

  TapCell(chapters, 1);
  game.Step(2);
  ListButtonsHandler* levels = FindList(ListType::LST_LEVEL_BTN);
  ASSERT_TRUE(levels && levels->gameObject()->activeInHierarchy());
  for (size_t k = 0; k < levels->listBtns.size(); ++k) {
    qe::GameObject* mark = levels->listBtns[k]->findDescendant("Current");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->activeInHierarchy(), k == 4) << "level " << k + 1;
  }
}

}  // namespace
