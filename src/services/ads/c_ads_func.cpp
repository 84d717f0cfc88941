/*
 * Connects the game's ad requests to the ads manager and turns the outcome into calls of the
 * installed hooks. ShowAds picks the rewarded or interstitial path; the after-show hook then gives
 * the game its place to call CountAdsView. Hooks are tested before each call, so one that is not
 * installed is skipped. CountAdsView changes the caller's counters and pass list in place and
 * keeps no state here.
 */
#include "services/ads/c_ads_func.h"

#include <algorithm>
#include <memory>

#include "framework/core/saturating.h"
#include "services/ads/c_ads_manager.h"
#include "services/analytics/m_func.h"

namespace {

// Sends a_oName once per player: only when it is not yet in the list, which then remembers it.
void SendOnce(const char* a_oName, const char* a_oOption, std::vector<std::string>& a_oLogPassList) {
  if (std::find(a_oLogPassList.begin(), a_oLogPassList.end(), a_oName) != a_oLogPassList.end()) return;
  MFunc::SendLog(a_oName, {{"option1", a_oOption}});
  a_oLogPassList.emplace_back(a_oName);
}

}  // namespace

STAdsGameHooks& CAdsFunc::Hooks() { return CStaticState<STAdsGameHooks>::Get(); }

void CAdsFunc::ShowAds(bool a_bIsRewardAds, bool a_bIsItemDouble) {
  CAdsManager* ads = CAdsManager::Instance();
  if (a_bIsRewardAds) {
    // Whether this request's reward came: the close that follows a reward cancels nothing.
    auto rewarded = std::make_shared<bool>(false);
    // The completion ignores the success flag, so the manager's immediate call with false when no
    // ad is loaded pays as well. If another rewarded ad is still in progress, the manager drops
    // the request and neither callback runs.
    ads->ShowRewardAds(
        EAdsType::IRON_SOURCE,
        [rewarded, a_bIsItemDouble](CAdsManager*, const STAdsRewardInfo&, bool) {
          *rewarded = true;
          // The payout runs before the bookkeeping hook, so that hook sees the state the payout
          // left.
          if (auto& completed = Hooks().m_oOnRewardAdsCompleted) completed(a_bIsItemDouble);
          if (auto& after = Hooks().m_oAfterShowAds) after(AdsType::ADS_REWARD);
        },
        [rewarded](CAdsManager*) {
          if (*rewarded) return;
          if (auto& cancelled = Hooks().m_oOnRewardAdsCancelled) cancelled();
        });
    return;
  }
  // With no purchase hook installed the player counts as not having bought the removal.
  const bool adsFree = Hooks().m_oIsBuyAdsFree && Hooks().m_oIsBuyAdsFree();
  if (adsFree || !ads->IsLoadFullscreenAds(EAdsType::IRON_SOURCE)) return;
  ads->ShowFullscreenAds(
      EAdsType::IRON_SOURCE,
      [](CAdsManager*, bool) {
        if (auto& after = Hooks().m_oAfterShowAds) after(AdsType::ADS_FRONT);
      },
      nullptr);
}

bool CAdsFunc::IsFrontAdsTurn(int a_nAdsPerPlayCount, int a_nAdsPlayCnt) {
  // Zero is handled first because the modulo below would divide by it. With a count of 3, plays 0,
  // 3 and 6 are turns, while 4 is not.
  if (a_nAdsPerPlayCount == 0) return a_nAdsPlayCnt == 0;
  if (a_nAdsPerPlayCount == -1) return true;
  return a_nAdsPlayCnt % a_nAdsPerPlayCount == 0;
}

void CAdsFunc::CountAdsView(AdsType a_eType, int& a_nAdsViewCnt, int& a_nAdsRewardViewCnt, int& a_nAdsFrontViewCnt,
                            std::vector<std::string>& a_oLogPassList) {
  // The counts come from the save file.
  a_nAdsViewCnt = SaturatingAdd(a_nAdsViewCnt, 1);
  if (a_eType == AdsType::ADS_REWARD) a_nAdsRewardViewCnt = SaturatingAdd(a_nAdsRewardViewCnt, 1);
  if (a_eType == AdsType::ADS_FRONT) a_nAdsFrontViewCnt = SaturatingAdd(a_nAdsFrontViewCnt, 1);

  // On the total of all ads.
  if (a_nAdsViewCnt == 5) {
    MFunc::SendLog("i_ad_interstitial_view", {{"option1", "Ads viewes 5 times"}});
  } else if (a_nAdsViewCnt == 3) {
    MFunc::SendLog("i_ad_rewerd_view", {{"option1", "Ads viewes 3 times"}});
  }
  // This tests the rewarded count alone and runs beside the total above, so one ad can send an
  // event from both.
  if (a_nAdsRewardViewCnt == 20) {
    SendOnce("reward_20", "Reward views 20 times", a_oLogPassList);
  } else if (a_nAdsRewardViewCnt == 10) {
    SendOnce("reward_10", "Reward views 10 times", a_oLogPassList);
  }
  if (a_nAdsFrontViewCnt == 40) {
    SendOnce("interstitial_40", "Interstitial views 40 times", a_oLogPassList);
  } else if (a_nAdsFrontViewCnt == 20) {
    SendOnce("interstitial_20", "Interstitial views 20 times", a_oLogPassList);
  }
}
