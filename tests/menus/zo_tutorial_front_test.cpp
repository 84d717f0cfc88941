// The tutorial pages: one shown at a time, arrows by position, wrap-around at both ends, and the
// play scene's hook that opens a single page of the tutorial panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/my_play_scene_manager.h"
#include "menus/menu_components.h"
#include "menus/zo_tutorial_front.h"
#include "play/play_test_support.h"

namespace {

class TutorialFrontTest : public PlayEngineTest {
 protected:
  TutorialFrontTest() {
    RegisterMenuComponents();
    InstallMenuHooks();
  }

  // "TutorialPanel" (hidden) / "TutorialFront" with the pages "Tutorial_1" .. "Tutorial_n", each
  // with its arrows; the pages' component sits on the panel.
  ZoTutorialFront* MakePanel(int a_nPages) {
    panel = engine.createObject("TutorialPanel");
    panel->setActive(false);
    qe::GameObject* front = engine.createObject("TutorialFront", panel);
    for (int i = 1; i <= a_nPages; ++i) {
      qe::GameObject* page = engine.createObject("Tutorial_" + std::to_string(i), front);
      engine.createObject("PrevBtn", page);
      engine.createObject("NextBtn", page);
    }
    return panel->addComponent<ZoTutorialFront>();
  }
  // The number of each shown page (1-based).
  std::vector<int> ShownPages(const ZoTutorialFront& a_oFront) const {
    std::vector<int> shown;
    for (size_t i = 0; i < a_oFront.tutorials.size(); ++i)
      if (a_oFront.tutorials[i]->activeSelf()) shown.push_back(static_cast<int>(i) + 1);
    return shown;
  }
  qe::GameObject* panel = nullptr;
};

TEST_F(TutorialFrontTest, PagesTurnAndWrapRound) {
  ZoTutorialFront* front = MakePanel(4);
  front->SetupTutorials();
  ASSERT_EQ(front->tutorials.size(), 4u);
  EXPECT_EQ(ShownPages(*front), (std::vector<int>{1}));
  struct Case {
    bool isPrev;
    int from;   // page index
    int shown;  // page number
  };
  const Case cases[] = {
      {false, 0, 2}, {false, 2, 4}, {false, 3, 1},  // next on the last page: page 1
      {true, 1, 1},  {true, 3, 3},  {true, 0, 4},   // previous on page 1: the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.isPrev ? "prev" : "next") << " from index " << c.from);
    front->ChangeTutorialVisible(c.isPrev, c.from);
    EXPECT_EQ(ShownPages(*front), (std::vector<int>{c.shown}));
  }
  EXPECT_EQ(front->GetNormalIdx(-1), 3);
  EXPECT_EQ(front->GetNormalIdx(4), 0);
  EXPECT_EQ(front->GetNormalIdx(2), 2);
}

TEST_F(TutorialFrontTest, ArrowsShowWhereAPageLies) {
  ZoTutorialFront* front = MakePanel(3);
  front->SetupTutorials();
  for (int idx = 0; idx < 3; ++idx) {
    SCOPED_TRACE(idx);
    front->ChangeTutorialVisible(idx);
    qe::GameObject* page = front->tutorials[idx].get();
    EXPECT_EQ(page->findChild("PrevBtn")->activeSelf(), idx > 0);
    EXPECT_EQ(page->findChild("NextBtn")->activeSelf(), idx < 2);
  }
  ZoTutorialFront* single = MakePanel(1);
  single->SetupTutorials();
  EXPECT_FALSE(single->tutorials[0]->findChild("PrevBtn")->activeSelf());
  EXPECT_FALSE(single->tutorials[0]->findChild("NextBtn")->activeSelf());
}

// The play scene opens one page through its hook: the page alone, the panel shown; a page the
// panel does not have shows nothing.
TEST_F(TutorialFrontTest, PlaySceneOpensSinglePages) {
  auto& show = MyPlaySceneManager::Hooks().m_oShowTutorialPage;
  ASSERT_TRUE(show) << "the menus' registration fills the hook";
  ZoTutorialFront* front = MakePanel(3);
  EXPECT_TRUE(show(panel, 2));
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(ShownPages(*front), (std::vector<int>{3}));
  EXPECT_TRUE(show(panel, 0));
  EXPECT_EQ(ShownPages(*front), (std::vector<int>{1}));

  panel->setActive(false);
  EXPECT_FALSE(show(panel, 3));
  EXPECT_FALSE(show(panel, -1));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(ShownPages(*front), (std::vector<int>{1}));
  qe::GameObject* bare = engine.createObject("EmptyPanel");
  EXPECT_FALSE(show(bare, 0));
  EXPECT_FALSE(show(nullptr, 0));
}

// The component may sit on "TutorialFront" itself rather than above it.
TEST_F(TutorialFrontTest, ComponentOnThePagesObject) {
  panel = engine.createObject("TutorialPanel");
  panel->setActive(false);
  qe::GameObject* pages = engine.createObject("TutorialFront", panel);
  for (const char* name : {"Tutorial_1", "Tutorial_2"}) engine.createObject(name, pages);
  ZoTutorialFront* front = pages->addComponent<ZoTutorialFront>();
  EXPECT_TRUE(MyPlaySceneManager::Hooks().m_oShowTutorialPage(panel, 1));
  EXPECT_EQ(ShownPages(*front), (std::vector<int>{2}));
}

// The arrows sit in a holder of their page ("Tutorial_2/Buttons/NextBtn"), and the page they
// turn from is told by the number in the page's name.
TEST_F(TutorialFrontTest, AnArrowTurnsFromThePageItSitsOn) {
  panel = engine.createObject("TutorialPanel");
  qe::GameObject* pages = engine.createObject("TutorialFront", panel);
  std::vector<qe::GameObject*> next, prev;
  for (int i = 1; i <= 3; ++i) {
    qe::GameObject* buttons =
        engine.createObject("Buttons", engine.createObject("Tutorial_" + std::to_string(i), pages));
    prev.push_back(engine.createObject("PrevBtn", buttons));
    next.push_back(engine.createObject("NextBtn", buttons));
  }
  ZoTutorialFront* front = pages->addComponent<ZoTutorialFront>();
  struct Case {
    qe::GameObject* arrow;
    bool isNext;
    int shown;
  };
  for (const Case& c :
       {Case{next[0], true, 2}, Case{next[2], true, 1}, Case{prev[0], false, 3}, Case{prev[1], false, 1}}) {
    ZoTutorialFront::TurnPageFrom(c.arrow, c.isNext);
    EXPECT_EQ(ShownPages(*front), (std::vector<int>{c.shown}));
  }
  EXPECT_EQ(ZoTutorialFront::PageNumberOf("Tutorial_4"), 4);
  EXPECT_EQ(ZoTutorialFront::PageNumberOf("Tutorial"), 0);
  EXPECT_EQ(ZoTutorialFront::PageNumberOf("Tutorial_x"), 0);
}
}  // namespace
