// The counted busy indicator: the blocker and the native spinner stay while any start is not
// matched by a stop, and the blocker swallows the back key.
#include <vector>

#include "framework/tables/k_app_define.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "framework/ui/c_popup.h"
#include "popup_test_support.h"

namespace {

class ActivityIndicatorTest : public popup_test::UITest {
 protected:
  ActivityIndicatorTest() {
    CSceneManager::SetScreenTopmostUIRoot(canvas);
    // The handler is replaced through the returned reference, so requests for the native spinner
    // land in `native` as true for show and false for hide.
    CActivityIndicatorManager::NativeActivityIndicatorHandler() = [this](bool show) { native.push_back(show); };
    indicator = CActivityIndicatorManager::Create();
  }
  static qe::GameObject* Blocker() {
    return CSceneManager::GetTouchResponder(std::string(KDefine::U_OBJ_NAME_ACTIVITY_I_TOUCH_RESPONDER));
  }

  CActivityIndicatorManager* indicator = nullptr;
  std::vector<bool> native;
};

TEST_F(ActivityIndicatorTest, TwoStartsNeedTwoStops) {
  // The first argument asks for the native spinner and the last one restarts the count.
  indicator->StartActivityIndicator(true, true, false);
  qe::GameObject* blocker = Blocker();
  ASSERT_NE(blocker, nullptr);
  EXPECT_EQ(blocker->parent(), canvas);
  popup_test::ExpectColor(blocker->getComponent<qe::Image>()->color, KAppDefine::G_DEF_COLOR_ACTIVITY_INDICATOR_BG);

  indicator->StartActivityIndicator(true, true, false);
  EXPECT_EQ(Blocker(), blocker) << "a second show keeps the open blocker";
  EXPECT_EQ(indicator->RefCount(), 2);

  indicator->StopActivityIndicator(false);
  EXPECT_EQ(Blocker(), blocker);
  // Both starts passed a show on. The first stop only takes the count from 2 to 1, so no hide is
  // sent yet.
  EXPECT_EQ(native, (std::vector<bool>{true, true}));

  // The handle tells when the object is destroyed, which the raw pointer could not. The lookup
  // already gives null right after the stop, while the object itself is checked one step later.
  qe::Handle<qe::GameObject> handle(blocker);
  indicator->StopActivityIndicator(false);
  EXPECT_EQ(Blocker(), nullptr);
  EXPECT_EQ(native, (std::vector<bool>{true, true, false}));
  Steps(1);
  EXPECT_FALSE(handle) << "closed at once";
}

TEST_F(ActivityIndicatorTest, ExtraStopsLeaveTheCountAtZeroAndResetsStartOver) {
  // The count must not fall to -1, or the next start would bring it to 0 and its blocker would be
  // unmatched.
  indicator->StopActivityIndicator(false);
  EXPECT_EQ(indicator->RefCount(), 0);
  EXPECT_EQ(native, (std::vector<bool>{false})) << "a stop at zero still hides the spinner";
  native.clear();
  for (int i = 0; i < 3; ++i) indicator->StartActivityIndicator(false, true, false);
  EXPECT_TRUE(native.empty()) << "no spinner was asked for";
  // Three starts are open here. The reset sets the count to 1 instead of 4, so the single stop
  // that follows is enough to remove the blocker.
  indicator->StartActivityIndicator(false, false, true);
  EXPECT_EQ(indicator->RefCount(), 1) << "a reset start counts from one";
  indicator->StopActivityIndicator(false);
  EXPECT_EQ(Blocker(), nullptr);

  indicator->StartActivityIndicator(false, true, false);
  indicator->StartActivityIndicator(false, true, false);
  // A resetting stop takes the count from 2 straight to 0.
  indicator->StopActivityIndicator(true);
  EXPECT_EQ(indicator->RefCount(), 0);
  EXPECT_EQ(Blocker(), nullptr);
}

TEST_F(ActivityIndicatorTest, BlockerSwallowsTheBackKeyAboveAPopup) {
  qe::GameObject* obj = engine.createObject("Popup", canvas);
  // Kept inactive until "Contents" and the popup component are in place, so the popup first
  // becomes active as a complete object.
  obj->setActive(false);
  engine.createObject("Contents", obj)->makeRect();
  auto* popup = obj->addComponent<CPopup>();
  obj->setActive(true);

  // Started after the popup, so the blocker lies above it on the navigation stack and is the one
  // to receive the key.
  indicator->StartActivityIndicator(false, true, false);
  nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
  EXPECT_NE(Blocker(), nullptr);
  EXPECT_FALSE(popup->IsClose()) << "the key stopped at the blocker";

  indicator->StopActivityIndicator(false);
  // Once the blocker has left the stack, the popup is on top again and the same key closes it.
  EXPECT_EQ(nav->Top(), popup);
  nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
  EXPECT_TRUE(popup->IsClose());
}

}  // namespace
