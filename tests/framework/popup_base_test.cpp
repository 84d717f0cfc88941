// The popup base: blocker and background, scale-in and scale-out on real time, the game clock
// while popups are shown, and how the back key and closing walk the navigation stack.
#include <string>
#include <vector>

#include "framework/tables/k_app_define.h"
#include "framework/ui/c_popup.h"
#include "platform/ui/button.h"
#include "popup_test_support.h"

namespace {

using popup_test::ExpectColor;

class PopupTest : public popup_test::UITest {
 protected:
  // A popup made in code: an object with "Contents" (and a "CloseBtn" in them when asked).
  CPopup* MakePopup(const std::string& a_oName, bool a_bIsWithCloseBtn = false) {
    // The object stays inactive while its parts are added, so CPopup first becomes active with
    // "Contents" and any close button already there.
    qe::GameObject* obj = engine.createObject(a_oName, canvas);
    obj->makeRect();
    obj->setActive(false);
    qe::GameObject* contents = engine.createObject("Contents", obj);
    contents->setSizeDelta({400, 300});
    contents->addComponent<qe::Image>();
    if (a_bIsWithCloseBtn) {
      qe::GameObject* close = engine.createObject("CloseBtn", contents);
      close->setSizeDelta({80, 80});
      close->setAnchoredPosition({150, 100});
      close->addComponent<qe::Image>();
      close->addComponent<qe::Button>();
    }
    auto* popup = obj->addComponent<CPopup>();
    obj->setActive(true);
    return popup;
  }
  // Shows a popup and counts its callbacks.
  void Show(CPopup* a_oPopup) {
    // The names are copied inside the callbacks because a closed popup is destroyed. The order in
    // the two lists is the order of the calls.
    a_oPopup->ShowPopup([this](CPopup* p) { shown.push_back(p->gameObject()->name()); },
                        [this](CPopup* p) { closed.push_back(p->gameObject()->name()); });
  }
  // Reads x alone, so a test using it says nothing about the other axes.
  static float ContentScale(CPopup* a_oPopup) { return a_oPopup->ContentRoot()->localScale().x; }

  std::vector<std::string> shown, closed;
};

TEST_F(PopupTest, CreatedHiddenBehindAFullScreenBlockerAndOnTheStack) {
  CPopup* popup = MakePopup("A");
  // Being active is enough to join the stack and stop the clock; ShowPopup has not been called in
  // this test.
  EXPECT_EQ(nav->Top(), popup);
  EXPECT_FLOAT_EQ(TimeScale(), 0) << "the game clock stops as soon as the popup exists";

  qe::GameObject* responder = popup->TouchResponder();
  ASSERT_NE(responder, nullptr);
  EXPECT_EQ(responder->name(), "PopupTouchResponder_A");
  EXPECT_EQ(popup->gameObject()->child(0), responder) << "drawn behind the contents";
  // The blocker covers the whole canvas, far beyond the 400 x 300 contents. The press tested at
  // the end, {-300, 500}, falls outside those contents and so reaches it.
  EXPECT_EQ(responder->rect().size(), (qe::Vec2{720, 1280}));
  EXPECT_NEAR(responder->position().x, 0, 1e-4);
  EXPECT_NEAR(responder->position().y, 0, 1e-4);
  ASSERT_NE(popup->BGImg(), nullptr);
  ExpectColor(popup->BGImg()->color, {0, 0, 0, 0});
  EXPECT_FLOAT_EQ(ContentScale(popup), KDefine::U_MIN_SCALE_POPUP);

  // The blocker takes presses meant for what lies below it.
  EXPECT_EQ(engine.events().raycast(At({-300, 500})), responder);
}

TEST_F(PopupTest, ShowsOnRealTimeWhileTheGameClockStandsStill) {
  CPopup* popup = MakePopup("A");
  Show(popup);
  engine.step(0);  // shown at the end of this frame
  EXPECT_TRUE(shown.empty());
  // Taken after the first step, so the later comparison covers just the time in which the popup
  // scales in.
  const double gameTime = engine.time().time();
  // Two extra steps leave room for the late start and for rounding to whole steps.
  StepSeconds(KDefine::U_DEF_DURATION_POPUP_ANIMATION + 2 * popup_test::kStep);
  EXPECT_EQ(shown, (std::vector<std::string>{"A"}));
  EXPECT_FLOAT_EQ(ContentScale(popup), 1);
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  EXPECT_DOUBLE_EQ(engine.time().time(), gameTime) << "no game time passed while shown";
  // The background takes its own duration to reach its colour, so it is compared after this
  // further wait.
  StepSeconds(KDefine::U_DEF_DURATION_ANIMATION);
  ExpectColor(popup->BGImg()->color, KAppDefine::G_DEF_COLOR_POPUP_BG);

  qe::Handle<CPopup> handle(popup);
  popup->ClosePopup();
  EXPECT_FLOAT_EQ(TimeScale(), 1) << "closing gives the clock back at once";
  EXPECT_FALSE(nav->Contains(popup));
  // ClosePopup returns before the popup is gone. The handle turns false once the scale-out has
  // ended and the object is destroyed, here within 60 steps.
  EXPECT_TRUE(StepUntil([&] { return !handle; }, 60));
  EXPECT_EQ(closed, (std::vector<std::string>{"A"}));
}

TEST_F(PopupTest, BackKeyClosesTheTopPopupOnly) {
  CPopup* a = MakePopup("A");
  // Not visible while B is on top, since B holds the clock at 0. It takes effect when A is told
  // that it is on top again.
  a->SetShowTimeScale(0.5f);
  Show(a);
  CPopup* b = MakePopup("B");
  Show(b);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(TimeScale(), 0);

  nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
  EXPECT_TRUE(b->IsClose());
  EXPECT_FALSE(a->IsClose());
  EXPECT_EQ(nav->Top(), a);
  EXPECT_FLOAT_EQ(TimeScale(), 0.5f) << "the popup below, top again, sets its own time scale";

  qe::Handle<CPopup> hb(b);
  EXPECT_TRUE(StepUntil([&] { return !hb; }, 60));
  // A must neither close nor lose its scale because the popup above it went away.
  EXPECT_EQ(closed, (std::vector<std::string>{"B"}));
  EXPECT_FLOAT_EQ(ContentScale(a), 1);
}

TEST_F(PopupTest, ClosingAPopupClosesThoseOpenedAfterIt) {
  CPopup* a = MakePopup("A");
  Show(a);
  CPopup* b = MakePopup("B");
  Show(b);
  StepSeconds(0.2f);

  qe::Handle<CPopup> ha(a), hb(b);
  // Closing takes A off the navigation stack, and that removes everything pushed after it, so B
  // closes as well.
  a->ClosePopup();
  a->ClosePopup();  // already closing: nothing
  EXPECT_TRUE(b->IsClose());
  EXPECT_EQ(nav->Count(), 0u);
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_TRUE(StepUntil([&] { return !ha && !hb; }, 60));
  // The callbacks come from the bottom up, and the repeated ClosePopup adds no second "A".
  EXPECT_EQ(closed, (std::vector<std::string>{"A", "B"}));
}

TEST_F(PopupTest, ShowAfterCloseAndBeforeTheDelayDoNothing) {
  CPopup* popup = MakePopup("A");
  popup->SetShowAnimationDelay(0.5f);
  Show(popup);
  // 0.4 is still inside the delay of 0.5. After the next wait 0.7 has passed, which covers the
  // delay and the scale-in.
  StepSeconds(0.4f);  // real time, with the game clock stopped
  EXPECT_FLOAT_EQ(ContentScale(popup), KDefine::U_MIN_SCALE_POPUP) << "still waiting for its delay";
  StepSeconds(0.3f);
  EXPECT_EQ(shown.size(), 1u);

  qe::Handle<CPopup> handle(popup);
  popup->ClosePopup();
  // The null callbacks must not replace those from the first show, or the close would go
  // unreported.
  popup->ShowPopup(nullptr, nullptr);
  EXPECT_TRUE(StepUntil([&] { return !handle; }, 60));
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(closed.size(), 1u) << "the close callback given first still ran, once";
}

TEST_F(PopupTest, CloseButtonClosesThePopup) {
  CPopup* popup = MakePopup("A", true);
  Show(popup);
  StepSeconds(0.2f);
  // The centre of the close button as placed by MakePopup, measured from the middle of the canvas.
  Tap({150, 100});
  EXPECT_TRUE(popup->IsClose());
}

TEST_F(PopupTest, PopupDestroyedWithoutClosingGivesTheClockBack) {
  CPopup* a = MakePopup("A");
  a->SetShowTimeScale(0.25f);
  CPopup* b = MakePopup("B");
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  // Destroyed without ClosePopup, so leaving the stack is what hands the clock on: first to A at
  // 0.25, then back to 1 when the stack is empty.
  engine.destroy(b->gameObject());
  engine.step(0);
  EXPECT_EQ(nav->Top(), a);
  EXPECT_FLOAT_EQ(TimeScale(), 0.25f);
  engine.destroy(a->gameObject());
  engine.step(0);
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_EQ(nav->Count(), 0u);
}

}  // namespace
