// The alert popup from its shipped template: texts from Init, the layout around the texts, and
// the OK and Cancel answers through real taps. Also checks that the framework's templates load.
#include <map>
#include <string>
#include <vector>

#include "framework/ui/c_alert_popup.h"
#include "framework/ui/popup_factory.h"
#include "platform/core/engine_log.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/button.h"
#include "popup_test_support.h"

namespace {

// Holds the name, not the popup, because the popup is destroyed soon after it answers.
struct Answer {
  std::string name;
  bool isOK;
};

class AlertPopupTest : public popup_test::UITest {
 protected:
  CAlertPopup* MakeAlert(const std::string& a_oCancelText, qe::Vec2 a_stMinBGSize = {}) {
    // An empty cancel text still goes in under its key; it is what turns the alert into one with a
    // single button.
    const std::map<std::string, std::string> data{
        {"Title", "Notice"}, {"Msg", "Leave the game?"}, {"OKBtnText", "OK"}, {"CancelBtnText", a_oCancelText}};
    CAlertPopup* alert =
        popup_factory::CreateAlertPopup("Alert", canvas, {0, 0}, data, [this](CAlertPopup* p, bool ok) {
          answers.push_back({p->gameObject()->name(), ok});
        });
    if (alert) {
      alert->SetMinBGSize(a_stMinBGSize);
      alert->ShowPopup();
      // Lets the popup come up before a test measures or taps it.
      StepSeconds(0.2f);
    }
    // May be null when the template could not be used, so callers that go on to use the alert
    // assert on it first.
    return alert;
  }
  std::vector<Answer> answers;
};

TEST_F(AlertPopupTest, TheFrameworkTemplatesValidate) {
  // The names leave out the folder and the ".json" ending, which are joined on below. The files
  // are read from the source tree.
  for (const char* file : {"Popup/U_AlertPopup", "Popup/U_ToastPopup", "Responder/U_TouchResponder"}) {
    std::string error;
    EXPECT_TRUE(
        qe::validateSceneFile(std::string(QUENLODE_SOURCE_DIR) + "/assets/Prefabs/Utility/" + file + ".json", error))
        << error;
  }
}

TEST_F(AlertPopupTest, InitFillsTheTextsAndAbsentKeysGiveEmptyTexts) {
  // Only "Msg" is given, so the other three texts must come out empty instead of keeping what the
  // template holds. A null callback is accepted too.
  CAlertPopup* alert = popup_factory::CreateAlertPopup("Alert", canvas, {0, 0}, {{"Msg", "Hello"}}, nullptr);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->gameObject()->name(), "Alert");
  EXPECT_EQ(alert->TouchResponder()->name(), "PopupTouchResponder_Alert") << "named after the popup it serves";
  EXPECT_EQ(alert->MsgText()->text, "Hello");
  EXPECT_EQ(alert->TitleText()->text, "");
  EXPECT_EQ(alert->OKBtnText()->text, "");
  EXPECT_EQ(alert->CancelBtnText()->text, "");
}

// Template sizes: title 480 x 60, message 480 x 160, buttons 200 x 80.
struct LayoutCase {
  std::string cancelText;
  qe::Vec2 minBGSize;
  // Measured from the middle of the box with y upwards, so both buttons sit below the message.
  qe::Vec2 okPos, cancelPos;
  bool isCancelShown;
  qe::Vec2 bgSize;
};

TEST_F(AlertPopupTest, LaysTheBoxOutAroundItsTexts) {
  // With buttons 200 wide and a gap of 45, each centre lies (200 + 45) / 2 = 122.5 from the
  // middle. The box is 165 wider than the larger of the text width and the minimum: 480 + 165 =
  // 645, and 700 + 165 = 865.
  const LayoutCase cases[] = {
      // Two buttons side by side, half the 45 gap either side of the middle.
      {"Cancel", {0, 0}, {-122.5f, -165}, {122.5f, -165}, true, {645, 445}},
      // One centred OK button.
      {"", {0, 0}, {0, -165}, {0, -165}, false, {645, 445}},
      // A minimum size larger than the texts wins.
      {"Cancel", {700, 300}, {-122.5f, -165}, {122.5f, -165}, true, {865, 625}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE("cancel text \"" + c.cancelText + "\"");
    CAlertPopup* alert = MakeAlert(c.cancelText, c.minBGSize);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MsgText()->gameObject()->anchoredPosition(), (qe::Vec2{0, 15}));
    EXPECT_EQ(alert->TitleText()->gameObject()->anchoredPosition(), (qe::Vec2{0, 180}));
    EXPECT_EQ(alert->OKBtn()->anchoredPosition(), c.okPos);
    EXPECT_EQ(alert->CancelBtn()->anchoredPosition(), c.cancelPos);
    EXPECT_EQ(alert->CancelBtn()->activeSelf(), c.isCancelShown);
    EXPECT_EQ(alert->BGImgObj()->rect().size(), c.bgSize);
    // Removed before the next case so that no earlier alert is left on the canvas or the
    // navigation stack.
    engine.destroy(alert->gameObject());
    engine.step(0);
  }
}

TEST_F(AlertPopupTest, ButtonsAnswerOnceAndClose) {
  CAlertPopup* alert = MakeAlert("Cancel");
  ASSERT_NE(alert, nullptr);
  qe::Handle<CAlertPopup> handle(alert);
  // The tap points are the button centres from the layout test, which hold because the alert
  // stands at {0, 0}.
  Tap({-122.5f, -165});  // OK
  Tap({-122.5f, -165});  // a second tap while it closes
  // The second tap must add nothing, though the popup may still be on screen while it scales out.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].isOK);
  EXPECT_TRUE(StepUntil([&] { return !handle; }, 60));

  alert = MakeAlert("Cancel");
  Tap({122.5f, -165});
  ASSERT_EQ(answers.size(), 2u);
  // Cancel does report, with false. That sets it apart from the back key, which closes without
  // calling back.
  EXPECT_FALSE(answers[1].isOK);
  EXPECT_TRUE(alert->IsClose());
}

TEST_F(AlertPopupTest, SingleOKButtonTakesTheMiddleTap) {
  CAlertPopup* alert = MakeAlert("");
  // The single button is centred, so the tap goes to x = 0 instead of -122.5.
  Tap({0, -165});
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].isOK);
  EXPECT_TRUE(alert->IsClose());
}

TEST_F(AlertPopupTest, BackKeyClosesWithoutAnAnswer) {
  CAlertPopup* alert = MakeAlert("Cancel");
  nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
  EXPECT_TRUE(alert->IsClose());
  EXPECT_TRUE(answers.empty());
}

TEST_F(AlertPopupTest, MissingTemplateGivesNoPopup) {
  engine_log::SetEcho(false);  // the errors below are expected
  EXPECT_EQ(popup_factory::CreateAlertPopup("Alert", canvas, {0, 0}, {}, nullptr, "Prefabs/Utility/Popup/Nothing"),
            nullptr);
  // This template does exist, but it carries no CAlertPopup. Creation must give null and also
  // clear away the object it had made.
  EXPECT_EQ(popup_factory::CreatePopup<CAlertPopup>("Alert", KDefine::U_OBJ_PATH_TOUCH_RESPONDER, canvas, {0, 0}),
            nullptr)
      << "a template without an alert";
  engine_log::SetEcho(true);
  // Gives discarded objects a step to go before the children of the canvas are counted.
  Steps(1);
  EXPECT_EQ(canvas->childCount(), 0u);
}

}  // namespace
