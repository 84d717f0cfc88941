// The consent popup of the consent scene: the form by country, the tick boxes and when they
// complete the consent, players who agreed before, and the links to the maker's pages.
#include <string>
#include <vector>

#include "framework/core/static_state.h"
#include "framework/storage/app_info_storage.h"
#include "framework/storage/user_info_storage.h"
#include "framework/tables/config_tables.h"
#include "framework/tables/text_resource.h"
#include "menus/startup/agree_popup_cs.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "startup_test_support.h"

namespace {

// Where the generated scene puts the buttons (canvas units from the screen's centre).
constexpr qe::Vec2 kServiceAgreeAt{0, 95};
// Both forms sit at the centre of the popup and the popup at the centre of the canvas, so one
// constant serves as a button's place in its form and as the point to tap.
constexpr qe::Vec2 kPolicyAgreeAt{0, -285};
constexpr qe::Vec2 kKorServiceLinkAt{170, 40};
constexpr qe::Vec2 kKorPolicyLinkAt{170, -340};
constexpr qe::Vec2 kAgreeAllAt{0, -110};
// The two GDPR links stand 280 apart and are 260 wide, which leaves 20 units between them, so a
// tap on one cannot reach the other.
constexpr qe::Vec2 kGdprServiceLinkAt{-140, -190};
constexpr qe::Vec2 kGdprPolicyLinkAt{140, -190};

// Holds the start-up state, the popup builder and a counter of continuations. Country and init
// flag have to be set before MakePopup, because an active popup sets itself up while it is being
// made.
class AgreePopupTest : public startup_test::StartupTest {
 protected:
  // With the init flag on, the popup runs its own Init when it is activated; with it off, no
  // button is bound until a test calls Init. Korea is the default, so the Korean form shows unless
  // a test sets another country.
  AgreePopupTest() {
    CSceneManager::SetIsInit(true);
    SetCountry("KR");
  }

  // Takes effect at the popup's next Init, so call it before MakePopup or before another Init.
  static void SetCountry(const std::string& a_oCode) { CAppInfoStorage::Instance()->SetCountryCode(a_oCode); }

  // The popup as the consent scene holds it, with every tick showing (as drawn in the editor)
  // so that the popup's own reset is seen. Built inactive and placed in one go, as a scene
  // load does; left inactive when asked.
  AgreePopupCs* MakePopup(bool a_bIsActive = true) {
    // Switched off before any child is added, so that the popup's start-up cannot run on a
    // half-built tree.
    qe::GameObject* popup = RectObj("AgreePopup", canvas, {0, 0}, {720, 1280});
    popup->setActive(false);
    RectObj("Dim", popup, {0, 0}, {720, 1280})->addComponent<qe::Image>();

    qe::GameObject* kor = RectObj("AgreeKor", popup, {0, 0}, {640, 1000});
    TextBox("ServiceBox", kor, {0, 250});
    TickButton("ServiceAgreeBtn", kor, kServiceAgreeAt);
    LinkButton("ServiceLinkBtn", kor, kKorServiceLinkAt);
    TextBox("PolicyBox", kor, {0, -130});
    TickButton("PolicyAgreeBtn", kor, kPolicyAgreeAt);
    LinkButton("PolicyLinkBtn", kor, kKorPolicyLinkAt);

    // The GDPR form starts hidden and the Korean one visible, so a test for another country sees
    // the popup switch both.
    qe::GameObject* gdpr = RectObj("AgreeGDPR", popup, {0, 0}, {640, 780});
    gdpr->setActive(false);
    TextBox("SummaryBox", gdpr, {0, 120});
    TickButton("AgreeBtn", gdpr, kAgreeAllAt);
    LinkButton("ServiceLinkBtn", gdpr, kGdprServiceLinkAt);
    LinkButton("PolicyLinkBtn", gdpr, kGdprPolicyLinkAt);

    // Added last, when the paths of both forms already exist.
    auto* cs = popup->addComponent<AgreePopupCs>();
    if (a_bIsActive) popup->setActive(true);
    return cs;
  }

  // The BtnBg child is the tick mark that Ticked reads. It takes no raycasts, so a tap on the mark
  // still reaches the button beneath it.
  void TickButton(const char* a_pName, qe::GameObject* a_oForm, qe::Vec2 a_stPos) {
    qe::GameObject* button = RectObj(a_pName, a_oForm, a_stPos, {560, 72});
    button->addComponent<qe::Image>();
    button->addComponent<qe::Button>();
    RectObj("BtnBg", button, {-244, 2}, {56, 56})->addComponent<qe::Image>()->raycastTarget = false;
  }
  void LinkButton(const char* a_pName, qe::GameObject* a_oForm, qe::Vec2 a_stPos) {
    qe::GameObject* button = RectObj(a_pName, a_oForm, a_stPos, {260, 52});
    button->addComponent<qe::Image>();
    button->addComponent<qe::Button>();
  }
  // Only for show: neither the box nor its text takes raycasts.
  void TextBox(const char* a_pName, qe::GameObject* a_oForm, qe::Vec2 a_stPos) {
    qe::GameObject* box = RectObj(a_pName, a_oForm, a_stPos, {580, 230});
    box->addComponent<qe::Image>()->raycastTarget = false;
    RectObj("ContentText", box, {0, 0}, {550, 206})->addComponent<qe::Text>()->raycastTarget = false;
  }

  // Reads the mark's own active flag, not its visibility, so the answer still holds in a hidden
  // form or after the consent has closed the popup.
  static bool Ticked(AgreePopupCs* a_oPopup, const char* a_pPath) {
    return a_oPopup->gameObject()->findPath(a_pPath)->activeSelf();
  }
  static const std::string& ContentOf(AgreePopupCs* a_oPopup, const char* a_pPath) {
    return a_oPopup->gameObject()->findPath(a_pPath)->getComponent<qe::Text>()->text;
  }
  static bool Shown(AgreePopupCs* a_oPopup) { return a_oPopup->gameObject()->activeInHierarchy(); }

  // Each function returned here raises the same counter, so a test that calls Init twice still
  // sees the total of all continuations.
  std::function<void()> Counting() {
    return [this] { ++continued; };
  }

  // Starts at 0 in each test, since the test framework builds a new fixture every time.
  int continued = 0;
};

TEST_F(AgreePopupTest, TheTermsAloneKeepItOpenAndThePolicyThenCompletesTheConsent) {
  AgreePopupCs* popup = MakePopup();
  // If this second Init added a second listener to each button, one tap would tick and untick at
  // once, and the first check after the tap would fail.
  popup->Init(Counting());  // the second Init of the run, after the popup's own

  Tap(kServiceAgreeAt);
  EXPECT_TRUE(popup->TermsOfService());
  EXPECT_TRUE(Ticked(popup, "AgreeKor/ServiceAgreeBtn/BtnBg"));
  EXPECT_TRUE(Shown(popup));
  EXPECT_EQ(continued, 0);

  Tap(kServiceAgreeAt);  // changed their mind
  EXPECT_FALSE(popup->TermsOfService());
  EXPECT_FALSE(Ticked(popup, "AgreeKor/ServiceAgreeBtn/BtnBg"));

  Tap(kPolicyAgreeAt);
  EXPECT_TRUE(popup->PrivacyPolicy());
  EXPECT_TRUE(Ticked(popup, "AgreeKor/PolicyAgreeBtn/BtnBg"));
  EXPECT_TRUE(Shown(popup)) << "the policy alone is not enough either";
  EXPECT_EQ(continued, 0);

  // The terms come last here and the policy is already ticked; the hidden popup's test below taps
  // in the other order, so either one may complete the consent.
  Tap(kServiceAgreeAt);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(Shown(popup));
}

TEST_F(AgreePopupTest, AgreeToAllCompletesAtOnceAndASecondPressUnticksBoth) {
  SetCountry("DE");
  AgreePopupCs* popup = MakePopup();
  popup->Init(Counting());

  // One button sets both consents, so a single tap goes from nothing ticked to continued and
  // closed.
  Tap(kAgreeAllAt);
  EXPECT_TRUE(popup->TermsOfService());
  EXPECT_TRUE(popup->PrivacyPolicy());
  EXPECT_TRUE(Ticked(popup, "AgreeGDPR/AgreeBtn/BtnBg"));
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(Shown(popup));

  // Called directly because the popup is closed by now and a tap could not reach the button.
  popup->OnAllAgree();
  EXPECT_FALSE(popup->TermsOfService());
  EXPECT_FALSE(popup->PrivacyPolicy());
  EXPECT_FALSE(Ticked(popup, "AgreeGDPR/AgreeBtn/BtnBg"));
  EXPECT_EQ(continued, 1) << "unticking never continues";
}

TEST_F(AgreePopupTest, APlayerWhoAgreedBeforeNeverSeesIt) {
  // The stored agreement has to be there before the popup is made, since the first check expects
  // it hidden right after creation.
  CUserInfoStorage::Instance()->UserInfo().SetIsAgree(true);
  AgreePopupCs* popup = MakePopup();
  EXPECT_FALSE(Shown(popup)) << "hidden as soon as it is created";

  // For a player who agreed before, Init neither shows the popup nor runs the continuation: the
  // counter stays at 0.
  popup->Init(Counting());
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(continued, 0);
}

TEST_F(AgreePopupTest, TheFormFollowsTheCountryAndStartsUnticked) {
  struct Case {
    const char* country;
    bool isKorean;
  };
  // Only KR gets the Korean form; every other code here, the unknown country included, falls to
  // the GDPR form.
  for (const Case& c : {Case{"KR", true}, Case{"DE", false}, Case{"US", false}, Case{"Unknown", false}}) {
    SCOPED_TRACE(c.country);
    SetCountry(c.country);
    AgreePopupCs* popup = MakePopup();
    EXPECT_EQ(popup->CurrentRegion(), c.country);
    EXPECT_TRUE(Shown(popup));
    EXPECT_EQ(popup->AgreeKr()->activeSelf(), c.isKorean);
    EXPECT_EQ(popup->AgreeOther()->activeSelf(), !c.isKorean);
    EXPECT_FALSE(popup->TermsOfService());
    EXPECT_FALSE(popup->PrivacyPolicy());
    // Marks of both forms are checked, the hidden form's too, because MakePopup leaves all of them
    // showing.
    for (const char* mark :
         {"AgreeKor/ServiceAgreeBtn/BtnBg", "AgreeKor/PolicyAgreeBtn/BtnBg", "AgreeGDPR/AgreeBtn/BtnBg"})
      EXPECT_FALSE(Ticked(popup, mark)) << mark;
    // The old popup goes before the next country is tried, and the step gives the removal a frame
    // to take effect.
    engine.destroy(popup->gameObject());
    engine.step(0);
  }
}

// The scene may keep the popup hidden until it is needed: Init then shows it, and the popup's
// own start-up does not drop the continuation it was just given.
TEST_F(AgreePopupTest, AHiddenPopupIsShownByInitWithItsContinuation) {
  // Nothing has started yet, so it is Init that activates the popup, and the popup's own start-up
  // comes after the continuation was handed over.
  AgreePopupCs* popup = MakePopup(false);
  popup->Init(Counting());
  EXPECT_TRUE(Shown(popup));
  EXPECT_TRUE(popup->AgreeKr()->activeSelf());

  Tap(kServiceAgreeAt);
  Tap(kPolicyAgreeAt);
  // A count of 0 would mean the start-up had replaced the continuation with an empty one.
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(Shown(popup));
}

TEST_F(AgreePopupTest, OutsideTheStartUpItWaitsForInit) {
  // Turned off before MakePopup, or the popup would already have bound its buttons when it was
  // activated.
  CSceneManager::SetIsInit(false);
  AgreePopupCs* popup = MakePopup();
  Tap(kServiceAgreeAt);
  EXPECT_FALSE(popup->TermsOfService()) << "no button is bound before Init";
}

TEST_F(AgreePopupTest, TheTextsGoIntoTheirBoxes) {
  AgreePopupCs* popup = MakePopup();
  popup->SetContentTexts("Terms text", "Privacy text");
  EXPECT_EQ(ContentOf(popup, "AgreeKor/ServiceBox/ContentText"), "Terms text");
  EXPECT_EQ(ContentOf(popup, "AgreeKor/PolicyBox/ContentText"), "Privacy text");
  // The GDPR form has a single box, so it gets both texts, terms first, with a blank line between
  // them.
  EXPECT_EQ(ContentOf(popup, "AgreeGDPR/SummaryBox/ContentText"), "Terms text\n\nPrivacy text");
}

// Adds the real asset folder as text source, which the tests of the configured addresses need.
class AgreePopupLinkTest : public AgreePopupTest {
 protected:
  AgreePopupLinkTest() {
    // The start-up fixture's reset has dropped what earlier tests read, and drops this loader.
    text_resource::SetLoader(text_resource::MakeFolderLoader({std::string(QUENLODE_SOURCE_DIR) + "/assets"}));
  }
};

TEST_F(AgreePopupLinkTest, TheLinksOpenTheConfiguredPagesInBothForms) {
  const CProjectInfoTable& project = CProjectInfoTable::Load();
  // Checked first, because an empty address opens nothing and the list compared below would then
  // be short for another reason.
  ASSERT_FALSE(project.m_oServiceURL.empty());
  ASSERT_FALSE(project.m_oPersonalURL.empty());
  AgreePopupCs* popup = MakePopup();
  popup->Init(Counting());
  Tap(kKorServiceLinkAt);
  Tap(kKorPolicyLinkAt);

  SetCountry("FR");
  // Listeners that piled up would open two pages for each of the next taps, and the list would
  // hold more than four entries.
  popup->Init(Counting());  // bound again: still one page per tap
  Tap(kGdprServiceLinkAt);
  Tap(kGdprPolicyLinkAt);

  EXPECT_EQ(engine.device().openedURLs(), (std::vector<std::string>{project.m_oServiceURL, project.m_oPersonalURL,
                                                                    project.m_oServiceURL, project.m_oPersonalURL}));
  EXPECT_FALSE(popup->TermsOfService()) << "reading the terms is not agreeing to them";
  EXPECT_TRUE(Shown(popup));
}

TEST_F(AgreePopupLinkTest, WithoutConfiguredAddressesNothingIsOpened) {
  // Done before the popup exists, so neither its start-up nor the link handlers can read an
  // address.
  text_resource::SetLoader(nullptr);  // the project info cannot be read: no addresses
  AgreePopupCs* popup = MakePopup();
  popup->OnTermsOfServiceLink();
  popup->OnPrivacyPolicyLink();
  EXPECT_TRUE(engine.device().openedURLs().empty());
}

}  // namespace
