// The desktop's native screens drawn in-game: the busy spinner the activity indicator asks the
// native layer for, toasts and alerts through the framework's popups, and what the install sets.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/component_types.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "framework/ui/c_alert_popup.h"
#include "framework/ui/c_navigation_manager.h"
#include "framework/ui/c_toast_popup.h"
#include "framework/ui/c_toast_popup_manager.h"
#include "framework/wiring/framework_wiring.h"
#include "platform/scene/scene.h"
#include "platform/sdl/install.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "services/ads/c_house_ads_card_presenter.h"
#include "services/native/c_device_msg_receiver.h"
#include "services/native/c_native_msg_sender.h"
#include "services/native/desktop_native_ui.h"
#include "services_fixture.h"

namespace {

// Builds a small screen for the native layer to draw on: decoders, component types and framework
// hooks first, then the managers and two popup containers, and the desktop UI last. A test sends a
// message through sender, runs frames so that it is delivered, then looks for the popup with
// Under() or reads the answers gathered in replies.
struct NativeUITest : ServicesTest {
  NativeUITest() {
    qe::sdl::installDecoders(engine);
    quenlode::RegisterComponentTypes();
    InstallFrameworkHooks();
    nav = CNavigationManager::Create();
    sender = CNativeMsgSender::Create();
    CDeviceMsgReceiver::Create();
    // The screen's containers, as the start-up scenes make them: origin at the lower-left corner.
    screen = engine.createObject("ScreenUIs");
    screen->addComponent<qe::Canvas>();
    for (const char* name : {"ScreenPopupUIs", "ScreenTopmostUIs"}) {
      qe::GameObject* root = engine.createObject(name, screen);
      root->setSizeDelta({0, 0});
      // Moves each container from the canvas centre to its lower-left corner, half of a 720 by
      // 1280 screen away. A popup at (360, 640) inside it is therefore centred.
      root->setAnchoredPosition({-360, -640});
    }
    CSceneManager::SetScreenPopupUIRoot(screen->findChild("ScreenPopupUIs"));
    CSceneManager::SetScreenTopmostUIRoot(screen->findChild("ScreenTopmostUIs"));
    InstallDesktopNativeUI();
  }
  // The hooks, handler and presenter are static and would outlive the fixture. One test uninstalls
  // by itself first, so a second call has to be harmless.
  ~NativeUITest() override { UninstallDesktopNativeUI(); }

  template <class T>
  std::vector<T*> Under(const char* a_oRoot) {
    std::vector<T*> out;
    screen->findChild(a_oRoot)->getComponentsInChildren(out, false);
    return out;
  }
  // The alert's answer comes back as the native layer's reply to "ShowAlert".
  NativeMsgCallback Collect() {
    // Keeps the message and ignores the first argument. It captures this, so it relies on the
    // fixture still existing when the reply arrives.
    return [this](const std::string&, const std::string& a_oMsg) { replies.push_back(a_oMsg); };
  }

  CNavigationManager* nav = nullptr;
  CNativeMsgSender* sender = nullptr;
  qe::GameObject* screen = nullptr;
  std::vector<std::string> replies;
};

TEST_F(NativeUITest, TheBusyIndicatorShowsTheSpinnerThroughTheNativeLayerUntilItsLastStop) {
  auto* indicator = CActivityIndicatorManager::Create();
  // Starts are counted: two starts need two stops, and the spinner stays up after the first stop.
  indicator->StartActivityIndicator(true, false, false);
  qe::GameObject* spinner = DesktopSpinner();
  ASSERT_NE(spinner, nullptr);
  auto* canvas = spinner->getComponent<qe::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode, qe::Canvas::RenderMode::ScreenSpaceOverlay);
  EXPECT_GT(canvas->sortingOrder, 100) << "above the ad cards too";
  // The persistent scene is not unloaded with the others, so the spinner stays through a scene
  // change.
  EXPECT_EQ(spinner->scene(), engine.scenes().persistentScene());

  indicator->StartActivityIndicator(true, false, false);
  EXPECT_EQ(DesktopSpinner(), spinner) << "one spinner, however many starts";
  indicator->StopActivityIndicator(false);
  EXPECT_EQ(DesktopSpinner(), spinner);

  // A raw pointer cannot tell that its object has gone. The handle turns false once the object is
  // destroyed, which happens in the next frame, while DesktopSpinner() is null straight after the
  // last stop.
  qe::Handle<qe::GameObject> handle(spinner);
  indicator->StopActivityIndicator(false);
  EXPECT_EQ(DesktopSpinner(), nullptr);
  Frames(1);
  EXPECT_FALSE(handle);
}

TEST_F(NativeUITest, TheSpinnerTurnsOnRealTimeWhileTheGameClockStands) {
  // With a time scale of zero, scaled time stands still, so a turn can only come from unscaled
  // time.
  engine.time().setTimeScale(0);
  ShowDesktopSpinner(true);
  ASSERT_NE(DesktopSpinner(), nullptr);
  qe::GameObject* picture = DesktopSpinner()->findDescendant("Spinner");
  ASSERT_NE(picture, nullptr);
  Frames(3);
  const float before = picture->localRotation();
  Frames(10);  // a sixth of a second: a sixth of a turn
  // The angle falls as the spinner turns, and this undoes the wrap at zero. From 10 to 310
  // degrees, 10 - 310 + 360 gives 60.
  const float turned = std::fmod(before - picture->localRotation() + 360.0f, 360.0f);
  EXPECT_NEAR(turned, 60.0f, 1.0f);
}

TEST_F(NativeUITest, OffAPhoneTheBusyIndicatorHasNoNativeSpinner) {
  CServiceSettings::Get().m_ePlatform = EServicePlatform::DESKTOP;
  CActivityIndicatorManager::Create()->StartActivityIndicator(true, false, false);
  EXPECT_EQ(DesktopSpinner(), nullptr);
}

TEST_F(NativeUITest, AToastAskedOfTheNativeLayerShowsAsAToastPopup) {
  sender->SendShowToastMsg("Stage saved");
  // The message travels through the frame loop, so the popup is not there right after the send.
  Frames(2);
  const auto toasts = Under<CToastPopup>("ScreenTopmostUIs");
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->MsgText()->text, "Stage saved");
  EXPECT_FLOAT_EQ(toasts[0]->Duration(), KDefine::U_DEF_DURATION_TOAST_POPUP);
}

TEST_F(NativeUITest, AnAlertShowsAsAnAlertPopupAndAnswersWithTheButtonPressed) {
  struct Case {
    const char* name;
    bool pressOK;
    const char* reply;
  };
  // Both cases run in one fixture, so the single alert found in the second round also shows that
  // the first was removed.
  for (const Case& c : {Case{"OK", true, "OK"}, Case{"Cancel", false, "Cancel"}}) {
    SCOPED_TRACE(c.name);
    replies.clear();
    sender->SendShowAlertMsg("Update", "A new version is out", "Update", "Later", Collect());
    Frames(2);
    const auto alerts = Under<CAlertPopup>("ScreenPopupUIs");
    ASSERT_EQ(alerts.size(), 1u);
    CAlertPopup* alert = alerts[0];
    EXPECT_EQ(alert->TitleText()->text, "Update");
    EXPECT_EQ(alert->MsgText()->text, "A new version is out");
    EXPECT_EQ(alert->OKBtnText()->text, "Update");
    EXPECT_EQ(alert->CancelBtnText()->text, "Later");
    EXPECT_EQ(alert->gameObject()->anchoredPosition(), (qe::Vec2{360, 640}));
    // Lets the opening finish before a button is pressed; showing the alert must not send a reply
    // by itself.
    Frames(15);  // shown
    EXPECT_TRUE(replies.empty());

    qe::GameObject* btn = c.pressOK ? alert->OKBtn() : alert->CancelBtn();
    ASSERT_TRUE(btn->getComponent<qe::Button>()->press());
    Frames(30);  // closed, and the reply through the frame loop
    // The reply names the button's role and not its label: pressing Update answers OK, and
    // pressing Later answers Cancel.
    EXPECT_EQ(replies, std::vector<std::string>{c.reply});
    EXPECT_TRUE(Under<CAlertPopup>("ScreenPopupUIs").empty());
  }
}

TEST_F(NativeUITest, AnAlertClosedByTheBackKeyAnswersItsSafeButtonOnce) {
  struct Case {
    const char* cancelText;
    const char* reply;
  };
  // With a Later button on the alert, the back key answers Cancel; the other case answers OK.
  // Comparing the whole list also catches a second reply.
  for (const Case& c : {Case{"Later", "Cancel"}, Case{"", "OK"}}) {
    SCOPED_TRACE(c.reply);
    replies.clear();
    sender->SendShowAlertMsg("Notice", "Read me", "OK", c.cancelText, Collect());
    Frames(15);
    ASSERT_EQ(Under<CAlertPopup>("ScreenPopupUIs").size(), 1u);
    nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    Frames(30);
    EXPECT_EQ(replies, std::vector<std::string>{c.reply});
    EXPECT_TRUE(Under<CAlertPopup>("ScreenPopupUIs").empty());
  }
}

TEST_F(NativeUITest, AnAlertWithNowhereToShowAnswersItsSafeButtonAtOnce) {
  // Without a container no popup can be made, but the caller is still waiting, so the answer must
  // come anyway.
  CSceneManager::SetScreenPopupUIRoot(nullptr);  // and the scene has no popup container either
  sender->SendShowAlertMsg("Notice", "Read me", "Yes", "No", Collect());
  Frames(2);
  EXPECT_EQ(replies, std::vector<std::string>{"Cancel"});
}

TEST_F(NativeUITest, InstallSetsTheCardPresenterAndUninstallPutsEverythingBack) {
  // The cast succeeds only if the presenter really is the house card type; after uninstalling, the
  // same cast must give null.
  EXPECT_NE(std::dynamic_pointer_cast<CHouseAdsCardPresenter>(CHouseAdsSdk::Presenter()), nullptr);
  EXPECT_TRUE(CActivityIndicatorManager::NativeActivityIndicatorHandler());
  ShowDesktopSpinner(true);
  // Taken while the spinner is showing, to prove that uninstalling destroys the object and does
  // not merely forget it.
  qe::Handle<qe::GameObject> spinner(DesktopSpinner());

  UninstallDesktopNativeUI();
  EXPECT_EQ(std::dynamic_pointer_cast<CHouseAdsCardPresenter>(CHouseAdsSdk::Presenter()), nullptr);
  EXPECT_FALSE(CActivityIndicatorManager::NativeActivityIndicatorHandler());
  EXPECT_FALSE(CDesktopNativeLayer::Hooks().m_oShowToast);
  EXPECT_FALSE(CDesktopNativeLayer::Hooks().m_oShowAlert);
  EXPECT_FALSE(CDesktopNativeLayer::Hooks().m_oActivityIndicator);
  Frames(1);
  EXPECT_FALSE(spinner);
  // The sender still works without hooks: the message is accepted and no popup follows.
  sender->SendShowToastMsg("nobody draws this");
  Frames(2);
  EXPECT_TRUE(Under<CToastPopup>("ScreenTopmostUIs").empty());
}

}  // namespace
