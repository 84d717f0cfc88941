// House-ad cards on screen: the countdown and the reward on real time, the close button's delay,
// the card's hold on touches and on the back key, its life across scene changes, and the whole
// road from the ads manager through the provider to a card and back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "app/component_types.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/ui/c_navigation_manager.h"
#include "framework/ui/c_popup.h"
#include "framework/wiring/framework_wiring.h"
#include "platform/input/event_system.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/install.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "services/ads/c_house_ads_card_presenter.h"

namespace {

// One frame at sixty per second; it converts seconds to frame counts and sets the tolerance when
// the time of payment is checked.
constexpr float kStep = 1.0f / 60;

// The base fixture has already handed a headless presenter to the ads SDK, and this one leaves it
// there. Cards shown through Show therefore bypass the manager and the provider.
struct AdCardTest : AdsTest {
  AdCardTest() {
    qe::sdl::installDecoders(engine);
    quenlode::RegisterComponentTypes();
    InstallFrameworkHooks();
    nav = CNavigationManager::Create();
    cards = std::make_shared<CHouseAdsCardPresenter>();
  }

  // A card shown straight through the presenter; what it reports lands in `heard`.
  CHouseAdCard* Show(EHouseAdKind a_eKind) {
    // Only the kind is set here, so the 5 s countdown and the 2 s close delay that the tests
    // expect are not chosen by this helper.
    STHouseAdCard card;
    card.m_eKind = a_eKind;
    // Both callbacks append to one list, so a test can check the order of reward and close as well
    // as how often each came.
    cards->Show(
        card, [this] { heard.push_back("reward"); }, [this] { heard.push_back("closed"); });
    // The pointer is borrowed and may be null. It must not be used once the card has gone, which
    // is why tests that look afterwards take a handle first.
    return cards->ShownCard();
  }
  // Rounding matters because the float division can land just under a whole number: 4.5 s has to
  // give 270 frames, where truncation could give 269.
  void Seconds(float a_fSeconds) { Frames(static_cast<int>(std::lround(a_fSeconds / kStep))); }
  double Now() { return engine.time().realtimeSinceStartup(); }

  // Press and release each get a frame of their own, so a tap also moves time on by two frames,
  // about 0.03 s.
  void TapAt(qe::Vec2 a_stScreenPos) {
    engine.events().queuePointerDown(a_stScreenPos);
    Frames(1);
    engine.events().queuePointerUp(a_stScreenPos);
    Frames(1);
  }
  void Tap(const qe::GameObject* a_oObject) { TapAt(qe::screenRectOf(*a_oObject).center()); }
  // This goes straight to the navigation manager and runs no frame, so its effect can be checked
  // at once.
  void BackKey() { nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN); }

  CNavigationManager* nav = nullptr;
  std::shared_ptr<CHouseAdsCardPresenter> cards;
  std::vector<std::string> heard;
};

// --- the rewarded countdown

struct RewardedCountdown : AdCardTest, ::testing::WithParamInterface<float> {};

TEST_P(RewardedCountdown, PaysOnceWhenTheCountdownEndsOnRealTimeThenCloses) {
  engine.time().setTimeScale(GetParam());  // 0: a popup under the ad has stopped the game clock
  const double shownAt = Now();
  CHouseAdCard* card = Show(EHouseAdKind::REWARDED);
  ASSERT_NE(card, nullptr);
  // Taken while the card is alive, because the object is looked at again after the card has
  // destroyed itself.
  qe::Handle<qe::GameObject> object(card->gameObject());
  EXPECT_EQ(card->TitleText()->text, "Quenlode · Rewarded ad");
  EXPECT_EQ(card->CountdownText()->text, "Your reward in 5 s");

  // Half a second is left at this point and the text still says 1 s, so the remaining time is
  // rounded up.
  Seconds(4.5f);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(card->CountdownText()->text, "Your reward in 1 s");

  // Stepping frame by frame catches the moment of payment. If nothing is paid within these 60
  // frames, -1 stays and the time check below fails too.
  double paidAt = -1;
  for (int frame = 0; frame < 60 && heard.empty(); ++frame) {
    Frames(1);
    if (!heard.empty()) paidAt = Now();
  }
  // The loop stops at the first report, so finding both entries here means that reward and close
  // arrived within the same frame.
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "closed"}));
  // The frame loop takes a component in from the frame after it was made: a frame of slack.
  EXPECT_NEAR(paidAt - shownAt, 5.0, 2.5 * kStep);
  Frames(1);
  EXPECT_FALSE(object) << "the card closed itself";
  EXPECT_EQ(cards->ShownCard(), nullptr);

  // Longer than a whole countdown, so a second payment would have had time to appear.
  Seconds(6);
  EXPECT_EQ(heard.size(), 2u) << "paid and closed once";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RewardedCountdown, ::testing::Values(1.0f, 0.0f));

// --- the close button

struct CloseDelay : AdCardTest, ::testing::WithParamInterface<EHouseAdKind> {};

TEST_P(CloseDelay, TheCloseButtonIsUnusableBeforeTwoSecondsAndClosesOnceAfter) {
  engine.time().setTimeScale(0);
  CHouseAdCard* card = Show(GetParam());
  ASSERT_NE(card, nullptr);
  qe::GameObject* btn = card->CloseBtn();
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->name(), "CloseBtn");
  // Kept as a point because the same spot is tapped again after the card and its button are gone.
  const qe::Vec2 btnAt = qe::screenRectOf(*btn).center();

  // Every route to closing is tried inside the delay: pressing the button directly, tapping its
  // place, the back key and Close itself. Each must be refused without a report.
  Seconds(1.8f);
  EXPECT_FALSE(btn->activeInHierarchy());
  EXPECT_FALSE(btn->getComponent<qe::Button>()->press());
  TapAt(btnAt);
  BackKey();
  EXPECT_FALSE(card->Close());
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(card->IsClosed());

  // 108 frames, two for the tap and these 15 make 125, about 2.08 s: just past the two-second
  // limit.
  Seconds(0.25f);
  EXPECT_TRUE(btn->activeInHierarchy());
  // Only an interstitial can be left waiting here; ten more seconds would take a rewarded card
  // past its countdown, and it would pay and close.
  if (GetParam() == EHouseAdKind::INTERSTITIAL) {
    EXPECT_EQ(card->CountdownText()->text, "Thanks for watching!");
    Seconds(10);
    EXPECT_FALSE(card->IsClosed()) << "an interstitial waits for the player";
  }
  TapAt(btnAt);
  EXPECT_EQ(heard, std::vector<std::string>{"closed"}) << "closed early, a rewarded ad pays nothing";
  TapAt(btnAt);
  BackKey();
  // For a rewarded card this runs past the point where its countdown would have ended, so a late
  // reward would show up.
  Seconds(5);
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
  EXPECT_EQ(cards->ShownCard(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CloseDelay, ::testing::Values(EHouseAdKind::REWARDED, EHouseAdKind::INTERSTITIAL),
                         [](const auto& info) {
                           // These strings become part of the test names, which must be unique
                           // within the suite; a third kind would need a name of its own.
                           return info.param == EHouseAdKind::REWARDED ? "Rewarded" : "Interstitial";
                         });

TEST_F(AdCardTest, InterstitialCountsDownToItsCloseButton) {
  CHouseAdCard* card = Show(EHouseAdKind::INTERSTITIAL);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->TitleText()->text, "Quenlode · Ad");
  EXPECT_EQ(card->CountdownText()->text, "You can close this ad in 2 s");
  Seconds(1.5f);
  EXPECT_EQ(card->CountdownText()->text, "You can close this ad in 1 s");
}

// --- what the card holds while it is up

TEST_F(AdCardTest, TapsUnderTheCardNeverReachTheGame) {
  // The game's own screen: a canvas with a button over its whole middle.
  qe::GameObject* canvas = engine.createObject("GameCanvas");
  canvas->addComponent<qe::Canvas>();
  qe::GameObject* gameBtn = engine.createObject("GameBtn", canvas);
  gameBtn->setSizeDelta({700, 1200});
  gameBtn->addComponent<qe::Image>();
  int gameTaps = 0;
  gameBtn->addComponent<qe::Button>()->onClick.addListener([&] { ++gameTaps; });
  // Shows that the button can be hit without a card, so an unchanged count later really means that
  // the card held the tap.
  Tap(gameBtn);
  ASSERT_EQ(gameTaps, 1);

  CHouseAdCard* card = Show(EHouseAdKind::INTERSTITIAL);
  ASSERT_NE(card, nullptr);
  for (qe::Vec2 at : {qe::Vec2{360, 640}, qe::Vec2{20, 20}, qe::Vec2{700, 1260}, qe::Vec2{360, 1200}}) TapAt(at);
  Seconds(2.1f);
  TapAt({360, 640});  // on the card's panel, the button showing
  EXPECT_EQ(gameTaps, 1);
  EXPECT_FALSE(card->IsClosed());

  Tap(card->CloseBtn());
  EXPECT_EQ(gameTaps, 1) << "the tap that closed the card is the card's";
  Tap(gameBtn);
  EXPECT_EQ(gameTaps, 2);
}

TEST_F(AdCardTest, TheBackKeyStopsAtTheCardAndClosesItOnceItMayClose) {
  // A result popup is up under the ad, on the navigation stack.
  qe::GameObject* popupObj = engine.createObject("ResultPopup");
  // The popup is assembled while inactive and switched on last, with its Contents child in place.
  // It is expected on the navigation stack at once, before any frame runs.
  popupObj->setActive(false);
  engine.createObject("Contents", popupObj)->makeRect();
  auto* popup = popupObj->addComponent<CPopup>();
  popupObj->setActive(true);
  ASSERT_EQ(nav->Top(), popup);

  CHouseAdCard* card = Show(EHouseAdKind::INTERSTITIAL);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(nav->Top(), card);
  // The card refuses to close this early, yet the key must not fall through to the popup beneath.
  BackKey();
  EXPECT_FALSE(popup->IsClose());
  EXPECT_FALSE(card->IsClosed());

  Seconds(2.1f);
  BackKey();
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
  EXPECT_FALSE(popup->IsClose()) << "the key closed the card, not what lies under it";
  EXPECT_EQ(nav->Top(), popup);
}

TEST_F(AdCardTest, TheCardIsAnOverlayAboveEverythingThatOutlivesSceneChanges) {
  CHouseAdCard* card = Show(EHouseAdKind::REWARDED);
  ASSERT_NE(card, nullptr);
  auto* canvas = card->gameObject()->getComponent<qe::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode, qe::Canvas::RenderMode::ScreenSpaceOverlay);
  EXPECT_GE(canvas->sortingOrder, 100);

  qe::installSceneLoader(engine);
  std::string error;
  ASSERT_TRUE(engine.scenes().loadScene("Demo", qe::LoadSceneMode::Single, &error)) << error;
  Frames(2);
  qe::Handle<CHouseAdCard> handle(card);
  ASSERT_TRUE(handle) << "the scene change left the ad alone";
  EXPECT_EQ(card->gameObject()->scene(), engine.scenes().persistentScene());
  // The countdown carries on through the scene change and still ends in a payment.
  Seconds(5.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(AdCardTest, ACardTakenAwayStillReportsItsCloseOnce) {
  CHouseAdCard* card = Show(EHouseAdKind::REWARDED);
  ASSERT_NE(card, nullptr);
  Seconds(1);
  // Destroying the object from outside bypasses Close, even inside the close delay, but whoever
  // waits for the ad must still hear that it ended. No reward follows, although the time then runs
  // past five seconds.
  engine.destroy(card->gameObject());
  Frames(1);
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
  Seconds(5);
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
}

TEST_F(AdCardTest, ACardThatCannotBeMadeEndsAtOnceUnwatched) {
  // A separate presenter with a prefab path that cannot be loaded. The caller gets its close
  // during Show itself, with no frame run, and the log names the path.
  CHouseAdsCardPresenter broken("Prefabs/Services/NoSuchCard");
  STHouseAdCard card;
  card.m_eKind = EHouseAdKind::REWARDED;
  broken.Show(
      card, [this] { heard.push_back("reward"); }, [this] { heard.push_back("closed"); });
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
  EXPECT_EQ(broken.ShownCard(), nullptr);
  ASSERT_FALSE(logLines.empty());
  EXPECT_NE(logLines.back().find("Prefabs/Services/NoSuchCard"), std::string::npos) << logLines.back();
}

TEST_F(AdCardTest, BannerStripShowsAtTheAskedHeightAndGoes) {
  cards->ShowBanner(CHouseAdsSdk::kBannerHeight);
  qe::Handle<qe::GameObject> banner(cards->Banner());
  ASSERT_TRUE(banner);
  qe::GameObject* strip = banner->findDescendant(CHouseAdsCardPresenter::kBannerStripName);
  ASSERT_NE(strip, nullptr);
  // The strip is measured only after a frame has run. Its rectangle counts y downwards, so top
  // plus height gives the lower edge, 1280 on this screen.
  Frames(1);
  const qe::Rect rect = qe::screenRectOf(*strip);
  EXPECT_NEAR(rect.h, CHouseAdsSdk::kBannerHeight, 0.5f);
  EXPECT_NEAR(rect.y + rect.h, 1280, 0.5f) << "at the bottom of the screen";
  cards->HideBanner();
  Frames(1);
  EXPECT_FALSE(banner);
}

// --- the whole road: manager, provider, card

struct AdCardThroughManagerTest : AdCardTest {
  // Runs after the base constructors, so it replaces the headless presenter and ads requested from
  // the manager end up on real cards.
  AdCardThroughManagerTest() { CHouseAdsSdk::SetPresenter(cards); }
};

TEST_F(AdCardThroughManagerTest, RewardedAdOnACardPaysTheGameThenCloses) {
  Init();
  LoadBoth();
  engine.time().setTimeScale(0);
  std::vector<std::string> manager;
  ads->ShowRewardAds(
      EAdsType::IRON_SOURCE,
      [&](CAdsManager*, const STAdsRewardInfo& info, bool ok) {
        // Outcome, name and value are joined into one string, so a single comparison covers all
        // three and their order relative to the close.
        manager.push_back((ok ? "paid " : "failed ") + info.m_oName + " " + info.m_oValue);
      },
      [&](CAdsManager*) { manager.push_back("closed"); });
  ASSERT_NE(cards->ShownCard(), nullptr);
  EXPECT_EQ(cards->ShownCard()->Kind(), EHouseAdKind::REWARDED);
  Seconds(4.5f);
  // Delivers any event still on its way from the provider's thread, so an empty list means nothing
  // was paid, not that the news is late.
  Settle();
  EXPECT_TRUE(manager.empty());
  // Events cross a thread before the frame loop handles them, so the test polls for up to 120
  // frames instead of expecting an exact one.
  EXPECT_TRUE(FramesUntil([&] { return manager.size() == 2; }, 120));
  EXPECT_EQ(manager, (std::vector<std::string>{"paid Reward 1", "closed"}));
}

TEST_F(AdCardThroughManagerTest, InterstitialOnACardClosesThroughItsButton) {
  Init();
  LoadBoth();
  bool started = false;
  int closes = 0;
  ads->ShowFullscreenAds(
      EAdsType::IRON_SOURCE, [&](CAdsManager*, bool shown) { started = shown; }, [&](CAdsManager*) { ++closes; });
  // No frame has run since the request, so the start callback must have been called from within
  // ShowFullscreenAds.
  EXPECT_TRUE(started);
  CHouseAdCard* card = cards->ShownCard();
  ASSERT_NE(card, nullptr);
  Seconds(2.1f);
  Tap(card->CloseBtn());
  EXPECT_TRUE(FramesUntil([&] { return closes == 1; }, 120));
  // Another second and a settle give a duplicate close the chance to arrive before the final
  // count.
  Seconds(1);
  Settle();
  EXPECT_EQ(closes, 1);
}

}  // namespace
