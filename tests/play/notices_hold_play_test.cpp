// The whole game at 1-3 with the countdown running: the notices that wait for the player's
// decision hold the stage's time until they close, and a full-screen ad holds the whole game
// and the back key. Everything is reached through the pointer and the back key.
#include <functional>
#include <string>

#include "play/ads_ready.h"
#include "play/timer_handler.h"
#include "services/ads/c_ads_manager.h"
#include "services/ads/c_house_ads_sdk.h"
#include "whole_game_play_support.h"

namespace {

class NoticesHoldPlay : public WholeGamePlayTest {
 protected:
  void SetUp() override {
    // The undo opened earlier and has been spent.
    GData::userData().isOpenUndo = true;
    GData::userData().itemCnt_undo = 0;
    StartAt(3);
    ASSERT_TRUE(Timer());
    StartCountdown();
  }
  TimerHandler* Timer() {
    qe::GameObject* o = MyPlaySceneManager::GetObj("StageTimer");
    return o ? o->getComponent<TimerHandler>() : nullptr;
  }
  // The first triple clear starts the countdown.
  void StartCountdown() {
    for (int guard = 0; guard < 12 && !GAction::IS_RUN_TIMER(); ++guard) TapFreeTileTowardsATriple();
    ASSERT_TRUE(GAction::IS_RUN_TIMER());
    game.Seconds(1);  // the countdown is seen running
  }
  // The scene was opened directly, past the intro that asks for the first ads.
  void LoadRewardAd() {
    CAdsManager::Instance()->LoadRewardAds(EAdsType::IRON_SOURCE);
    ASSERT_TRUE(game.StepUntil([] { return IsRewardAdsReady(); }));
    game.Seconds(1);  // the gift box wakes with the ad
  }
  // A press on the empty undo opens the little shop.
  void OpenLittleShop() {
    TapButton("UndoBtn");
    game.Step();
    ASSERT_TRUE(IsShown("NoticePanel/Panel/FrontType/LittleShopFunc"));
  }
  // Seconds of stage time lost over a_fSeconds of play.
  float TimeLostOver(float a_fSeconds) {
    const float before = Timer()->currentTimer;
    game.Seconds(a_fSeconds);
    return before - Timer()->currentTimer;
  }
};

TEST_F(NoticesHoldPlay, TheCountdownHoldsWhileANoticeWaitsAndGoesOnWhenItCloses) {
  struct Case {
    const char* name;
    std::function<void()> open;
    const char* shown;
  };
  const Case cases[] = {
      {"the little shop", [this] { OpenLittleShop(); }, "NoticePanel"},
      {"the empty-coins notice after a buy short of coins",
       [this] {
         OpenLittleShop();
         GData::userData().gameGolds = 50;
         TapButton("NoticePanel/Panel/FrontType/LittleShopFunc/BuyBtn");
         game.Step();
       },
       "EmptyPanel"},
      {"the ad offer of the gift box",
       [this] {
         LoadRewardAd();
         TapButton("GiftBoxBtn");
         game.Step();
         ASSERT_TRUE(IsShown("NoticePanel/Panel/FrontType/NoticeAdsFunc"));
       },
       "NoticePanel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(TimeLostOver(1), 0.8f) << "running before";
    c.open();
    ASSERT_TRUE(IsShown(c.shown));
    EXPECT_EQ(TimeLostOver(5), 0.0f);
    game.BackKey();
    ASSERT_FALSE(IsShown(c.shown));
    EXPECT_NEAR(TimeLostOver(2), 2.0f, 0.2f) << "going on by itself";
  }
}

TEST_F(NoticesHoldPlay, AFullScreenAdHoldsTheGameAndTheBackKeyUntilItCloses) {
  LoadRewardAd();
  TapButton("GiftBoxBtn");
  game.Step();
  TapButton("NoticePanel/Panel/FrontType/NoticeAdsFunc/AdsOkBtn");
  game.Step();
  ASSERT_TRUE(IsShown("HouseAdCard"));
  EXPECT_EQ(game.engine().time().timeScale(), 0.0f);
  // Before its close button shows, the back key neither closes the card nor reaches the board
  // under it (where it would open the pause panel).
  game.BackKey();
  game.Step();
  EXPECT_TRUE(IsShown("HouseAdCard"));
  EXPECT_FALSE(IsShown("PausePanel"));
  EXPECT_EQ(TimeLostOver(3), 0.0f);
  // The countdown of the card ends: it pays, the reward panel shows, the game clock runs again
  // (and the stage's time holds on under the reward, which waits for the player).
  ASSERT_TRUE(game.StepUntil([&] { return !IsShown("HouseAdCard"); }));
  // The provider reports the reward and the close from its own thread; the next frame handles
  // them.
  if (auto* sdk = dynamic_cast<CHouseAdsSdk*>(CAdsManager::Instance()->Sdk())) sdk->WaitIdle();
  game.Step();
  EXPECT_EQ(game.engine().time().timeScale(), 1.0f);
  EXPECT_TRUE(IsShown("RewardPanel"));
  EXPECT_FALSE(IsShown("PausePanel"));
  EXPECT_EQ(TimeLostOver(2), 0.0f);
}

}  // namespace
