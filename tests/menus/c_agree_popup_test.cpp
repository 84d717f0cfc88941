// The framework's two-part consent popup: its texts, its ticks, the answer once both parts are
// agreed, and the back key that cannot dismiss it.
#include <string>
#include <vector>

#include "menus/startup/c_agree_popup.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "startup_test_support.h"

namespace {

// Drives the consent popup without a scene file. A test builds the object tree in code, gives Init
// the two texts and a callback, then presses the section buttons and reads the ticks and the agree
// flags back. The helpers find parts by paths such as "ServiceUI/AgreeBtn/AgreeImg", so the names
// used while building and while looking up must stay the same. Callbacks that count push the popup
// into a vector of the fixture, whose size is the number of answers given.
class CAgreePopupTest : public startup_test::StartupTest {
 protected:
  // A popup made in code: "Contents" with the two sections, each with its text, tick and button.
  CAgreePopup* MakePopup() {
    qe::GameObject* obj = RectObj("AgreePopup", canvas, {0, 0}, {720, 1280});
    // Kept inactive until the sections and the component are in place, so the popup wakes with a
    // finished tree below it.
    obj->setActive(false);
    qe::GameObject* contents = RectObj("Contents", obj, {0, 0}, {600, 900});
    Section("ServiceUI", contents, {0, 200});
    Section("PersonalUI", contents, {0, -200});
    auto* popup = obj->addComponent<CAgreePopup>();
    obj->setActive(true);
    return popup;
  }
  void Section(const char* a_pName, qe::GameObject* a_oParent, qe::Vec2 a_stPos) {
    qe::GameObject* section = RectObj(a_pName, a_oParent, a_stPos, {560, 360});
    RectObj("ContentText", section, {0, 60}, {540, 220})->addComponent<qe::Text>();
    qe::GameObject* button = RectObj("AgreeBtn", section, {0, -140}, {400, 72});
    button->addComponent<qe::Image>();
    button->addComponent<qe::Button>();
    RectObj("AgreeImg", button, {-170, 0}, {56, 56})->addComponent<qe::Image>();
  }

  static qe::GameObject* Part(CAgreePopup* a_oPopup, const char* a_pPath) {
    // Paths start below the content root, so they begin with the section's name. Callers use the
    // result unchecked: a path that does not exist is a mistake in the test.
    return a_oPopup->ContentRoot()->findPath(a_pPath);
  }
  static bool Press(CAgreePopup* a_oPopup, const char* a_pSection) {
    return Part(a_oPopup, (std::string(a_pSection) + "/AgreeBtn").c_str())->getComponent<qe::Button>()->press();
  }
  static bool Ticked(CAgreePopup* a_oPopup, const char* a_pSection) {
    // Reads the tick's own flag, so the result does not depend on whether its parents are shown.
    return Part(a_oPopup, (std::string(a_pSection) + "/AgreeBtn/AgreeImg").c_str())->activeSelf();
  }

  std::vector<CAgreePopup*> answers;
};

TEST_F(CAgreePopupTest, AnswersOnceBothPartsAreAgreed) {
  CAgreePopup* popup = MakePopup();
  popup->Init("Terms", "Privacy", [this](CAgreePopup* p) { answers.push_back(p); });
  EXPECT_EQ(Part(popup, "ServiceUI/ContentText")->getComponent<qe::Text>()->text, "Terms");
  EXPECT_EQ(Part(popup, "PersonalUI/ContentText")->getComponent<qe::Text>()->text, "Privacy");
  EXPECT_FALSE(Ticked(popup, "ServiceUI"));
  EXPECT_FALSE(Ticked(popup, "PersonalUI"));

  // The second section goes first: one part alone must set its own tick and give no answer.
  ASSERT_TRUE(Press(popup, "PersonalUI"));
  EXPECT_TRUE(popup->IsAgreePersonal());
  EXPECT_TRUE(Ticked(popup, "PersonalUI"));
  EXPECT_FALSE(Ticked(popup, "ServiceUI"));
  EXPECT_TRUE(answers.empty());

  ASSERT_TRUE(Press(popup, "ServiceUI"));
  EXPECT_TRUE(Ticked(popup, "ServiceUI"));
  // Comparing with a one-element vector checks both that there was one answer and that it carried
  // this popup.
  EXPECT_EQ(answers, (std::vector<CAgreePopup*>{popup}));
}

TEST_F(CAgreePopupTest, ATapWhileClosingIsNoSecondAnswer) {
  CAgreePopup* popup = MakePopup();
  popup->Init("Terms", "Privacy", [this](CAgreePopup* p) {
    answers.push_back(p);
    p->ClosePopup();  // what the consent scene does with the answer
  });
  Press(popup, "ServiceUI");
  Press(popup, "PersonalUI");
  ASSERT_EQ(answers.size(), 1u);
  // Two taps, because one could not show the problem guarded against: with live toggles the first
  // would withdraw the consent and the second would complete the pair again, giving a second
  // answer. No frame runs in between, so the popup is still closing.
  Press(popup, "PersonalUI");
  Press(popup, "PersonalUI");
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_TRUE(popup->IsAgreePersonal());
}

TEST_F(CAgreePopupTest, InitAgainReplacesTheButtonsBinding) {
  CAgreePopup* popup = MakePopup();
  popup->Init("a", "b", nullptr);
  popup->Init("c", "d", nullptr);
  // Two bindings left on the button would toggle twice on this tap and end at not agreed.
  Press(popup, "ServiceUI");
  EXPECT_TRUE(popup->IsAgreeService()) << "one tap, one toggle";
  EXPECT_EQ(Part(popup, "ServiceUI/ContentText")->getComponent<qe::Text>()->text, "c");
}

TEST_F(CAgreePopupTest, TheBackKeyCannotDismissIt) {
  CAgreePopup* popup = MakePopup();
  popup->Init("Terms", "Privacy", nullptr);
  popup->ShowPopup();
  Steps(30);
  CNavigationManager* nav = CNavigationManager::Instance();
  // The popup must be on top before the key is sent, otherwise the key would not be tried on it at
  // all.
  ASSERT_EQ(nav->Top(), popup);
  nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
  // Gives a dismissal started by the key time to show before the state is read.
  Steps(30);
  EXPECT_EQ(nav->Top(), popup);
  EXPECT_FALSE(popup->IsClose());
  EXPECT_FALSE(popup->IsDestroy());
}

}  // namespace
