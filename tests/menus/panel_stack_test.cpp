// The stack of open panels: opening over a parent, opening twice, the back key at every moment
// of a result, and the notice panel's views and title.
#include <string>

#include "board/play_status.h"
#include "menus/key_manager.h"
#include "menus/popup_handler.h"
#include "menus/reward_get_buttons.h"
#include "play/item_manager.h"
#include "play/play_scene_support.h"
#include "play/reward_handler.h"
#include "play/zt_reward_guage.h"

namespace {

// The stack belongs to PanelHandler itself, not to one panel, so each test starts from a fresh key
// manager. The pause panel is made for every test because the back key falls to it when nothing is
// open.
class PanelStackTest : public PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    Obj("KeyManager")->addComponent<KeyManager>();
    pause_ = Panel("PausePanel");
    Frames(1);  // the key manager has started: an empty stack
  }
  // Made but not opened, so if it is shown later, a back key press did it.
  PanelHandler* pause_ = nullptr;
};

// The argument makes the difference: with true, the panel below is hidden and taken off the stack
// as the new one opens, so the size is 1 and not 2.
TEST_F(PanelStackTest, OpeningOverTheParentLeavesOnlyTheNewPanel) {
  PanelHandler* a = Panel("SettingPanel");
  PanelHandler* b = Panel("StorePanel");
  a->OnShowPanel(false);
  b->OnShowPanel(true);
  EXPECT_FALSE(Shown(a->gameObject()));
  EXPECT_TRUE(Shown(b->gameObject()));
  ASSERT_EQ(PanelHandler::openedPanels().size(), 1u);
  EXPECT_EQ(PanelHandler::TopPanel(), b->gameObject());
}

// Three openings by two routes must leave one entry. With a second entry, a single close would
// leave a hidden panel on the stack.
TEST_F(PanelStackTest, APanelOpenedTwiceIsOnTheStackOnceAndOneCloseRemovesIt) {
  PanelHandler* a = Panel("SettingPanel");
  a->OnShowPanel(false);
  PanelHandler::SetActivePanel(a->gameObject(), true);
  a->OnShowPanel(false);
  EXPECT_EQ(PanelHandler::openedPanels().size(), 1u);
  a->ClosePanel();
  EXPECT_TRUE(PanelHandler::openedPanels().empty());
  EXPECT_FALSE(Shown(a->gameObject()));
  PanelHandler::PopOpendPanel();  // an empty stack: nothing to do
  EXPECT_TRUE(PanelHandler::openedPanels().empty());
}

TEST_F(PanelStackTest, TheBackKeyNeverClosesAResultAndWaitsWhileOneIsPending) {
  PanelHandler* win = Panel("WinPanel");
  NoticePanel* notice = Notices({"LikeFunc"});

  // A result on its way: the key does nothing, not even the pause.
  PlayStatus::DeclareWin();
  PressBackKey();
  EXPECT_FALSE(Shown(pause_->gameObject()));
  PlayStatus::ResetResult();

  // The win panel with a notice over it: the notice closes, the win panel stays.
  win->OnShowPanel(false);
  notice->ShowNoticePanel("LikeFunc");
  PressBackKey();
  EXPECT_FALSE(Shown(notice->panelObj.get()));
  EXPECT_TRUE(Shown(win->gameObject()));
  PressBackKey();
  PressBackKey();
  EXPECT_TRUE(Shown(win->gameObject()));
  EXPECT_TRUE(OnStack(win->gameObject()));
  EXPECT_FALSE(Shown(pause_->gameObject())) << "no pause over a result";
}

TEST_F(PanelStackTest, TheBackKeyWithNothingOpenPausesThePlay) {
  PressBackKey();
  EXPECT_TRUE(Shown(pause_->gameObject()));
  // IS_GAME_OVER() is also true while the pause is up, so it does not by itself mean that the play
  // has ended.
  EXPECT_TRUE(GAction::IS_GAME_OVER());
  PressBackKey();  // and the next press closes the pause again
  EXPECT_FALSE(Shown(pause_->gameObject()));
}

TEST_F(PanelStackTest, NoticesShowTheOneViewNamedByTheirType) {
  NoticePanel* notice = Notices({"LittleShopFunc", "NoticeAdsFunc", "NoticeComingSoon"});
  notice->ShowNoticePanel("LittleShopFunc");
  EXPECT_TRUE(Shown(notice->GetNoticePanel("LittleShopFunc")));
  EXPECT_FALSE(notice->GetNoticePanel("NoticeAdsFunc")->activeSelf());
  EXPECT_FALSE(notice->GetNoticePanel("NoticeComingSoon")->activeSelf());
  // A part of a name is no type: it finds and shows nothing.
  notice->ShowNoticePanel("Func");
  EXPECT_FALSE(notice->GetNoticePanel("LittleShopFunc")->activeSelf());
  EXPECT_EQ(notice->GetNoticePanel("Func"), nullptr);
  EXPECT_TRUE(OnStack(notice->panelObj.get()));
  notice->ShowNoticePanel("NoticeComingSoon");
  EXPECT_FALSE(notice->GetNoticePanel("LittleShopFunc")->activeSelf());
  EXPECT_TRUE(notice->GetNoticePanel("NoticeComingSoon")->activeSelf());
  EXPECT_EQ(notice->GetNoticePanel("Nothing"), nullptr);
}

// The same panel serves many notices, so a title set for one must not stay for the next: TAB_UNDO
// goes back to TAB_NOTICE when the panel is hidden.
TEST_F(PanelStackTest, HidingTheNoticePanelPutsItsTitleBack) {
  NoticePanel* notice = Notices({"LittleShopFunc"});
  // Opens the holder as a panel of its own before its window is shown, so hiding it has to clear
  // both from the stack.
  PanelHandler::SetActivePanel(notice->gameObject(), true);
  notice->ShowNoticePanel("LittleShopFunc");
  notice->SetTitleText("TAB_UNDO", true);
  EXPECT_EQ(KeyOf(notice->gameObject(), "Panel/TitleBg/Text"), "TAB_UNDO");
  PanelHandler::SetActivePanel(notice->gameObject(), false);
  EXPECT_EQ(KeyOf(notice->gameObject(), "Panel/TitleBg/Text"), "TAB_NOTICE");
  EXPECT_FALSE(OnStack(notice->gameObject()));
  EXPECT_FALSE(OnStack(notice->panelObj.get())) << "its window went with it";
}

// The window is what the test requires on the stack, yet the press must take its holder down too.
// Opening it again shows that the close left nothing behind to block the next notice.
TEST_F(PanelStackTest, TheBackKeyOnANoticeClosesTheWholeNotice) {
  NoticePanel* notice = Notices({"ExitGameFunc"});
  notice->ShowNoticePanel("ExitGameFunc");
  ASSERT_TRUE(OnStack(notice->panelObj.get()));
  PressBackKey();
  EXPECT_FALSE(Shown(notice->gameObject())) << "no dim left up to swallow the touches";
  EXPECT_FALSE(OnStack(notice->gameObject()));
  EXPECT_FALSE(OnStack(notice->panelObj.get()));
  // And it opens again as before.
  notice->ShowNoticePanel("ExitGameFunc");
  EXPECT_TRUE(Shown(notice->gameObject()));
  EXPECT_TRUE(Shown(notice->panelObj.get()));
}

// Unlike the notices, a front view needs its whole name: LanguageFuncOld contains LanguageFunc and
// would stay on if a part were enough.
TEST_F(PanelStackTest, FrontViewsAreChosenByTheirExactName) {
  qe::GameObject* front = Obj("Front");
  for (const char* name : {"SaveFunc", "LanguageFunc", "LanguageFuncOld"}) Obj(name, front);
  FrontPanel settings;
  settings.isUseFrontPanel = true;
  settings.frontObj = front;
  settings.visibleFrontName = "LanguageFunc";
  EXPECT_EQ(PanelHandler::LoadFrontPanel(settings), front->findChild("LanguageFunc"));
  EXPECT_FALSE(front->findChild("LanguageFuncOld")->activeSelf());
  // An unknown name gives null and still turns every view off, LanguageFunc from the call before
  // included.
  settings.visibleFrontName = "Nothing";
  EXPECT_EQ(PanelHandler::LoadFrontPanel(settings), nullptr);
  for (const auto& view : front->children()) EXPECT_FALSE(view->activeSelf()) << view->name();
}

TEST_F(PanelStackTest, TheBackKeyOnTheTitleAsksWhetherToQuit) {
  std::string error;
  ASSERT_TRUE(engine().scenes().loadScene("01.TitleScene", qe::LoadSceneMode::Single, &error)) << error;
  // The single load replaces the play scene that SetUp filled, so the title gets a key manager of
  // its own, and pause_ is not used in this test.
  Obj("KeyManager")->addComponent<KeyManager>();
  qe::GameObject* popups = Obj("Popups");
  // Kept inactive while the tree is built, so the components wake at setActive(true) below, with
  // all their children in place.
  popups->setActive(false);
  Obj("ResultPopup", popups)->setActive(false);
  qe::GameObject* holder = Obj("NoticePanel", popups);
  holder->setActive(false);
  qe::GameObject* window = Obj("Panel", holder);
  qe::GameObject* front = Obj("FrontType", window);
  Obj("ExitGameFunc", front);
  Obj("LikeFunc", front);
  holder->addComponent<NoticePanel>();
  popups->addComponent<PopupHandler>();
  popups->setActive(true);
  EXPECT_FALSE(popups->findChild("ResultPopup")->activeSelf()) << "the result popup belongs to the play scene";
  Frames(1);
  PressBackKey();
  // The question is checked after a frame has run. By then the action must be back to DEFAULT, or
  // it would still stand on the next frame.
  Frames(1);
  EXPECT_EQ(GAction::inputAction(), InputAction::DEFAULT) << "the question was asked once";
  EXPECT_TRUE(Shown(front->findChild("ExitGameFunc")));
  EXPECT_FALSE(Shown(front->findChild("LikeFunc")));
  // The next press closes the question again.
  PressBackKey();
  EXPECT_FALSE(Shown(window));
}

TEST_F(PanelStackTest, TheRewardPanelOffersTheDoubleOnlyWithAnAdLoaded) {
  PanelHandler* reward = Panel("RewardPanel");
  ButtonHandler* getAds = Button("GetAdsBtn", BtnType::BTN_GET_REWARD_AD, reward->gameObject());
  ButtonHandler* get = Button("GetBtn", BtnType::BTN_GET_REWARD, reward->gameObject());
  // Added before the panel opens, because the buttons are checked straight after the opening with
  // no frame in between.
  reward->gameObject()->addComponent<RewardGetButtons>();
  reward->OnShowPanel(false);
  // No rewarded ad is loaded in this test.
  EXPECT_TRUE(Shown(getAds->gameObject(), "StopClick"));
  // A button that cannot be used swaps its ClickZone for StopClick, so it stays visible but takes
  // no press.
  EXPECT_FALSE(Shown(getAds->gameObject(), "ClickZone"));
  EXPECT_TRUE(Shown(get->gameObject(), "ClickZone"));
  // The plain button can still be pressed without an ad, but its BtnText is hidden.
  EXPECT_FALSE(Shown(get->gameObject(), "BtnText"));
}

// The chapter's reward under the win panel (the win panel opens after it) and a skin's notice:
// the back key takes it as "Collect" does, once; the result panel stays.
TEST_F(PanelStackTest, TheBackKeyTakesTheRewardUnderTheWinPanel) {
  PanelHandler* reward = Panel("RewardPanel");
  auto* shown = Obj("RewardAncr", reward->gameObject())->addComponent<RewardHandler>();
  Button("GetBtn", BtnType::BTN_GET_REWARD, reward->gameObject());
  NoticePanel* notice = Notices({"UnlockFunc"});
  PanelHandler* win = Panel("WinPanel");
  UserData& user = GData::userData();
  const int coins = user.gameGolds;
  reward->OnShowPanel(false);
  shown->SetReward(ZtRewardGuage::kChapterRewardCoins, 0, 0, 0);
  PlayStatus::OnChapterRewardOpened();
  notice->ShowNoticePanel("UnlockFunc");
  win->OnShowPanel(false);
  PressBackKey();
  EXPECT_FALSE(Shown(reward->gameObject()));
  EXPECT_EQ(user.gameGolds, coins + ZtRewardGuage::kChapterRewardCoins);
  EXPECT_EQ(user.rewardChapter, 2);
  for (int i = 0; i < 3; ++i) PressBackKey();
  EXPECT_EQ(user.gameGolds, coins + ZtRewardGuage::kChapterRewardCoins) << "taken once";
  EXPECT_TRUE(Shown(win->gameObject()));
}

// The double button pays what the panel shows, twice over, when its ad completes (with no ad
// loaded the request is answered at once, as granted): the chapter's coins, or the gift box's,
// whose own ad had already taken them off the pending goods.
TEST_F(PanelStackTest, TheDoubleAdPaysTwiceWhatTheRewardPanelShows) {
  struct Case {
    bool isChapter;
    int coins, rewardChapter;
  };
  PanelHandler* reward = Panel("RewardPanel");
  ButtonHandler* getAds = Button("GetAdsBtn", BtnType::BTN_GET_REWARD_SHOW_AD, reward->gameObject());
  UserData& user = GData::userData();
  for (const Case& c : {Case{true, 400, 2}, Case{false, 80, 1}}) {
    SCOPED_TRACE(c.isChapter ? "chapter" : "gift box");
    user.rewardChapter = 1;
    ItemManager::ClearAddItems();
    reward->OnShowPanel(false);
    const int coins = user.gameGolds;
    if (c.isChapter) {
      ItemManager::SetAddItems(ZtRewardGuage::kChapterRewardCoins, 0, 0, 0);
      PlayStatus::OnChapterRewardOpened();
    }
    getAds->OnClickButton();
    Frames(2);
    EXPECT_FALSE(Shown(reward->gameObject()));
    EXPECT_EQ(user.gameGolds, coins + c.coins);
    EXPECT_EQ(user.rewardChapter, c.rewardChapter);
    EXPECT_FALSE(ItemManager::items()) << "nothing left pending";
  }
}

}  // namespace
