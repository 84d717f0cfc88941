// The play scene's buttons: item badges and unlocks, the sound toggles, the interstitial turn,
// the continue for coins and for an ad, the little shop and what a rewarded ad pays.
#include <string>
#include <vector>

#include "board/play_status.h"
#include "board/stage_tile_handler.h"
#include "framework/sound/c_snd_manager.h"
#include "menus/little_shop.h"
#include "menus/reward_ads_flow.h"
#include "play/gift_handler.h"
#include "play/play_scene_support.h"
#include "services/ads/ads_type.h"

namespace {

class ButtonTest : public PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    // A board that is never built: the items refuse, as on an empty bar.
    qe::GameObject* tiles = Obj("StageTiles", nullptr, true);
    tiles->setActive(false);
    tiles->addComponent<StageTileHandler>();
    empty_ = Panel("EmptyPanel");
    lose_ = Panel("LosePanel");
  }
  static void Press(ButtonHandler* button) {
    ASSERT_TRUE(button->gameObject()->findChild("ClickZone")->getComponent<qe::Button>()->press());
  }
  static std::string Badge(ButtonHandler* button) {
    return button->gameObject()->findPath("NumBg/Text")->getComponent<qe::Text>()->text;
  }
  void ShowLose() {
    lose_->OnShowPanel(false);
    PlayStatus::OnResultShown();
  }
  PanelHandler* empty_ = nullptr;
  PanelHandler* lose_ = nullptr;
};

TEST_F(ButtonTest, ItemBadgesShowTheStockUpTo999) {
  struct Case {
    int stock;
    std::string badge;  // empty: the free badge instead
    bool usable;
  };
  // A negative stock is no stock: only a designer's test play shows the free badge.
  const Case cases[] = {{1234, "999", true}, {999, "999", true}, {5, "5", true}, {0, "0", false}, {-1, "0", false}};
  GData::userData().openLevel = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stock);
    GData::userData().isOpenUndo = true;  // no unlock gift in this test
    GData::userData().itemCnt_undo = c.stock;
    ButtonHandler* undo = Button("UndoBtn", BtnType::DEFAULT);
    EXPECT_EQ(undo->btn.btnType, BtnType::ITM_UNDO) << "typed by its name";
    EXPECT_EQ(undo->isUseItemOk, c.usable);
    EXPECT_EQ(Shown(undo->gameObject(), "NumBg"), !c.badge.empty());
    EXPECT_EQ(Shown(undo->gameObject(), "FreeBg"), c.badge.empty());
    if (!c.badge.empty()) {
      EXPECT_EQ(Badge(undo), c.badge);
    }
    engine().destroy(undo->gameObject());
    Frames(1);
  }
}

// Each item opens at its own level and brings three pieces the first time: undo at 3, hint at 5,
// shuffle at 7. At level 4 only undo is open, with a stock of 3.
TEST_F(ButtonTest, ItemsUnlockAtOpenLevelsThreeFiveAndSevenWithThreeGivenOnce) {
  struct Case {
    int openLevel;
    bool undo, hint, shuffle;
  };
  const Case cases[] = {{2, false, false, false}, {3, true, false, false}, {4, true, false, false},
                        {5, true, true, false},   {7, true, true, true},   {1, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openLevel);
    // Clears stocks and unlock flags left by the last case, and so the hooks and the scene flag
    // have to be set again.
    static_state::ResetAll();
    InstallMenuHooks();
    GData::isInitScene() = true;
    UserData& user = GData::userData();
    // The level alone would lock everything in the last case; with 20 levels a chapter, chapter 2
    // level 1 counts as 20 + 1 = 21, which is past 7.
    user.openChapter = c.openLevel == 1 ? 2 : 1;  // 2-1 is stage 21: everything is open
    user.openLevel = c.openLevel;
    // Two loads of the scene: the gift comes with the first only.
    for (int load = 0; load < 2; ++load) {
      ButtonHandler* undo = Button("UndoBtn", BtnType::DEFAULT);
      ButtonHandler* hint = Button("HintBtn", BtnType::DEFAULT);
      ButtonHandler* shuffle = Button("ShuffleBtn", BtnType::DEFAULT);
      EXPECT_EQ(Shown(undo->gameObject(), "ClickZone"), c.undo);
      EXPECT_EQ(Shown(hint->gameObject(), "ClickZone"), c.hint);
      EXPECT_EQ(Shown(shuffle->gameObject(), "StopClick"), !c.shuffle);
      for (auto* b : {undo, hint, shuffle}) engine().destroy(b->gameObject());
      Frames(1);
    }
    // Still 3 after two loads: a gift repeated on the second load would make it 6.
    EXPECT_EQ(user.itemCnt_undo, c.undo ? 3 : 0);
    EXPECT_EQ(user.itemCnt_hint, c.hint ? 3 : 0);
    EXPECT_EQ(user.itemCnt_shuffle, c.shuffle ? 3 : 0);
    EXPECT_EQ(user.isOpenShuffle, c.shuffle);
  }
}

TEST_F(ButtonTest, LockedItemsStayLockedWhenTheBoardLetsTheItemsBack) {
  // At level 3 undo is open and hint is not, which gives one item of each kind to compare.
  GData::userData().openLevel = 3;
  ButtonHandler* undo = Button("UndoBtn", BtnType::DEFAULT);
  ButtonHandler* hint = Button("HintBtn", BtnType::DEFAULT);
  MyPlaySceneManager::ChangeItemsActive(false);
  EXPECT_FALSE(Shown(undo->gameObject(), "ClickZone"));
  // Giving the items back must not simply switch on every click zone, or hint would open two
  // levels early.
  MyPlaySceneManager::ChangeItemsActive(true);
  EXPECT_TRUE(Shown(undo->gameObject(), "ClickZone"));
  EXPECT_FALSE(Shown(hint->gameObject(), "ClickZone"));
}

TEST_F(ButtonTest, SoundTogglesFlipTheSettingTheLookAndTheSoundManager) {
  CSndManager* sound = CSndManager::Instance();
  // Each row ties a button name to its saved flag and to the sound manager's own view of it. The
  // flags mean "disabled", so true is off.
  struct Case {
    const char* name;
    bool UserData::*flag;
    bool (*managerOff)(CSndManager*);
  };
  const Case cases[] = {
      {"BgmBtn", &UserData::isDisableBgm, [](CSndManager* m) { return m->IsMuteBGSnd(); }},
      {"FxBtn", &UserData::isDisableFxSound, [](CSndManager* m) { return m->IsMuteFXSnds(); }},
      {"VibBtn", &UserData::isDisableVibrate, [](CSndManager* m) { return m->IsDisableVibrate(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonHandler* toggle = Button(c.name, BtnType::DEFAULT);
    // The two looks are added after the button is made, so they must be found by the time of the
    // first press.
    Obj("BtnFgOn", toggle->gameObject());
    Obj("BtnFgOff", toggle->gameObject());
    // The first press turns the setting off and the second turns it on again, which relies on all
    // three being on at the start.
    for (bool off : {true, false}) {
      Press(toggle);
      EXPECT_EQ(GData::userData().*c.flag, off);
      EXPECT_EQ(c.managerOff(sound), off);
      EXPECT_EQ(Shown(toggle->gameObject(), "BtnFgOff"), off);
      EXPECT_EQ(Shown(toggle->gameObject(), "BtnFgOn"), !off);
    }
  }
}

TEST_F(ButtonTest, AnInterstitialIsAskedForOnEverySecondResultClick) {
  ButtonHandler* restart = Button("RestartBtn", BtnType::DEFAULT, lose_->gameObject());
  GData::userData().isFrontAdsOn = true;
  // Not over a result: no turn is counted.
  EXPECT_FALSE(restart->ShowAdsOnBtn());
  EXPECT_EQ(GData::adsPlayCnt(), 0);
  PlayStatus::OnResultShown();
  std::vector<bool> asked;
  for (int click = 0; click < 4; ++click) asked.push_back(restart->ShowAdsOnBtn());
  EXPECT_EQ(asked, (std::vector<bool>{true, false, true, false}));
  // Before the fifth stage the interstitials are off.
  GData::userData().isFrontAdsOn = false;
  EXPECT_FALSE(restart->ShowAdsOnBtn());
}

TEST_F(ButtonTest, AnyAdSeenStartsTheInterstitialCountAgainFromItself) {
  ButtonHandler* restart = Button("RestartBtn", BtnType::DEFAULT, lose_->gameObject());
  GData::userData().isFrontAdsOn = true;
  ShowLose();
  // However the count stood, the press after a rewarded ad shows none and the one after does.
  for (int before : {0, 1, 2, 7}) {
    SCOPED_TRACE(before);
    GData::adsPlayCnt() = before;
    reward_ads_flow::AfterShowAds(AdsType::ADS_REWARD);
    std::vector<bool> asked;
    for (int click = 0; click < 3; ++click) asked.push_back(restart->ShowAdsOnBtn());
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false}));
  }
  // The continue by ad takes no interstitial turn of its own: its rewarded ad is the turn's ad
  // (held here, as while it is on screen, so the count shows the press alone).
  GData::adsPlayCnt() = 0;
  ShowLose();
  ButtonHandler* movie = Button("ContinueBtn_Movie", BtnType::BTN_RE_CONTINUE_ADS, lose_->gameObject());
  ButtonHandler::tempBtnHandler() = movie;
  Press(movie);
  EXPECT_EQ(GData::adsPlayCnt(), 0);
}

TEST_F(ButtonTest, AContinueForCoinsNeedsTwoHundred) {
  for (int coins : {199, 200}) {
    SCOPED_TRACE(coins);
    PlayStatus::EndContinue();
    empty_->ClosePanel();
    GData::userData().gameGolds = coins;
    ShowLose();
    ButtonHandler* coin = Button("ContinueBtn_Coin", BtnType::BTN_RE_CONTINUE_COIN, lose_->gameObject());
    Press(coin);
    const bool enough = coins >= 200;
    EXPECT_EQ(GData::userData().gameGolds, enough ? 0 : 199) << "the price is taken only when it is paid";
    EXPECT_EQ(Shown(lose_->gameObject()), !enough);
    EXPECT_EQ(OnStack(lose_->gameObject()), !enough);
    EXPECT_EQ(Shown(empty_->gameObject()), !enough);
    EXPECT_EQ(GAction::IS_GAME_OVER(), !enough) << "the play is no longer held after a continue";
    if (!enough) {
      EXPECT_EQ(KeyOf(empty_->gameObject(), "NoticeTxt"), "DESC_GOLD_EMPTY");
      EXPECT_EQ(KeyOf(empty_->gameObject(), "TitleBg/Text"), "TAB_NOTICE");
      EXPECT_FALSE(ButtonHandler::IS_RECONTINUE());
    }
    engine().destroy(coin->gameObject());
    Frames(1);
  }
}

TEST_F(ButtonTest, AContinueByAdIsCarriedOutOnceWhenTheAdCompletes) {
  ShowLose();
  ButtonHandler* movie = Button("ContinueBtn_Movie", BtnType::BTN_RE_CONTINUE_ADS, lose_->gameObject());
  // An ad already asked for: a second tap asks for nothing more.
  ButtonHandler::tempBtnHandler() = movie;
  Press(movie);
  EXPECT_TRUE(Shown(lose_->gameObject()));
  EXPECT_FALSE(ButtonHandler::IS_RECONTINUE());
  // With no ad loaded the request is answered at once and granted.
  ButtonHandler::tempBtnHandler() = nullptr;
  Press(movie);
  EXPECT_FALSE(Shown(lose_->gameObject()));
  EXPECT_FALSE(ButtonHandler::tempBtnHandler());
}

// Pausing holds the board with the same flag as a lost stage, so closing the pause may clear it
// only when no result is up.
TEST_F(ButtonTest, ClosingThePauseGivesTheBoardBackUnlessAResultIsUp) {
  PanelHandler* pause = Panel("PausePanel");
  ButtonHandler* pauseBtn = Button("PauseBtn", BtnType::DEFAULT, nullptr, pause->gameObject());
  ButtonHandler* resume = Button("ContinueBtn", BtnType::DEFAULT, pause->gameObject());
  Press(pauseBtn);
  EXPECT_TRUE(Shown(pause->gameObject()));
  EXPECT_TRUE(GAction::IS_GAME_OVER());
  Press(resume);
  EXPECT_FALSE(Shown(pause->gameObject()));
  EXPECT_FALSE(GAction::IS_GAME_OVER());
  // Over a lost stage the board stays held.
  ShowLose();
  Press(pauseBtn);
  Press(resume);
  EXPECT_TRUE(GAction::IS_GAME_OVER());
}

// The next stage is the following level, or level 1 of the next chapter after level 20. Whether it
// exists decides the move: 12-20 goes on to the added 13-1, but 13-1 stays where it is with the
// win panel open.
TEST_F(ButtonTest, NextGoesToTheFollowingStageWhenItExists) {
  PackageStage(13, 1);  // past the shipped chapters
  struct Case {
    int chapter, level, wantChapter, wantLevel;
  };
  const Case cases[] = {{1, 3, 1, 4}, {1, 20, 2, 1}, {12, 20, 13, 1}, {13, 1, 13, 1}};  // no stage 13-2 here
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level));
    PanelHandler* win = Panel("WinPanel");
    win->OnShowPanel(false);
    ButtonHandler* next = Button("NextBtn", BtnType::BTN_NEXT, win->gameObject());
    GData::current_chapter() = c.chapter;
    GData::current_lv() = c.level;
    Press(next);
    EXPECT_EQ(GData::current_chapter(), c.wantChapter);
    EXPECT_EQ(GData::current_lv(), c.wantLevel);
    // Either number may change alone: 1-3 to 1-4 keeps the chapter, while 13-1 keeps both and
    // counts as not moved.
    const bool moved = c.wantLevel != c.level || c.wantChapter != c.chapter;
    EXPECT_EQ(Shown(win->gameObject()), !moved);
    Frames(1);  // a load of the play scene empties it
    // These lists are static and outlive the emptied scene, so they are cleared before the next
    // case puts its own panel in them.
    PanelHandler::openedPanels().clear();
    MyPlaySceneManager::objs().clear();
    // After a move the scene load has already removed the win panel; only a stage that stayed
    // still has one to destroy.
    if (!moved) engine().destroy(win->gameObject());
    Frames(1);
  }
}

class RewardAdsTest : public ButtonTest {
 protected:
  void SetUp() override {
    ButtonTest::SetUp();
    reward_ = Panel("RewardPanel");
    qe::GameObject* box = Obj("GiftBoxBtn");
    Obj("ClickZone", box);
    Obj("StopClick", box);
    gift_ = box->addComponent<GiftHandler>();
    Frames(1);
    ShowLose();
    movie_ = Button("ContinueBtn_Movie", BtnType::BTN_RE_CONTINUE_ADS, lose_->gameObject());
    // Both purposes wait for the same ad.
    PlayStatus::AskGiftAd();
    PlayStatus::BeginContinue();
    ButtonHandler::tempBtnHandler() = movie_;
  }
  PanelHandler* reward_ = nullptr;
  GiftHandler* gift_ = nullptr;
  ButtonHandler* movie_ = nullptr;
};

TEST_F(RewardAdsTest, ACompletedAdPaysTheGiftAndCarriesOutTheContinue) {
  // One completion serves both waiting purposes and clears both marks, so a later ad cannot pay
  // them a second time.
  reward_ads_flow::OnRewardAdsCompleted(true);
  EXPECT_TRUE(Shown(reward_->gameObject()));
  EXPECT_TRUE(gift_->isAnimationOff);
  EXPECT_TRUE(Shown(gift_->gameObject(), "StopClick"));
  EXPECT_FALSE(Shown(lose_->gameObject()));
  EXPECT_FALSE(ButtonHandler::IS_REWARD_ADS_OK());
  EXPECT_FALSE(ButtonHandler::tempBtnHandler());
}

TEST_F(RewardAdsTest, TheGiftBoxOkAsksForOneAdAndItsPayoutOpensTheReward) {
  PlayStatus::EndContinue();
  ButtonHandler::tempBtnHandler() = nullptr;
  PanelHandler* offer = Panel("OfferPanel");
  offer->OnShowPanel(false);
  ButtonHandler* ok = Button("OkBtn", BtnType::BTN_ADS_OK, offer->gameObject());
  // An ad already asked for by the gift box: the tap only closes the offer.
  Press(ok);
  EXPECT_FALSE(Shown(offer->gameObject()));
  EXPECT_FALSE(Shown(reward_->gameObject()));
  // None pending: with no ad loaded the ads layer answers at once, through the installed hooks.
  PlayStatus::TakeGiftAd();
  offer->OnShowPanel(false);
  Press(ok);
  EXPECT_TRUE(Shown(reward_->gameObject()));
  EXPECT_TRUE(OnStack(reward_->gameObject()));
  EXPECT_FALSE(ButtonHandler::IS_REWARD_ADS_OK());
  EXPECT_TRUE(gift_->isAnimationOff);
  EXPECT_TRUE(Shown(lose_->gameObject())) << "no continue waited for this ad";
}

// A cancelled ad has to clear all three marks. If one stayed, the next completed ad would pay for
// something the player did not watch it for.
TEST_F(RewardAdsTest, AnAdClosedWithoutItsRewardLeavesTheOfferOpenAndPaysNothingLater) {
  reward_ads_flow::OnRewardAdsCancelled();
  EXPECT_FALSE(ButtonHandler::IS_REWARD_ADS_OK());
  EXPECT_FALSE(ButtonHandler::IS_RECONTINUE());
  EXPECT_FALSE(ButtonHandler::tempBtnHandler());
  EXPECT_TRUE(Shown(lose_->gameObject()));
  // A later rewarded ad (another purpose) does not carry out the dropped continue.
  reward_ads_flow::OnRewardAdsCompleted(false);
  EXPECT_TRUE(Shown(lose_->gameObject()));
  EXPECT_FALSE(Shown(reward_->gameObject()));
  // The continue is still on offer.
  Press(movie_);
  EXPECT_FALSE(Shown(lose_->gameObject()));
}

TEST_F(ButtonTest, AnEmptyItemOpensTheLittleShopWhichSellsOneForAHundred) {
  NoticePanel* notice = Notices({"LittleShopFunc", "NoticeAdsFunc"});
  qe::GameObject* view = notice->GetNoticePanel("LittleShopFunc");
  view->setActive(false);
  Obj("ItemFg", Obj("ItemImage", view))->addComponent<qe::Image>();
  Obj("BuyBtn", view)->addComponent<qe::Button>();
  auto* shop = view->addComponent<LittleShop>();
  UserData& user = GData::userData();
  user.openLevel = 5;
  user.isOpenHint = true;
  user.itemCnt_hint = 0;
  ButtonHandler* hint = Button("HintBtn", BtnType::DEFAULT);
  Press(hint);
  EXPECT_TRUE(Shown(view));
  EXPECT_FALSE(Shown(notice->GetNoticePanel("NoticeAdsFunc")));
  EXPECT_EQ(KeyOf(notice->gameObject(), "Panel/TitleBg/Text"), "TAB_HINT");
  EXPECT_EQ(shop->itemType, BtnType::ITM_HINT);

  // Exactly the price: one hint for all the coins, ready at once: the badge counts it, a press
  // may use it, and the shop makes way for the board.
  user.gameGolds = 100;
  ASSERT_TRUE(view->findChild("BuyBtn")->getComponent<qe::Button>()->press());
  EXPECT_EQ(user.gameGolds, 0);
  EXPECT_EQ(user.itemCnt_hint, 1);
  EXPECT_EQ(Badge(hint), "1");
  EXPECT_TRUE(hint->isUseItemOk);
  EXPECT_FALSE(Shown(notice->gameObject()));
  EXPECT_FALSE(OnStack(notice->panelObj.get()));
  EXPECT_EQ(KeyOf(notice->gameObject(), "Panel/TitleBg/Text"), "TAB_NOTICE");
  EXPECT_FALSE(Shown(empty_->gameObject()));
  // Short of it: nothing is bought, the shop closes and the empty-coins notice shows.
  user.itemCnt_hint = 0;
  hint->ChangeItemCnt(BtnType::ITM_HINT, 0);
  Press(hint);
  ASSERT_TRUE(Shown(view));
  shop->OnClickBuy();
  EXPECT_EQ(user.gameGolds, 0);
  EXPECT_EQ(user.itemCnt_hint, 0);
  EXPECT_FALSE(Shown(notice->panelObj.get()));
  EXPECT_TRUE(Shown(empty_->gameObject()));
  EXPECT_EQ(KeyOf(empty_->gameObject(), "NoticeTxt"), "DESC_GOLD_EMPTY");
}

}  // namespace
