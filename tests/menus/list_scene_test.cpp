// The chapter grid and its pages, the level grid of "ListPanel", open and locked looks, the star
// texts, and what the list buttons do when clicked.
#include <algorithm>
#include <string>
#include <vector>

#include "board/board_log.h"
#include "menus/list_scene_support.h"
#include "play/result_handler.h"

namespace {

// With a grid of six cells, the number of labels plus hidden is 6 in each case, and maxPage is
// chapters / 6 rounded up: 10 chapters give 2 pages, the second with 4 labels and 2 hidden cells.
struct PageCase {
  const char* name;
  int chapters;
  int page;
  std::vector<std::string> labels;  // the cells shown, in order
  int hidden;                       // cells hidden on that page
  int maxPage;
  // Whether the page number is shown, which goes with having more than one page. The two arrows
  // are checked separately, from page and maxPage.
  bool anyArrow;
};

class ChapterPages : public ListSceneTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ChapterPages, APageShowsItsChaptersAndThePagerOnlyWhereItLeads) {
  const PageCase& c = GetParam();
  // Each chapter has a level 1 and is open, so a cell can be hidden for want of a chapter but not
  // for want of progress.
  PackageChapters(c.chapters, c.chapters);
  GData::userData().openChapter = c.chapters;
  ListButtonsHandler* list = MakeChapterList(3, 2);
  StartScene();
  // The page is set on the grid itself, without the arrows, so the arrows and the page number have
  // to follow from the reload.
  list->currentPage = c.page;
  list->ReLoadChapterBtn(ListType::LST_CHAPTER_BTN);
  Frames(1);

  // The grid keeps its 3 x 2 buttons on a page that is not full; the surplus ones are hidden, not
  // removed.
  ASSERT_EQ(list->listBtns.size(), 6u);
  std::vector<std::string> shown;
  int hidden = 0;
  for (const auto& handle : list->listBtns) {
    qe::GameObject* button = handle.get();
    ASSERT_NE(button, nullptr);
    if (!Shown(button)) {
      ++hidden;
      continue;
    }
    shown.push_back(LabelOf(button, "LvTxt"));
    // The click reads the chapter from the label; the goods count keeps it too.
    EXPECT_EQ("Level " + std::to_string(button->getComponent<ButtonHandler>()->btn.goodsCnt), shown.back());
  }
  EXPECT_EQ(shown, c.labels);
  EXPECT_EQ(hidden, c.hidden);
  EXPECT_EQ(list->maxPage, c.maxPage);
  // An arrow is shown where a page lies in its direction: on page 2 of 2 the previous one is shown
  // and the next one is not, and on a single page neither is.
  EXPECT_EQ(Shown(arrows_->prevBtn.get()), c.page > 1);
  EXPECT_EQ(Shown(arrows_->nextBtn.get()), c.page < c.maxPage);
  EXPECT_EQ(Shown(arrows_->numText->gameObject()), c.anyArrow);
  if (c.anyArrow) {
    EXPECT_EQ(arrows_->numText->text, std::to_string(c.page) + "/" + std::to_string(c.maxPage));
  }
  // The first chapter of the page: 6 * (2 - 1) + 1 = 7 on page 2, in line with its first label,
  // "Level 7".
  EXPECT_EQ(MyListSceneManager::startChapter(), 6 * (c.page - 1) + 1);
}

// The cases sit on the edges: 10 chapters leave the last page part empty, 6 fill one page and must
// not bring an empty second, and 1 leaves five cells hidden. The case name becomes part of the
// test name, so it has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Pages, ChapterPages,
    ::testing::Values(
        PageCase{"TenChaptersFirstPage",
                 10,
                 1,
                 {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6"},
                 0,
                 2,
                 true},
        PageCase{"TenChaptersSecondPage", 10, 2, {"Level 7", "Level 8", "Level 9", "Level 10"}, 2, 2, true},
        PageCase{
            "ExactlyOnePage", 6, 1, {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6"}, 0, 1, false},
        PageCase{"OneChapter", 1, 1, {"Level 1"}, 5, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListSceneTest, ThePagerArrowsTurnTheChapterPages) {
  PackageChapters(10, 10);
  ListButtonsHandler* list = MakeChapterList(3, 2);
  StartScene();
  // Checked first because onClick.invoke goes straight to the listeners and would not by itself
  // show that the arrow can be seen.
  ASSERT_TRUE(Shown(arrows_->nextBtn.get()));
  arrows_->nextBtn->getComponent<qe::Button>()->onClick.invoke();
  Frames(1);
  EXPECT_EQ(list->currentPage, 2);
  EXPECT_EQ(LabelOf(list->listBtns[0].get(), "LvTxt"), "Level 7");
  // Page 2 is the last for 10 chapters, so the next arrow has to go as the previous one appears.
  EXPECT_FALSE(Shown(arrows_->nextBtn.get()));
  ASSERT_TRUE(Shown(arrows_->prevBtn.get()));
  arrows_->prevBtn->getComponent<qe::Button>()->onClick.invoke();
  Frames(1);
  EXPECT_EQ(list->currentPage, 1);
  EXPECT_EQ(LabelOf(list->listBtns[0].get(), "LvTxt"), "Level 1");
}

// Every third odd chapter shows the background it unlocks, every sixth the tile set; other
// chapters, and skins that are not there, show the empty icon.
TEST_F(ListSceneTest, AChapterButtonShowsTheIconOfTheSkinItUnlocks) {
  PackageChapters(12, 12);
  // An icon is a sprite with nothing but a name, which is enough to tell which list and which
  // index it was taken from.
  auto icon = [](const std::string& name) {
    auto sprite = std::make_shared<qe::Sprite>();
    sprite->name = name;
    return qe::SpritePtr(sprite);
  };
  // Set before the grid is made, so the icons are there the first time it fills its cells.
  GData::bgUis() = {icon("Bg_0"), icon("Bg_1"), icon("Bg_2")};
  GData::tileUis() = {icon("Tile_0"), icon("Tile_1")};
  ListButtonsHandler* list = MakeChapterList(3, 2);
  StartScene();
  // Reads the sprite whether or not ImgOn is shown, so the check does not depend on how far the
  // chapters are open. No sprite reads as "empty".
  auto iconOf = [&](size_t cell) {
    qe::GameObject* on = list->listBtns[cell]->findDescendant("SkinUI")->findChild("ImgOn");
    const qe::SpritePtr& sprite = on->getComponent<qe::Image>()->sprite;
    return sprite ? sprite->name : std::string("empty");
  };
  // Chapters 3 and 9 take backgrounds 1 and 2, which fits (chapter + 3) / 6; chapter 6 takes tile
  // set 6 / 6 = 1. Chapter 12 would take tile set 2, one past the end of a list of two, and has to
  // fall back to the empty icon. Index 0 of either list is not expected on these pages.
  const std::vector<std::vector<std::string>> pages{
      {"empty", "empty", "Bg_1", "empty", "empty", "Tile_1"},
      {"empty", "empty", "Bg_2", "empty", "empty", "empty"}};  // chapter 12's tile set 2 is not there
  for (int page = 1; page <= 2; ++page) {
    list->currentPage = page;
    list->ReLoadChapterBtn(ListType::LST_CHAPTER_BTN);
    for (size_t cell = 0; cell < 6; ++cell) {
      EXPECT_EQ(iconOf(cell), pages[page - 1][cell]) << "chapter " << 6 * (page - 1) + cell + 1;
    }
  }
}

TEST_F(ListSceneTest, TheProgressLabelFollowsTheOpenStage) {
  qe::GameObject* object = engine().createObject("StageList", nullptr);
  object->setActive(false);
  auto* label = engine().createObject("Text", engine().createObject("TxtAnchor", object))->addComponent<qe::Text>();
  // The label has its first text before the component is added, and the words around the numbers
  // are expected to survive the first update.
  label->text = "Stage 0-0 reached";
  object->addComponent<EvStageList>();
  object->setActive(true);
  GData::userData().openChapter = 3;
  GData::userData().openLevel = 7;
  Frames(2);
  EXPECT_EQ(label->text, "Stage 3-7 reached");
  // Written only on a change: a text set meanwhile stays until the progress moves.
  label->text = "Stage x";
  Frames(1);
  EXPECT_EQ(label->text, "Stage x");
  GData::userData().openLevel = 8;
  Frames(1);
  // The new text is built on what the label holds now: after "Stage x" the word "reached" does not
  // come back.
  EXPECT_EQ(label->text, "Stage 3-8");
}

TEST_F(ListSceneTest, WithoutAChapterCountTheGridShowsNoChapter) {
  PackageChapters(0, 0);
  ListButtonsHandler* list = MakeChapterList(3, 2);
  StartScene();
  // No chapters means no pages at all, 0 and not 1.
  EXPECT_EQ(list->maxPage, 0);
  // Satisfied by a grid without buttons as well as by one whose buttons are hidden.
  for (const auto& button : list->listBtns) EXPECT_FALSE(Shown(button.get()));
}

// With the open stage at chapter 2, level 5.
struct OpenCase {
  int chapter;
  std::vector<int> openLevels;  // 1-based levels shown open; all others locked
};

TEST_F(ListSceneTest, ChaptersAndLevelsOpenUpToTheOpenStage) {
  PackageChapters(4, 4);
  GData::userData().openChapter = 2;
  GData::userData().openLevel = 5;
  ListButtonsHandler* chapters = MakeChapterList(3, 2);
  ListButtonsHandler* levels = MakeLevelPanel();
  StartScene();
  // The open chapter itself counts as open. Cells 5 and 6 are left out: with four chapters they
  // are hidden, and LookOf would call them "mixed".
  const std::vector<std::string> chapterLooks{"open", "open", "locked", "locked"};
  for (size_t i = 0; i < chapterLooks.size(); ++i)
    EXPECT_EQ(LookOf(chapters->listBtns[i].get(), "SkinUI"), chapterLooks[i]) << "chapter " << i + 1;

  // A chapter before the open one has its 20 levels open whatever openLevel says, the open chapter
  // has them up to and including level 5, and a later one has none. So 1-20 is open, 2-5 is open,
  // and 2-6 and 3-1 are locked.
  const std::vector<OpenCase> cases{
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}, {2, {1, 2, 3, 4, 5}}, {3, {}}};
  for (const OpenCase& c : cases) {
    // The panel is closed the first time and still open the next two, so this also covers
    // refilling a list that is already on screen.
    list_actions::OpenLevelList(c.chapter);
    Frames(1);
    ASSERT_EQ(levels->listBtns.size(), 20u);
    for (int level = 1; level <= 20; ++level) {
      const bool open = std::find(c.openLevels.begin(), c.openLevels.end(), level) != c.openLevels.end();
      qe::GameObject* button = levels->listBtns[level - 1].get();
      // A locked level keeps its place and its number; it is not hidden like a cell without a
      // chapter.
      EXPECT_TRUE(Shown(button));
      EXPECT_EQ(LabelOf(button, "LvTxt"), std::to_string(level));
      EXPECT_EQ(LookOf(button, "BtnBg"), open ? "open" : "locked") << c.chapter << "-" << level;
      // Only the open stage, 2-5, the one the start button plays, wears the mark.
      EXPECT_EQ(Shown(button, "Current"), c.chapter == 2 && level == 5) << c.chapter << "-" << level;
    }
  }
}

TEST_F(ListSceneTest, StarTextsCountTheRecordAndAChapterWithoutEntriesHasNone) {
  PackageChapters(4, 2);
  // A reference to the player's own record, so the checks below see what the grid writes into it.
  StarCountMap& stars = *GData::userData().hasStarCnt;
  // Keys are chapter numbers as text, and entry k belongs to level k + 1. A list may stop short of
  // 20 levels, as both do here.
  stars["1"] = {3, 2, 1};
  stars["3"] = {3, 3};
  GData::userData().openChapter = 4;
  ListButtonsHandler* chapters = MakeChapterList(3, 2);
  ListButtonsHandler* levels = MakeLevelPanel();
  StartScene();
  // A chapter counts 20 levels of 3 stars, 60. Chapter 1 has 3 + 2 + 1 = 6 and chapter 3 has 3 + 3
  // = 6; chapters 2 and 4 have no record and read "0/60", not blank. The counter's 12/240 is the
  // sum of these four.
  const std::vector<std::string> starTexts{"6/60", "0/60", "6/60", "0/60"};
  for (size_t i = 0; i < starTexts.size(); ++i)
    EXPECT_EQ(LabelOf(chapters->listBtns[i].get(), "StarTxt"), starTexts[i]) << "chapter " << i + 1;
  // The counter adds up every chapter that has a level 1 (with the shipped stages, all four),
  // not only those of the page.
  EXPECT_EQ(LabelOf(counter_->gameObject(), "StarTxt"), "Stars 12/240");

  list_actions::OpenLevelList(1);
  Frames(1);
  // Levels 4 and 5 lie past the end of chapter 1's three entries and have to show no stars.
  const std::vector<int> filled{3, 2, 1, 0, 0};
  for (size_t k = 0; k < filled.size(); ++k) EXPECT_EQ(FilledStars(levels->listBtns[k].get()), filled[k]);
  // Levels without a record are written at no stars as they are shown.
  EXPECT_EQ(stars.Find("1")->size(), 20u);
  // A chapter with no list at all gets one as its level list opens.
  list_actions::OpenLevelList(2);
  Frames(1);
  // Find gives null for a chapter without a list, and the key "2" was not set above, so a list
  // found here was made by opening the panel.
  ASSERT_NE(stars.Find("2"), nullptr);
  EXPECT_EQ(FilledStars(levels->listBtns[0].get()), 0);
}

TEST_F(ListSceneTest, AChapterButtonOpensItsLevelListUnderItsNumber) {
  PackageChapters(3, 3);
  // Chapter 3 is the open one and chapter 2 is clicked, so a 2 below can come only from the button
  // and not from the progress.
  GData::userData().openChapter = 3;
  ListButtonsHandler* chapters = MakeChapterList(3, 2);
  MakeLevelPanel();
  StartScene();
  Click(chapters->listBtns[1].get());
  Frames(1);
  qe::GameObject* panel = MyListSceneManager::GetObj("ListPanel");
  EXPECT_TRUE(Shown(panel));
  EXPECT_EQ(GData::current_chapter(), 2);
  EXPECT_EQ(LabelOf(panel->findChild("TitleBg"), "Text"), "Chapter 2");
  // Has to hold before the next line, since back() on an empty list is undefined.
  ASSERT_FALSE(PanelHandler::openedPanels().empty());
  EXPECT_EQ(PanelHandler::openedPanels().back().get(), panel);
}

TEST_F(ListSceneTest, TheListButtonOpensTheOpenChapter) {
  PackageChapters(3, 3);
  GData::userData().openChapter = 3;
  MakeLevelPanel();
  StartScene();
  qe::GameObject* object = engine().createObject("ListBtn", nullptr);
  auto* button = object->addComponent<ButtonHandler>();
  // Set after the component was added to an active object, so the click has to go by the type the
  // button has at that moment.
  button->btn.btnType = BtnType::BTN_LIST;
  button->OnClickButton();
  Frames(1);
  // This button has no label to read; the 3 comes from openChapter.
  EXPECT_EQ(GData::current_chapter(), 3);
  EXPECT_TRUE(Shown(MyListSceneManager::GetObj("ListPanel")));
}

// Labels a click cannot read: nothing opens, nothing starts.
TEST_F(ListSceneTest, ALabelThatIsNotANumberDoesNothing) {
  PackageChapters(2, 2);
  GData::userData().openChapter = 2;
  // With chapter 2 open to its last level, progress cannot be what stops the clicks below.
  GData::userData().openLevel = 20;
  ListButtonsHandler* chapters = MakeChapterList(3, 2);
  ListButtonsHandler* levels = MakeLevelPanel();
  StartScene();
  // In turn: no digits, zero, a negative number, no second word, and a number with a letter behind
  // it. "Level 2a" must not pass as 2.
  for (const char* label : {"Level x", "Level 0", "Level -1", "Level", "Level 2a"}) {
    qe::GameObject* button = chapters->listBtns[1].get();
    button->findDescendant("LvTxt")->getComponent<qe::Text>()->text = label;
    // The clicked button stands for chapter 2, so a click that fell back on its real chapter would
    // show as a change from 1.
    GData::current_chapter() = 1;
    Click(button);
    Frames(1);
    EXPECT_FALSE(Shown(MyListSceneManager::GetObj("ListPanel"))) << label;
    EXPECT_EQ(GData::current_chapter(), 1) << label;
  }
  list_actions::OpenLevelList(1);
  // Level labels are a bare number. The empty text and "2 " with its trailing space are refused
  // too, so the whole label has to be the number.
  for (const char* label : {"x", "0", "-3", "", "2 "}) {
    qe::GameObject* button = levels->listBtns[1].get();
    button->findDescendant("LvTxt")->getComponent<qe::Text>()->text = label;
    // Differs from the 2 this button stands for, so a click that was accepted would show.
    GData::current_lv() = 9;
    Click(button);
    // The same 30 frames in which ALevelButtonStartsThatLevelOfTheChapter reaches the play scene,
    // so an unchanged scene name means that no start is under way.
    Frames(30);
    EXPECT_EQ(GData::current_lv(), 9) << label;
    EXPECT_EQ(RootSceneName(), MyListSceneManager::kSceneName) << label;
  }
}

TEST_F(ListSceneTest, ALevelButtonStartsThatLevelOfTheChapter) {
  PackageChapters(2, 2);
  GData::userData().openChapter = 2;
  MakeChapterList(3, 2);
  ListButtonsHandler* levels = MakeLevelPanel();
  StartScene();
  list_actions::OpenLevelList(1);
  Frames(1);
  // Cell 6 is level 7, as cells count from 0. Chapter and level are expected at once, before
  // another frame; the scene change may take the frames that follow.
  Click(levels->listBtns[6].get());
  EXPECT_EQ(GData::current_chapter(), 1);
  EXPECT_EQ(GData::current_lv(), 7);
  Frames(30);
  EXPECT_EQ(RootSceneName(), "02.PlayScene");
}

TEST_F(ListSceneTest, ListButtonsDoNothingOutsideTheListScene) {
  PackageChapters(2, 2);
  MakeLevelPanel();
  StartScene();
  std::string error;
  ASSERT_TRUE(engine().scenes().loadScene("01.TitleScene", qe::LoadSceneMode::Single, &error)) << error;
  // Set again as in SetUp, so that the scene's name is what tells this case from a click in the
  // list scene.
  GData::isInitScene() = true;
  qe::GameObject* object = engine().createObject("ListBtn", nullptr);
  auto* button = object->addComponent<ButtonHandler>();
  button->btn.btnType = BtnType::BTN_LIST;
  GData::current_chapter() = 1;
  // The open chapter differs from the current one, so a click that worked would turn the 1 into a
  // 2.
  GData::userData().openChapter = 2;
  button->OnClickButton();
  EXPECT_EQ(GData::current_chapter(), 1);
}

}  // namespace

// The simpler chapter pager: "ListPosAncr" over a "ChapterBtns" grid of 3 x 2 chapter buttons.
class SecondPagerTest : public ListSceneTest {
 protected:
  ChapterBtns* MakePager(int a_nChapterCnt, const char* a_pTemplate) {
    qe::GameObject* holder = engine().createObject("ListPosAncr", nullptr);
    // The holder stays off until the grid has its count, template and size and the pager is added,
    // so both components start with the whole tree in place.
    holder->setActive(false);
    qe::GameObject* arrows = engine().createObject("ArrowButtons", holder);
    // Here the Button sits on a "ClickZone" child of the arrow, not on the arrow itself as in
    // MakeChapterList; Press relies on that.
    for (const char* name : {"PrevBtn", "NextBtn"})
      engine().createObject("ClickZone", engine().createObject(name, arrows))->addComponent<qe::Button>();
    engine().createObject("Text", arrows)->addComponent<qe::Text>();
    qe::GameObject* gridObj = engine().createObject("ChapterBtns", holder);
    engine().createObject("InitPos", gridObj);
    auto* grid = gridObj->addComponent<ChapterBtns>();
    // This grid is told its chapter count by the caller, so it should match what was packaged.
    grid->chapterCnt = a_nChapterCnt;
    grid->chapterBtn = a_pTemplate;
    grid->listInfo.widthCount = 3;
    grid->listInfo.heightCount = 2;
    pager_ = holder->addComponent<ListPosAncr>();
    holder->setActive(true);
    return grid;
  }
  // The labels of the buttons shown, in order.
  std::vector<std::string> ShownLabels(const ChapterBtns& a_oGrid) {
    std::vector<std::string> labels;
    for (const auto& button : a_oGrid.chapterBtns)
      if (Shown(button.get())) labels.push_back(LabelOf(button.get(), "LvTxt"));
    return labels;
  }
  void Press(qe::GameObject* a_oArrow) {
    ASSERT_TRUE(Shown(a_oArrow));
    // Uses press() on the button, where the main pager's test invokes onClick directly. The ASSERT
    // above leaves only this helper when it fails.
    a_oArrow->findChild("ClickZone")->getComponent<qe::Button>()->press();
  }

  ListPosAncr* pager_ = nullptr;
};

TEST_F(SecondPagerTest, ItsArrowsTurnPagesOfChaptersAsFarAsTheChaptersGo) {
  PackageChapters(10, 10);
  ChapterBtns* grid = MakePager(10, kChapterBtnPath);
  StartScene();
  ASSERT_EQ(grid->chapterBtns.size(), 6u);
  // Names count from 1, so the last of the six cells, index 5, is "ChapterBtn_6".
  EXPECT_EQ(grid->chapterBtns[5]->name(), "ChapterBtn_6");
  EXPECT_EQ(grid->MaxPage(), 2);

  struct PageCase {
    int page;
    std::vector<std::string> labels;
    bool prev, next;
  };
  const std::vector<std::string> first{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6"};
  // The return to page 1 checks that the two cells hidden on page 2 are shown again and get their
  // old labels back.
  const PageCase pages[] = {{1, first, false, true},
                            {2, {"Level 7", "Level 8", "Level 9", "Level 10"}, true, false},
                            {1, first, false, true}};
  for (const PageCase& c : pages) {
    SCOPED_TRACE(c.page);
    // The first round starts on its page and presses nothing. Later rounds are one page away, so a
    // single press is enough.
    if (c.page != grid->currentPage)
      Press(c.page > grid->currentPage ? pager_->arrowNext.get() : pager_->arrowPrev.get());
    Frames(1);
    EXPECT_EQ(grid->currentPage, c.page);
    EXPECT_EQ(ShownLabels(*grid), c.labels);
    EXPECT_EQ(pager_->arrowNum->text, std::to_string(c.page) + "/2");
    EXPECT_EQ(Shown(pager_->arrowPrev.get()), c.prev);
    EXPECT_EQ(Shown(pager_->arrowNext.get()), c.next);
  }
  // A click on one of its buttons opens that chapter's level list, as the main grid's do.
  ListButtonsHandler* levels = MakeLevelPanel();
  Frames(1);
  // The loop ended on page 1, where cell 2 is chapter 3.
  Click(grid->chapterBtns[2].get());
  Frames(1);
  EXPECT_EQ(GData::current_chapter(), 3);
  EXPECT_TRUE(Shown(levels->gameObject()));
}

TEST_F(SecondPagerTest, WithoutItsTemplateItMakesNoButtonsAndSaysWhich) {
  PackageChapters(4, 4);
  std::vector<std::string> logged;
  // Installed before the pager is made, so a message is caught whether it comes while the objects
  // are built or in the first frames.
  BoardLog::SetSink([&](const std::string& m) { logged.push_back(m); });
  ChapterBtns* grid = MakePager(4, "Prefabs/ListTest/NoSuchButton");
  StartScene();
  // The sink refers to the local list above, so it is taken out before that list goes out of
  // scope.
  BoardLog::SetSink({});
  EXPECT_TRUE(grid->chapterBtns.empty());
  // Zero pages although the count is 4: without buttons there is nothing to divide the chapters
  // over.
  EXPECT_EQ(grid->MaxPage(), 0);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "Error: Prefabs/ListTest/NoSuchButton not found"), logged.end());
}
