// The counted busy indicator: the blocker and the native spinner stay while any start is not
// matched by a stop, and the blocker swallows the back key.
#include <vector>

#include "framework/tables/k_app_define.h"
#include "framework/tables/k_define.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "framework/ui/c_popup.h"
#include "platform/ui/graphic.h"
#include "popup_test_support.h"

namespace {

// Adds the indicator manager and a record of its native calls to the shared UI fixture. The base
// constructor has already cleared the static state and made the canvas, so what is set here starts
// from nothing.
class ActivityIndicatorTest : public popup_test::UITest {
 protected:
  ActivityIndicatorTest() {
    CSceneManager::SetScreenTopmostUIRoot(canvas);
    CActivityIndicatorManager::NativeActivityIndicatorHandler() = [this](bool show) { native.push_back(show); };
    indicator = CActivityIndicatorManager::Create();
  }
  // Looked up afresh by name each time, so a null result means that no blocker is registered at
  // that moment.
  static qe::GameObject* Blocker() {
    return CSceneManager::GetTouchResponder(std::string(KDefine::U_OBJ_NAME_ACTIVITY_I_TOUCH_RESPONDER));
  }

  CActivityIndicatorManager* indicator = nullptr;
  // One entry per call of the native handler, true for show and false for hide. Repeats are kept,
  // so a test also sees calls that change nothing.
  std::vector<bool> native;
};

TEST_F(ActivityIndicatorTest, TwoStartsNeedTwoStops) {
  indicator->StartActivityIndicator(true, true, false);
  qe::GameObject* blocker = Blocker();
  ASSERT_NE(blocker, nullptr);
  EXPECT_EQ(blocker->parent(), canvas);
  popup_test::ExpectColor(blocker->getComponent<qe::Image>()->color, KAppDefine::G_DEF_COLOR_ACTIVITY_INDICATOR_BG);

  indicator->StartActivityIndicator(true, true, false);
  EXPECT_EQ(Blocker(), blocker) << "a second show keeps the open blocker";
  EXPECT_EQ(indicator->RefCount(), 2);

  // The count goes from 2 to 1, so the blocker stays and no false reaches the native handler.
  indicator->StopActivityIndicator(false);
  EXPECT_EQ(Blocker(), blocker);
  EXPECT_EQ(native, (std::vector<bool>{true, true}));

  // Taken while the blocker is still alive, because the raw pointer can't tell later whether its
  // object is gone.
  qe::Handle<qe::GameObject> handle(blocker);
  indicator->StopActivityIndicator(false);
  EXPECT_EQ(Blocker(), nullptr);
  EXPECT_EQ(native, (std::vector<bool>{true, true, false}));
  Steps(1);
  EXPECT_FALSE(handle) << "closed at once";
}

TEST_F(ActivityIndicatorTest, ExtraStopsLeaveTheCountAtZeroAndResetsStartOver) {
  // The count stops at zero instead of going to -1. Otherwise the next start would only bring it
  // back to 0 and its blocker would be out of step.
  indicator->StopActivityIndicator(false);
  EXPECT_EQ(indicator->RefCount(), 0);
  EXPECT_EQ(native, (std::vector<bool>{false})) << "a stop at zero still hides the spinner";
  native.clear();
  for (int i = 0; i < 3; ++i) indicator->StartActivityIndicator(false, true, false);
  EXPECT_TRUE(native.empty()) << "no spinner was asked for";
  // Three starts have made the count 3. The last argument throws that away, giving 1 and not 4, so
  // the single stop below is enough to remove the blocker.
  indicator->StartActivityIndicator(false, false, true);
  EXPECT_EQ(indicator->RefCount(), 1) << "a reset start counts from one";
  indicator->StopActivityIndicator(false);
  EXPECT_EQ(Blocker(), nullptr);

  indicator->StartActivityIndicator(false, true, false);
  indicator->StartActivityIndicator(false, true, false);
  // With true the stop drops the whole count, from 2 straight to 0.
  indicator->StopActivityIndicator(true);
  EXPECT_EQ(indicator->RefCount(), 0);
  EXPECT_EQ(Blocker(), nullptr);
}

TEST_F(ActivityIndicatorTest, BlockerSwallowsTheBackKeyAboveAPopup) {
  qe::GameObject* obj = engine.createObject("Popup", canvas);
  // Kept inactive until its Contents child exists, so the popup's start-up finds the object
  // complete.
  obj->setActive(false);
  engine.createObject("Contents", obj)->makeRect();
  auto* popup = obj->addComponent<CPopup>();
  obj->setActive(true);

  indicator->StartActivityIndicator(false, true, false);
  nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
  EXPECT_NE(Blocker(), nullptr);
  EXPECT_FALSE(popup->IsClose()) << "the key stopped at the blocker";

  indicator->StopActivityIndicator(false);
  // With the blocker gone the popup is on top of the navigation stack again, so the next back key
  // reaches it.
  EXPECT_EQ(nav->Top(), popup);
  nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
  EXPECT_TRUE(popup->IsClose());
}

// A wait that is usually short: the blocker takes touches at once but stays clear, and the
// spinner and the dimming come only once the wait has lasted half a second.
TEST_F(ActivityIndicatorTest, AWaitShowsItsSpinnerAndDimmingOnlyAfterHalfASecond) {
  indicator->StartActivityIndicatorForWait(true, true);
  qe::GameObject* blocker = Blocker();
  ASSERT_NE(blocker, nullptr) << "touches are blocked from the start";
  auto* image = blocker->getComponent<qe::Image>();
  // With a delay of 0.5 s this is 0.45 s, or 27 frames of 1/60 s: three frames short of the
  // spinner.
  StepSeconds(CActivityIndicatorManager::kShowDelaySeconds - 0.05f);
  EXPECT_TRUE(native.empty()) << "no spinner yet";
  popup_test::ExpectColor(image->color, KDefine::U_DEF_COLOR_TRANSPARENT);

  // The rest of the delay, the whole dimming time, and a little over one frame more so that the
  // colour has reached its end value.
  StepSeconds(0.05f + CActivityIndicatorManager::kDimSeconds + 0.02f);
  EXPECT_EQ(native, (std::vector<bool>{true}));
  popup_test::ExpectColor(image->color, KAppDefine::G_DEF_COLOR_ACTIVITY_INDICATOR_BG);
  indicator->StopActivityIndicator(false);
  EXPECT_EQ(Blocker(), nullptr);

  // Over before the half second: neither ever shows, and a later wait starts its own count.
  native.clear();
  indicator->StartActivityIndicatorForWait(true, true);
  StepSeconds(0.2f);
  indicator->StopActivityIndicator(false);
  indicator->StartActivityIndicatorForWait(true, true);
  // 0.2 s and 0.4 s make 0.6 s since the first wait began, so a timer left over from it would have
  // shown the spinner by now. The second wait alone is still 0.1 s short.
  StepSeconds(0.4f);
  EXPECT_EQ(native, (std::vector<bool>{false})) << "only the stop's hide";
  StepSeconds(0.2f);
  EXPECT_EQ(native, (std::vector<bool>{false, true})) << "the second wait's spinner, half a second after it began";
  indicator->StopActivityIndicator(false);
}

}  // namespace
