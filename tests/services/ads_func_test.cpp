// The game's side of showing ads: what a rewarded ad pays and when, the interstitial request,
// the interstitial turn of the result buttons and the view-count events.
#include <gtest/gtest.h>

#include <limits>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "ads_fixture.h"
#include "services/ads/c_ads_func.h"
#include "services/analytics/c_apps_flyer_manager.h"

namespace {

// The hooks store what CAdsFunc reports in plain vectors and counters, which the tests compare
// once the ad is over. A test loads through the manager, shows through CAdsFunc, plays the viewer
// through the presenter, and calls Settle so that the provider's events reach the hooks before it
// checks anything.
struct AdsFuncTest : AdsTest {
  AdsFuncTest() {
    // The lambdas hold this, so they may run only while the fixture is alive.
    auto& hooks = CAdsFunc::Hooks();
    hooks.m_oOnRewardAdsCompleted = [this](bool isDouble) { completed.push_back(isDouble); };
    hooks.m_oOnRewardAdsCancelled = [this] { ++cancelled; };
    hooks.m_oAfterShowAds = [this](AdsType type) { after.push_back(type); };
    // Read each time the hook runs, so a test can flip adsFree between two shows.
    hooks.m_oIsBuyAdsFree = [this] { return adsFree; };
  }
  // One entry per payment; its value is the second argument that ShowAds was given.
  std::vector<bool> completed;
  int cancelled = 0;
  std::vector<AdsType> after;
  bool adsFree = false;
};

TEST_F(AdsFuncTest, WatchedRewardedAdPaysOnceAndCountsTheView) {
  Init();
  LoadBoth();
  CAdsFunc::ShowAds(true, true);
  // Both events are fired before any frame runs, so the single Settle handles them together, in
  // this order.
  presenter->Reward();
  presenter->Close();
  Settle();
  EXPECT_EQ(completed, std::vector<bool>{true});
  EXPECT_EQ(after, std::vector<AdsType>{AdsType::ADS_REWARD});
  EXPECT_EQ(cancelled, 0);  // the close after the reward cancels nothing
}

TEST_F(AdsFuncTest, RewardedAdClosedWithoutRewardPaysNothingAndCancels) {
  Init();
  LoadBoth();
  // In this mode the test calls neither Reward nor Close: showing the ad and settling is enough
  // for the cancel to arrive.
  presenter->SetMode(CHeadlessAdsPresenter::EMode::SKIP);
  CAdsFunc::ShowAds(true, false);
  Settle();
  EXPECT_TRUE(completed.empty());
  EXPECT_TRUE(after.empty());
  EXPECT_EQ(cancelled, 1);
}

TEST_F(AdsFuncTest, NoRewardedAdLoadedGrantsAtOnce) {
  Init();
  CAdsFunc::ShowAds(true, false);
  // There is no Settle before this check, so the grant has to happen inside ShowAds.
  EXPECT_EQ(completed, std::vector<bool>{false});
  EXPECT_EQ(after, std::vector<AdsType>{AdsType::ADS_REWARD});
  EXPECT_EQ(presenter->ShowCount(), 0);
}

TEST_F(AdsFuncTest, ATapAgainWhileTheAdIsUpPaysNoSecondTime) {
  Init();
  LoadBoth();
  CAdsFunc::ShowAds(true, true);
  // The second request must leave the first one's pending payment alone: one entry in completed,
  // and no cancel for either tap.
  CAdsFunc::ShowAds(true, true);
  presenter->Reward();
  presenter->Close();
  Settle();
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(AdsFuncTest, InterstitialOnlyWhenLoadedAndNotBoughtAway) {
  Init();
  CAdsFunc::ShowAds(false, false);  // nothing loaded
  EXPECT_TRUE(after.empty());
  LoadBoth();
  // An ad is loaded by now, so only the purchase can keep ShowCount at 0.
  adsFree = true;
  CAdsFunc::ShowAds(false, false);
  EXPECT_EQ(presenter->ShowCount(), 0);
  EXPECT_TRUE(after.empty());
  adsFree = false;
  // The refused call used nothing up, so the ad loaded earlier is shown without another LoadBoth.
  CAdsFunc::ShowAds(false, false);
  EXPECT_EQ(presenter->ShowCount(), 1);
  EXPECT_EQ(after, std::vector<AdsType>{AdsType::ADS_FRONT});  // when it starts
}

TEST(AdsFrontTurn, EveryKthEligiblePress) {
  struct Case {
    int k, n;
    bool turn;
  };
  // n counts from 0: with k 2 the presses 0 and 2 have their turn, 1 and 3 do not, and with k 1
  // even press 5 does. The rows with k 0 need care in the code, because a plain n % k would divide
  // by zero.
  const std::vector<Case> cases = {{2, 0, true},  {2, 1, false}, {2, 2, true}, {2, 3, false}, {0, 0, true},
                                   {0, 1, false}, {-1, 7, true}, {3, 3, true}, {3, 4, false}, {1, 5, true}};
  for (const Case& c : cases) EXPECT_EQ(CAdsFunc::IsFrontAdsTurn(c.k, c.n), c.turn) << c.k << "," << c.n;
}

// The view events, read back from the attribution service's rows of the event store.
struct AdsViewEventsTest : ServicesTest {
  AdsViewEventsTest() {
    CAppsFlyerManager::Create()->Init({"", "abcdefghijklmnopqrstuv"}, {});
    Frames(2);
  }
  std::vector<std::string> EventNames() {
    sqlite3* db = nullptr;
    std::vector<std::string> names;
    // Read-only mode creates no file, so a database that does not exist yet gives an empty list.
    if (sqlite3_open_v2(DataPath("Events.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* q = nullptr;
      sqlite3_prepare_v2(db, "SELECT name FROM events ORDER BY rowid", -1, &q, nullptr);
      // A failed prepare leaves q null, which skips the loop.
      while (q && sqlite3_step(q) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
      sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return names;
  }
};

TEST_F(AdsViewEventsTest, ViewCountsSendTheirEventsOnce) {
  int total = 0, rewarded = 0, front = 0;
  std::vector<std::string> passed;
  CAdsFunc::CountAdsView(AdsType::ADS_FRONT, total, rewarded, front, passed);
  // One interstitial and nine rewarded views bring total to 10 while rewarded stays one short of
  // its own 10.
  for (int i = 0; i < 9; ++i) CAdsFunc::CountAdsView(AdsType::ADS_REWARD, total, rewarded, front, passed);
  EXPECT_EQ(total, 10);
  EXPECT_EQ(rewarded, 9);
  EXPECT_EQ(front, 1);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"i_ad_rewerd_view", "i_ad_interstitial_view"}));

  CAdsFunc::CountAdsView(AdsType::ADS_REWARD, total, rewarded, front, passed);  // the 10th rewarded
  EXPECT_EQ(passed, std::vector<std::string>{"reward_10"});
  // The next call reaches 10 again, but passed already holds reward_10, which is what stops a
  // second row.
  rewarded = 9;  // counted again (say, a reset record): the event is not sent twice
  CAdsFunc::CountAdsView(AdsType::ADS_REWARD, total, rewarded, front, passed);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"i_ad_rewerd_view", "i_ad_interstitial_view", "reward_10"}));
}

TEST_F(AdsViewEventsTest, ViewCountsAtTheTopOfTheirRangeStayThere) {
  // The counts come from the save file, which may hold any 32-bit value.
  int total = std::numeric_limits<int>::max(), rewarded = total, front = total;
  std::vector<std::string> passed;
  // Each kind is counted once, so all three counters are asked to go past the maximum, total
  // twice. A plain increment there would be signed overflow, which is undefined.
  CAdsFunc::CountAdsView(AdsType::ADS_REWARD, total, rewarded, front, passed);
  CAdsFunc::CountAdsView(AdsType::ADS_FRONT, total, rewarded, front, passed);
  EXPECT_EQ(total, std::numeric_limits<int>::max());
  EXPECT_EQ(rewarded, std::numeric_limits<int>::max());
  EXPECT_EQ(front, std::numeric_limits<int>::max());
}

}  // namespace
