// The ads manager over the house-ad provider: loads and their latency, fills and failures with
// their retries, the pending callbacks of rewarded and fullscreen ads, banners.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ads_fixture.h"
#include "framework/sound/c_snd_manager.h"

namespace {

// The one ad type that the fixture's Parameters() sets up; the requests in these tests all use it.
constexpr EAdsType kIS = EAdsType::IRON_SOURCE;

// What one rewarded request heard.
struct RewardLog {
  // results and successes grow together, so the same index in both belongs to one answer.
  std::vector<STAdsRewardInfo> results;
  std::vector<bool> successes;
  int closes = 0;
  // Compared with the test's own thread to show that the callback ran in the frame loop and not on
  // the provider's thread.
  std::thread::id resultThread;
  // The returned callback holds this, so the log has to outlive the request it is given to.
  CAdsManager::RewardCallback Result() {
    return [this](CAdsManager*, const STAdsRewardInfo& info, bool ok) {
      results.push_back(info);
      successes.push_back(ok);
      resultThread = std::this_thread::get_id();
    };
  }
  CAdsManager::CloseCallback Close() {
    return [this](CAdsManager*) { ++closes; };
  }
};

TEST_F(AdsTest, OffAPhoneNothingInitialisesOrLoads) {
  // Set before Init, so the manager and its loads see a platform without ads from the start.
  CServiceSettings::Get().m_ePlatform = EServicePlatform::DESKTOP;
  EXPECT_FALSE(Init());
  LoadBoth();
  EXPECT_FALSE(ads->IsLoadRewardAds(kIS));
  EXPECT_FALSE(ads->IsLoadFullscreenAds(kIS));
  EXPECT_FALSE(sdk->IsRewardedVideoAvailable());
  RewardLog log;
  // Even here the request is answered, with false and before any frame runs, so a caller is not
  // left waiting.
  ads->ShowRewardAds(kIS, log.Result(), log.Close());
  EXPECT_EQ(log.successes, std::vector<bool>{false});
}

TEST_F(AdsTest, AdsLoadAfterTheirLatency) {
  EXPECT_TRUE(Init());
  EXPECT_TRUE(ads->IsInit());
  ads->LoadRewardAds(kIS);
  ads->LoadFullscreenAds(kIS);
  // 28 frames here and one in Settle make 29, a frame short of the 30 that the latency takes.
  Frames(kLatencyFrames - 2);
  Settle();
  EXPECT_FALSE(ads->IsLoadRewardAds(kIS));
  EXPECT_FALSE(ads->IsLoadFullscreenAds(kIS));
  LoadsEnd();
  EXPECT_TRUE(ads->IsLoadRewardAds(kIS));
  EXPECT_TRUE(ads->IsLoadFullscreenAds(kIS));
  EXPECT_TRUE(ads->LoadFailAdsInfoList().empty());
  // Runs before the scan below, so that whatever it logs is searched for the app key too.
  ads->ValidateIntegration();
  for (const std::string& line : logLines) EXPECT_EQ(line.find("house-app-key"), std::string::npos) << line;
}

TEST_F(AdsTest, AKindWithoutPlacementOrDisabledNeverLoads) {
  CAdsManager::STParameters p = Parameters();
  p.m_stIronSourceParameters.m_oAdsIDList[CAdsManager::kKeyRewardAdsID] = "";
  Init(p);
  ads->SetIsEnableFullscreenAds(false);
  LoadBoth();
  // Asks the provider and not the manager, which shows that no ad was filled at all rather than
  // filled and hidden.
  EXPECT_FALSE(sdk->IsRewardedVideoAvailable());
  EXPECT_FALSE(sdk->IsInterstitialReady());
  ads->SetIsEnableFullscreenAds(true);
  // The test asks for the load again after enabling the kind; the request made while it was
  // disabled is not relied on.
  ads->LoadFullscreenAds(kIS);
  LoadsEnd();
  EXPECT_TRUE(ads->IsLoadFullscreenAds(kIS));
}

TEST_F(AdsTest, WithoutAnAppKeyTheProviderServesNothing) {
  CAdsManager::STParameters p = Parameters();
  p.m_stIronSourceParameters.m_oAppKey.clear();
  EXPECT_TRUE(Init(p));  // the manager starts; its SDK refuses to
  LoadBoth();
  // A true answer from the manager's Init therefore does not promise that ads will ever load.
  EXPECT_FALSE(ads->IsLoadRewardAds(kIS));
}

TEST_F(AdsTest, RewardedAdPaysOnceThenClosesAndReloads) {
  Init();
  LoadBoth();
  RewardLog log;
  ads->ShowRewardAds(kIS, log.Result(), log.Close());
  ASSERT_TRUE(presenter->IsShowing());
  EXPECT_EQ(presenter->LastCard().m_eKind, EHouseAdKind::REWARDED);
  EXPECT_EQ(presenter->LastCard().m_oPlacement, "HouseRewarded");
  EXPECT_FALSE(ads->IsLoadRewardAds(kIS));  // on screen

  presenter->Reward();
  presenter->Reward();  // a countdown that ends twice pays once
  // Waits for the provider's thread without running a frame, so the event is fired but not yet
  // handled.
  sdk->WaitIdle();
  EXPECT_TRUE(log.results.empty());  // events are handled in the frame loop's late phase only
  Frames(1);
  // ASSERT and not EXPECT, because the next lines read results[0].
  ASSERT_EQ(log.results.size(), 1u);
  EXPECT_EQ(log.results[0].m_oName, "Reward");
  EXPECT_EQ(log.results[0].m_oValue, "1");
  EXPECT_EQ(log.successes, std::vector<bool>{true});
  EXPECT_EQ(log.resultThread, std::this_thread::get_id());
  // The reward and the close are separate events: the ad has paid but is still on the screen.
  EXPECT_EQ(log.closes, 0);

  presenter->Close();
  Settle();
  EXPECT_EQ(log.closes, 1);
  EXPECT_EQ(log.results.size(), 1u);
  EXPECT_FALSE(ads->IsShowingRewardAds(kIS));
  LoadsEnd();  // the close asked for the next one
  EXPECT_TRUE(ads->IsLoadRewardAds(kIS));
}

TEST_F(AdsTest, RewardedAdClosedEarlyPaysNothing) {
  Init();
  LoadBoth();
  RewardLog log;
  ads->ShowRewardAds(kIS, log.Result(), log.Close());
  presenter->Close();
  Settle();
  EXPECT_EQ(log.closes, 1);
  EXPECT_TRUE(log.results.empty());
  // The close has ended the request, so its result callback must not be reached any more.
  presenter->Reward();  // a reward after the close: nobody is paid
  Settle();
  EXPECT_TRUE(log.results.empty());
}

TEST_F(AdsTest, RewardedAdNotLoadedAnswersAtOnceWithFailure) {
  Init();
  RewardLog log;
  // With nothing loaded the answer comes inside this call, which is why no Settle stands before
  // the check.
  ads->ShowRewardAds(kIS, log.Result(), log.Close());
  ASSERT_EQ(log.successes, std::vector<bool>{false});
  EXPECT_EQ(log.results[0].m_oName, "");
  EXPECT_EQ(log.results[0].m_oValue, "");
  EXPECT_EQ(presenter->ShowCount(), 0);
  // Gives a wrongly sent close the time to arrive before closes is checked.
  Settle();
  EXPECT_EQ(log.closes, 0);
}

TEST_F(AdsTest, ASecondRewardedRequestWhileOneIsUpIsNeverAnswered) {
  Init();
  LoadBoth();
  RewardLog first, second;
  ads->ShowRewardAds(kIS, first.Result(), first.Close());
  // Unlike a request with nothing loaded, which hears false at once, this one hears neither a
  // result nor a close. The first request's callbacks stay in place, and a caller must not wait
  // for the second's.
  ads->ShowRewardAds(kIS, second.Result(), second.Close());
  EXPECT_EQ(presenter->ShowCount(), 1);
  presenter->Reward();
  presenter->Close();
  Settle();
  EXPECT_EQ(first.results.size(), 1u);
  EXPECT_EQ(first.closes, 1);
  EXPECT_TRUE(second.results.empty());
  EXPECT_EQ(second.closes, 0);
}

TEST_F(AdsTest, FullscreenAdAnswersWhenItStartsAndCallsTheCloseOnce) {
  Init();
  LoadBoth();
  std::vector<bool> started;
  int closes = 0;
  ads->ShowFullscreenAds(
      kIS, [&](CAdsManager*, bool shown) { started.push_back(shown); }, [&](CAdsManager*) { ++closes; });
  // The start is reported inside ShowFullscreenAds, before any frame; only the close goes through
  // the frame loop.
  EXPECT_EQ(started, std::vector<bool>{true});
  ASSERT_TRUE(presenter->IsShowing());
  EXPECT_EQ(presenter->LastCard().m_eKind, EHouseAdKind::INTERSTITIAL);
  EXPECT_FLOAT_EQ(presenter->LastCard().m_fCloseDelay, 2.0f);

  // Another request while it is up finds nothing loaded.
  ads->ShowFullscreenAds(
      kIS, [&](CAdsManager*, bool shown) { started.push_back(shown); }, [&](CAdsManager*) { closes += 100; });
  EXPECT_EQ(started, (std::vector<bool>{true, false}));

  presenter->Close();
  presenter->Close();
  Settle();
  // The refused request's close callback would add 100, so 1 proves both that it never ran and
  // that the double close counted once.
  EXPECT_EQ(closes, 1);
  LoadsEnd();
  EXPECT_TRUE(ads->IsLoadFullscreenAds(kIS));
}

// A full-screen ad covers the game as a phone's ad screen does: behind it the game clock
// stands still (so do the stage countdown and every tween) and its sounds pause; both come back
// as they were when the ad has closed, whichever way it closed.
TEST_F(AdsTest, TheGameStandsStillBehindAFullScreenAdUntilItCloses) {
  CSndManager* sound = CSndManager::Create();
  Init();
  struct Case {
    const char* name;
    bool rewarded;
    bool watched;  // a rewarded ad's countdown ended before the close
  };
  for (const Case& c : {Case{"rewarded, watched", true, true}, Case{"rewarded, closed early", true, false},
                        Case{"interstitial", false, false}}) {
    SCOPED_TRACE(c.name);
    LoadBoth();
    qe::Time& time = engine.time();
    time.setTimeScale(0.5f);  // whatever the game ran at comes back
    if (c.rewarded) {
      ads->ShowRewardAds(kIS, nullptr, nullptr);
    } else {
      ads->ShowFullscreenAds(kIS, nullptr, nullptr);
    }
    ASSERT_TRUE(presenter->IsShowing());
    EXPECT_EQ(time.timeScale(), 0.0f);
    EXPECT_TRUE(sound->BGSnd()->IsPause());
    const double gameTime = time.time();
    Frames(60);
    EXPECT_EQ(time.time(), gameTime);
    if (c.watched) {
      presenter->Reward();
      Settle();
      EXPECT_EQ(time.timeScale(), 0.0f) << "paid, but still on screen";
    }
    presenter->Close();
    Settle();
    EXPECT_EQ(time.timeScale(), 0.5f);
    EXPECT_FALSE(sound->BGSnd()->IsPause());
  }
}

TEST_F(AdsTest, FailedLoadIsRecordedAndRetriedUntilItFills) {
  // Set before the load starts, so the first attempt fails.
  sdk->SetMode(EHouseAdsMode::FAIL);
  Init();
  ads->LoadRewardAds(kIS);
  LoadsEnd();
  EXPECT_FALSE(ads->IsLoadRewardAds(kIS));
  ASSERT_EQ(ads->LoadFailAdsInfoList().size(), 1u);
  // The successful retry further down empties the list, so key and info are used only before it.
  const auto& [key, info] = *ads->LoadFailAdsInfoList().begin();
  // The key is a number, with or without decimals, followed by the ad type's name, for example
  // 12.5_IRON_SOURCE.
  EXPECT_TRUE(std::regex_match(key, std::regex(R"(\d+(\.\d+)?_IRON_SOURCE)"))) << key;
  EXPECT_EQ(info.m_eAdsType, kIS);
  EXPECT_EQ(info.m_eAdsKind, EAdsKind::REWARD);
  EXPECT_TRUE(ads->IsRetryScheduled(EAdsKind::REWARD));

  // The network comes back; the first retry, 2 s later, loads.
  sdk->SetMode(EHouseAdsMode::FILL);
  // RetryDelay(0) is 2 s, so this runs 120 - 5 = 115 frames and Settle one more, which ends just
  // before the retry is due.
  Frames(static_cast<int>(CAdsManager::RetryDelay(0) * 60) - 5);
  Settle();
  EXPECT_FALSE(ads->IsLoadRewardAds(kIS));
  // These frames carry the clock past the retry's start; LoadsEnd then lets the new load's own
  // latency pass.
  Frames(6);
  LoadsEnd();
  EXPECT_TRUE(ads->IsLoadRewardAds(kIS));
  // A fill clears the failure records as well as the scheduled retry.
  EXPECT_TRUE(ads->LoadFailAdsInfoList().empty());
  EXPECT_FALSE(ads->IsRetryScheduled(EAdsKind::REWARD));
}

TEST_F(AdsTest, RepeatedFailuresWaitLongerEachTime) {
  sdk->SetMode(EHouseAdsMode::NO_FILL);
  Init();
  ads->LoadFullscreenAds(kIS);
  LoadsEnd();
  // Each failure's retry comes later than the one before: count the frames from one failure
  // (its retry being scheduled) to the next.
  std::vector<int> gaps;
  int frames = 0;
  // The first failure is already handled here, so this normally starts as true and the loop counts
  // from that failure.
  bool wasScheduled = ads->IsRetryScheduled(EAdsKind::FULLSCREEN);
  // The limit of 3600 frames, one minute, applies to each gap and ends the loop if the retries
  // stop coming.
  while (gaps.size() < 3 && frames < 60 * 60) {
    Frames(1);
    // Keeps the provider's thread in step with the frames; without it an event could land some
    // frames late and stretch a gap.
    sdk->WaitIdle();
    ++frames;
    const bool scheduled = ads->IsRetryScheduled(EAdsKind::FULLSCREEN);
    // The flag drops when a retry starts and rises when that load fails, so each rise marks a new
    // failure. The expected gaps are (2 + 0.5) * 60 = 150 frames, then 270, then 510.
    if (scheduled && !wasScheduled) {
      gaps.push_back(frames);
      frames = 0;
    }
    wasScheduled = scheduled;
  }
  ASSERT_EQ(gaps.size(), 3u);
  // retry delay + the load's latency, give or take the frame in which the event is handled
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(gaps[i], (CAdsManager::RetryDelay(i) + kLatency) * 60, 3) << "gap " << i;
}

TEST(AdsRetry, BackOffDoublesUpToAMinute) {
  // Attempt 5 would double to 64 and is held at 60; attempt 40 shows that a long run of failures
  // stays at the limit instead of overflowing.
  const std::vector<std::pair<int, float>> cases = {{0, 2}, {1, 4}, {2, 8}, {3, 16}, {4, 32}, {5, 60}, {40, 60}};
  for (const auto& [attempt, delay] : cases) EXPECT_FLOAT_EQ(CAdsManager::RetryDelay(attempt), delay) << attempt;
}

TEST_F(AdsTest, BannerShowsTheFrameAfterItLoadsAndCloses) {
  Init();
  ads->LoadBannerAds(kIS);
  LoadsEnd();
  EXPECT_TRUE(ads->IsLoadBannerAds(kIS));
  Frames(1);
  EXPECT_TRUE(presenter->IsBannerShown());
  EXPECT_FLOAT_EQ(ads->BannerAdsHeight(), CHouseAdsSdk::kBannerHeight);

  // Closing works inside the call: the banner and its height are gone before another frame runs.
  ads->CloseBannerAds(kIS, false);
  EXPECT_FALSE(presenter->IsBannerShown());
  EXPECT_FLOAT_EQ(ads->BannerAdsHeight(), 0);
  EXPECT_FALSE(ads->IsLoadBannerAds(kIS));
  // A hidden banner loads again at once and shows.
  ads->LoadBannerAds(kIS);
  // One settled event and one frame are enough, with no latency to wait for, unlike the first
  // load.
  Settle();
  Frames(1);
  EXPECT_TRUE(presenter->IsBannerShown());
  ads->CloseBannerAds(kIS, true);
  EXPECT_FALSE(presenter->IsBannerShown());
}

TEST_F(AdsTest, PausedAppGetsNoFills) {
  Init();
  ads->LoadRewardAds(kIS);
  // The load was asked for before the pause, yet its fill does not come while the app is paused,
  // however many frames pass.
  engine.setApplicationPaused(true);
  LoadsEnd();
  EXPECT_FALSE(ads->IsLoadRewardAds(kIS));
  engine.setApplicationPaused(false);
  // No new LoadRewardAds is needed: the request from before the pause is still served.
  LoadsEnd();
  EXPECT_TRUE(ads->IsLoadRewardAds(kIS));
}

TEST_F(AdsTest, EventsOfAGoneManagerAreDropped) {
  Init();
  LoadBoth();
  RewardLog log;
  ads->ShowRewardAds(kIS, log.Result(), log.Close());
  engine.destroy(ads->gameObject());
  // Destruction is carried out by the frame loop, so the manager is gone only after this frame,
  // and ads must not be used from here on.
  Frames(1);
  // The fixture still owns the presenter and the provider, so these events are really fired, with
  // no manager left to receive them.
  presenter->Reward();
  presenter->Close();
  Frames(2);
  EXPECT_TRUE(log.results.empty());
  EXPECT_EQ(log.closes, 0);
}

}  // namespace
