// The result of a stage: stars, progress, the chapter reward, the one-time events and the result
// panels, driven through the result handler's frame check as the bar leaves its flags.
#include <algorithm>
#include <string>
#include <vector>

#include "board/g_tile.h"
#include "board/play_status.h"
#include "play/item_manager.h"
#include "play/play_components.h"
#include "play/play_scene_support.h"
#include "play/result_handler.h"
#include "play/reward_handler.h"
#include "play/timer_handler.h"
#include "play/zt_reward_guage.h"

namespace {

class ResultTest : public PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    // The stage timer as the scene lays it out: its bar and its three stars, all lit at the
    // start (a win now rates three).
    qe::GameObject* timer = Obj("StageTimer", nullptr, true);
    Obj("TmFg", timer)->addComponent<qe::Image>();
    qe::GameObject* stars = Obj("TmStars", timer);
    for (const char* star : {"StarL", "StarM", "StarR"}) Obj("StarFg", Obj(star, stars));
    timer->addComponent<TimerHandler>();
    reward_ = Panel("RewardPanel");
    Obj("RewardAncr", reward_->gameObject())->addComponent<RewardHandler>();
    MakeResult();
  }
  void MakeResult() {
    qe::GameObject* area = Obj("ResultArea");
    area->setActive(false);
    win_ = Obj("WinPanel", area);
    Obj("NextBtn", win_);
    Obj("CloseBtn", win_);
    qe::GameObject* guage = Obj("RewardGuage", win_);
    Label("Text", guage);
    Obj("RGuageFg", guage)->addComponent<qe::Image>();
    guage->addComponent<ZtRewardGuage>();
    lose_ = Obj("LosePanel", area);
    for (const char* name : {"ContinueBtn_Coin", "ContinueBtn_Movie"}) {
      qe::GameObject* b = Obj(name, lose_);
      Obj("ClickZone", b);
      Obj("StopClick", b);
    }
    Label("CoinLaterTxt", lose_);
    result_ = area->addComponent<ResultHandler>();
    area->setActive(true);
    Frames(1);  // started: on the frame loop
  }
  void Lose(int chapter, int level) {
    GData::current_chapter() = chapter;
    GData::current_lv() = level;
    PlayStatus::DeclareLoss();
    Frames(1);
  }
  void Win(int chapter, int level) {
    GData::current_chapter() = chapter;
    GData::current_lv() = level;
    PlayStatus::DeclareWin();
    Frames(1);
  }
  static void StarLevels(int chapter, int count) {
    for (int l = 1; l <= count; ++l) GData::SetStarCnt(chapter, l, 1);
  }
  // What the reward panel's buttons do with the goods on show.
  void TakeReward() { reward_->gameObject()->findChild("RewardAncr")->getComponent<RewardHandler>()->GetReward(false); }
  static int Passed(const std::string& name) {
    const auto& list = *GData::userData().logPassList;
    return static_cast<int>(std::count(list.begin(), list.end(), name));
  }

  PanelHandler* reward_ = nullptr;
  qe::GameObject* win_ = nullptr;
  qe::GameObject* lose_ = nullptr;
  ResultHandler* result_ = nullptr;
};

TEST_F(ResultTest, TheLatestRatingReplacesTheEarlierOneEvenWhenLower) {
  GData::userData().openLevel = 6;
  TimerHandler* timer = result_->timerHandle.get();
  ASSERT_TRUE(timer) << "the result finds the scene's timer";
  struct Case {
    int before;
    bool hasTimer;  // without a timer no star is lit
  };
  for (const Case& c : {Case{3, false}, Case{1, true}, Case{0, true}}) {
    SCOPED_TRACE(c.before);
    GData::SetStarCnt(1, 5, c.before);
    result_->timerHandle = c.hasTimer ? timer : nullptr;
    win_->setActive(false);
    Win(1, 5);
    EXPECT_EQ(GData::GetStarCnt(1, 5), c.hasTimer ? timer->GetActiveStarCnt() : 0);
    EXPECT_EQ(result_->starCnt, GData::GetStarCnt(1, 5));
  }
}

TEST_F(ResultTest, AWinOpensTheNextLevelAndNeverLowersProgress) {
  PackageStage(13, 1);  // past the shipped chapters
  struct Case {
    int openChapter, openLevel, chapter, level;
    int wantChapter, wantLevel;
    bool nextExists;
  };
  const Case cases[] = {
      {1, 5, 1, 5, 1, 6, true},      // the open level won: the next one opens
      {1, 10, 1, 3, 1, 10, true},    // an earlier level replayed
      {1, 20, 1, 20, 2, 1, true},    // the chapter's last level opens the next chapter
      {2, 4, 1, 20, 2, 4, true},     // the last level replayed from a later chapter
      {3, 2, 1, 5, 3, 2, true},      // a level of a lower chapter leaves the open chapter alone
      {13, 1, 13, 1, 13, 1, false},  // no stage after this one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level) + " with open " +
                 std::to_string(c.openChapter) + "-" + std::to_string(c.openLevel));
    UserData& user = GData::userData();
    user.openChapter = c.openChapter;
    user.openLevel = c.openLevel;
    user.playLvCount = 4;
    win_->setActive(false);
    Win(c.chapter, c.level);
    EXPECT_EQ(user.openChapter, c.wantChapter);
    EXPECT_EQ(user.openLevel, c.wantLevel);
    EXPECT_EQ(Shown(win_, "NextBtn"), c.nextExists);
    EXPECT_FALSE(GAction::IS_NOTHING_NEXT_STAGE()) << "the panel took the mark";
    EXPECT_FALSE(Shown(win_, "CloseBtn"));
    EXPECT_EQ(user.playLvCount, c.nextExists ? 0 : 4);
    EXPECT_TRUE(GAction::IS_GAME_OVER());
    EXPECT_FALSE(GData::isPlayerWin());
    EXPECT_EQ(GAction::inputAction(), InputAction::DEFAULT);
  }
}

TEST_F(ResultTest, TheChapterRewardIsPaidOnceAndInOrder) {
  struct Case {
    int chapter, starredBefore, rewardChapter;
    std::string gauge;
    bool paid;
  };
  const Case cases[] = {
      {1, 18, 1, "19/20", false},  // one level still without a star
      {1, 19, 1, "20/20", true},   // the last star of chapter 1
      {1, 20, 2, "20/20", false},  // chapter 1 again: already paid
      {3, 19, 2, "20/20", false},  // chapter 3 full while chapter 2 waits for its reward
      {2, 19, 2, "20/20", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("chapter " + std::to_string(c.chapter) + ", " + std::to_string(c.starredBefore) + " starred");
    GData::userData().hasStarCnt->Erase(std::to_string(c.chapter));
    StarLevels(c.chapter, c.starredBefore);
    GData::userData().rewardChapter = c.rewardChapter;
    PlayStatus::ClearChapterReward();
    reward_->gameObject()->setActive(false);
    PanelHandler::openedPanels().clear();
    win_->setActive(false);
    Win(c.chapter, c.starredBefore == 20 ? 20 : c.starredBefore + 1);
    EXPECT_EQ(win_->findPath("RewardGuage/Text")->getComponent<qe::Text>()->text, c.gauge);
    EXPECT_FLOAT_EQ(win_->findPath("RewardGuage/RGuageFg")->getComponent<qe::Image>()->fillAmount,
                    (c.starredBefore == 20 ? 20 : c.starredBefore + 1) / 20.0f);
    EXPECT_EQ(Shown(reward_->gameObject()), c.paid);
    EXPECT_EQ(GAction::IS_SET_REWARD_GUAGE(), c.paid);
    // Offered is not paid: the chapter's mark waits for the coins.
    EXPECT_EQ(GData::userData().rewardChapter, c.rewardChapter);
    const int coins = GData::userData().gameGolds;
    if (c.paid) TakeReward();
    EXPECT_EQ(GData::userData().gameGolds, c.paid ? coins + ZtRewardGuage::kChapterRewardCoins : coins);
    EXPECT_EQ(GData::userData().rewardChapter, c.paid ? c.rewardChapter + 1 : c.rewardChapter);
  }
}

// The chapter's reward is written with its coins or not at all: a record saved while the reward
// panel is up (the result's save) still owes it, and the next win of the chapter offers it again.
TEST_F(ResultTest, AChapterRewardNotYetTakenIsOfferedAgainAndSavedWithItsCoins) {
  StarLevels(1, 19);
  UserData& user = GData::userData();
  user.openLevel = 20;
  const int coins = user.gameGolds;
  Win(1, 20);
  ASSERT_TRUE(Shown(reward_->gameObject()));
  GData::userData() = UserData{};
  ASSERT_TRUE(GData::LoadGameData()) << "the result's save";
  EXPECT_EQ(GData::userData().rewardChapter, 1);
  EXPECT_EQ(GData::userData().gameGolds, coins);

  // The app started again: the reward panel of the last run is gone, its goods with it.
  reward_->gameObject()->setActive(false);
  PanelHandler::openedPanels().clear();
  ItemManager::ClearAddItems();
  win_->setActive(false);
  Win(1, 3);
  ASSERT_TRUE(Shown(reward_->gameObject())) << "offered again";
  TakeReward();
  GData::userData() = UserData{};
  ASSERT_TRUE(GData::LoadGameData());
  EXPECT_EQ(GData::userData().rewardChapter, 2);
  EXPECT_EQ(GData::userData().gameGolds, coins + ZtRewardGuage::kChapterRewardCoins);
}

TEST_F(ResultTest, TheLevelMilestonesAreSentOnceAcrossRuns) {
  PackageStage(2, 1);
  PackageStage(3, 11);
  UserData& user = GData::userData();
  user.openChapter = 1;
  user.openLevel = 20;
  Win(1, 19);  // open level 20: no milestone yet
  EXPECT_EQ(Passed("level_clear_20"), 0);
  win_->setActive(false);
  Win(1, 20);  // open level 21
  EXPECT_EQ(Passed("level_clear_20"), 1);
  EXPECT_EQ(Passed("level_clear_50"), 0);
  win_->setActive(false);
  Win(1, 20);
  EXPECT_EQ(Passed("level_clear_20"), 1);

  // A new run reads the record back: the mark is remembered.
  ASSERT_TRUE(GData::SaveGameData());
  GData::userData() = UserData{};
  ASSERT_TRUE(GData::LoadGameData());
  EXPECT_EQ(Passed("level_clear_20"), 1);
  win_->setActive(false);
  Win(3, 10);  // open level 3-11, number 51: only the second milestone is new
  EXPECT_EQ(Passed("level_clear_20"), 1);
  EXPECT_EQ(Passed("level_clear_50"), 1);
}

TEST_F(ResultTest, ALossOffersTheContinueAndASecondShowOnlyMarksTheGameOver) {
  GData::userData().playLvCount = 1;
  Lose(1, 4);
  EXPECT_TRUE(Shown(lose_));
  EXPECT_FALSE(Shown(win_));
  EXPECT_TRUE(OnStack(lose_));
  EXPECT_FALSE(GAction::IS_RUN_TIMER());
  // No rewarded ad is loaded: the coins are the only way on.
  EXPECT_TRUE(Shown(lose_->findChild("ContinueBtn_Coin"), "ClickZone"));
  EXPECT_FALSE(Shown(lose_->findChild("ContinueBtn_Movie"), "ClickZone"));
  EXPECT_TRUE(Shown(lose_->findChild("ContinueBtn_Movie"), "StopClick"));
  EXPECT_FALSE(Shown(lose_, "CoinLaterTxt")) << "the coin continue is on offer: nothing to explain";

  // Shown again while up: nothing is added or changed but the game-over mark.
  PanelHandler::openedPanels().clear();
  PlayStatus::OnHoldingPanelsClosed();
  result_->ShowResultObjs(false);
  EXPECT_TRUE(GAction::IS_GAME_OVER());
  EXPECT_FALSE(OnStack(lose_));
}

TEST_F(ResultTest, TestPlayCountersCountUpToTheirCap) {
  struct Case {
    int plays, wins;
    bool isWin;
    int wantPlays, wantWins;
  };
  const Case cases[] = {
      {5, 2, false, 6, 2},
      {5, 2, true, 6, 3},
      {999999, 7, true, 1000000, 8},  // the last play still counted
      {1000000, 8, true, 1000000, 8},
      {-1, -1, true, -1, -1},  // no stage record was read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plays);
    GData::current_totalPlay() = c.plays;
    GData::current_totalWin() = c.wins;
    win_->setActive(false);
    lose_->setActive(false);
    if (c.isWin)
      Win(1, 2);
    else
      Lose(1, 2);
    EXPECT_EQ(GData::current_totalPlay(), c.wantPlays);
    EXPECT_EQ(GData::current_totalWin(), c.wantWins);
  }
}

TEST_F(ResultTest, TheLastStageShowsComingSoonHalfASecondLater) {
  NoticePanel* notice = Notices({"NoticeComingSoon", "LikeFunc"});
  Win(12, 20);  // no chapter 13 in this test
  ASSERT_FALSE(Shown(win_, "NextBtn"));
  EXPECT_FALSE(Shown(notice->GetNoticePanel("NoticeComingSoon")));
  Frames(31);
  EXPECT_TRUE(Shown(notice->GetNoticePanel("NoticeComingSoon")));
  EXPECT_FALSE(Shown(notice->GetNoticePanel("LikeFunc")));
}

// The last stage won once: later wins of stages that have a successor offer "Next" and no
// coming-soon notice, and the last stage's stars stay recorded whatever is won after it.
TEST_F(ResultTest, AfterTheLastStageLaterWinsOfferNextAndKeepItsStars) {
  NoticePanel* notice = Notices({"NoticeComingSoon"});
  qe::GameObject* soon = notice->GetNoticePanel("NoticeComingSoon");
  StarLevels(12, 19);
  UserData& user = GData::userData();
  user.openChapter = 12;
  user.openLevel = 20;
  Win(12, 20);
  ASSERT_EQ(GData::GetStarCnt(12, 20), 3);
  ASSERT_FALSE(Shown(win_, "NextBtn"));
  Frames(31);
  ASSERT_TRUE(Shown(soon));
  for (int level : {1, 19}) {
    SCOPED_TRACE(level);
    notice->ClosePanel(notice->gameObject());
    soon->setActive(false);
    win_->setActive(false);
    Win(12, level);
    EXPECT_TRUE(Shown(win_, "NextBtn"));
    Frames(31);
    EXPECT_FALSE(Shown(soon));
    EXPECT_EQ(GData::GetStarCnt(12, 20), 3);
    EXPECT_EQ(user.openLevel, 20);
  }
}

// Two triples clearing after the board is empty both declare the win: the second changes
// nothing, neither the counts nor the rating, and opens nothing again.
TEST_F(ResultTest, AWinDeclaredTwiceIsRecordedAndShownOnce) {
  GData::current_totalPlay() = 4;
  GData::current_totalWin() = 1;
  StarLevels(1, 19);
  GData::userData().openLevel = 20;
  Win(1, 20);
  ASSERT_TRUE(Shown(win_));
  ASSERT_TRUE(Shown(reward_->gameObject()));
  const std::vector<qe::Handle<qe::GameObject>> stack = PanelHandler::openedPanels();
  result_->timerHandle = nullptr;  // without its timer a second rating would be no stars
  Win(1, 20);
  Frames(31);
  EXPECT_EQ(GData::current_totalPlay(), 5);
  EXPECT_EQ(GData::current_totalWin(), 2);
  EXPECT_EQ(GData::GetStarCnt(1, 20), 3);
  EXPECT_EQ(PanelHandler::openedPanels(), stack);
  EXPECT_TRUE(GAction::IS_GAME_OVER());
}

TEST_F(ResultTest, FinishingAChapterUnlocksItsSkinOnce) {
  qe::GameObject* notice = Notices({"UnlockFunc"})->GetNoticePanel("UnlockFunc");
  Obj("SkinUiBgImg", notice)->addComponent<qe::Image>();
  auto picture = std::make_shared<qe::Sprite>();
  GData::bgUis() = {nullptr, picture};
  PackageStage(3, 1);
  UserData& user = GData::userData();
  user.openChapter = 2;
  user.openLevel = 20;
  Win(2, 20);  // open chapter 3: the first background
  EXPECT_EQ(ResultHandler::unlockType(), UnlockType::UNL_BG_UI);
  EXPECT_EQ(ResultHandler::skinIdx(), 1);
  EXPECT_EQ(notice->findChild("SkinUiBgImg")->getComponent<qe::Image>()->sprite, picture);
  EXPECT_EQ(user.unlockSkinChapter, 2);

  // Replayed: no second unlock.
  ResultHandler::ClearUnlockInfo();
  win_->setActive(false);
  Win(2, 20);
  EXPECT_EQ(ResultHandler::unlockType(), UnlockType::DEFAULT);
}

TEST_F(ResultTest, TheRewardShowsARowForEachKindWithAnAmount) {
  qe::GameObject* anchor = reward_->gameObject()->findChild("RewardAncr");
  for (const char* row : {"RwCoin", "RwUndo", "RwHint", "RwShuffle"}) Label("Text", Obj(row, anchor));
  Obj("Decoration", anchor);
  auto* reward = anchor->getComponent<RewardHandler>();
  struct Case {
    int coin, undo, hint, shuffle;
  };
  for (const Case& c : {Case{40, 0, 0, 0}, Case{0, 2, 0, 1}}) {
    reward->SetReward(c.coin, c.undo, c.hint, c.shuffle);
    const std::pair<const char*, int> rows[] = {
        {"RwCoin", c.coin}, {"RwUndo", c.undo}, {"RwHint", c.hint}, {"RwShuffle", c.shuffle}};
    for (const auto& [name, amount] : rows) {
      SCOPED_TRACE(name);
      qe::GameObject* row = anchor->findChild(name);
      EXPECT_EQ(row->activeSelf(), amount > 0);
      if (amount > 0) {
        EXPECT_EQ(row->findChild("Text")->getComponent<qe::Text>()->text, std::to_string(amount));
      }
    }
    EXPECT_FALSE(anchor->findChild("Decoration")->activeSelf());
  }
}

}  // namespace
