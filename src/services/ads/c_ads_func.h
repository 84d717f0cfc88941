#pragma once
// The game's side of showing an ad: the rewarded-ad request with its payout, the interstitial
// request, the interstitial turn of the result buttons and the ad view counts with their events.
// The game's own state (pending goods, the continue and gift purposes, the player record's
// counters) is reached through hooks that the game installs, so this layer does not depend on it.
//
// A rewarded ad pays exactly once: its completion runs once, when the reward arrives or, when no
// ad is loaded, at once (the game grants the reward all the same). An ad closed without its reward
// pays nothing and runs the cancel hook instead, which clears the pending goods and the purposes
// that waited for the ad (a continue stays on offer: the lose panel is still up).
#include <functional>
#include <string>
#include <vector>

#include "framework/core/static_state.h"
#include "services/ads/ads_type.h"

struct STAdsGameHooks {
  // Credit the pending goods (doubled when asked) and clear them; then the gift box and continue
  // purposes that waited for the ad.
  CHook<void(bool a_bIsItemDouble)> m_oOnRewardAdsCompleted;
  // The ad closed without a reward: clear the pending goods and the waiting purposes.
  CHook<void()> m_oOnRewardAdsCancelled;
  // The bookkeeping after an ad: the game's play counter and flags, then CountAdsView on the
  // player record's counters.
  CHook<void(AdsType a_eType)> m_oAfterShowAds;
  // The player bought the removal of interstitials.
  CHook<bool()> m_oIsBuyAdsFree;
  bool operator==(const STAdsGameHooks&) const = default;
};

class CAdsFunc {
 public:
  static STAdsGameHooks& Hooks();

  // A rewarded ad (its completion pays the pending goods, doubled when a_bIsItemDouble), or an
  // interstitial when the player has not bought them away and one is loaded.
  static void ShowAds(bool a_bIsRewardAds, bool a_bIsItemDouble);

  // Whether a result button asks for an interstitial, with k = the ads-per-play count and
  // n = the play counter: when k = 0 and n = 0, when k = -1, or else when n mod k = 0.
  static bool IsFrontAdsTurn(int a_nAdsPerPlayCount, int a_nAdsPlayCnt);

  // Counts one watched ad and sends its view events ("i_ad_interstitial_view" at the 5th ad,
  // "i_ad_rewerd_view" at the 3rd, "reward_10"/"reward_20" and "interstitial_20"/"interstitial_40"
  // once each, remembered in a_oLogPassList).
  static void CountAdsView(AdsType a_eType, int& a_nAdsViewCnt, int& a_nAdsRewardViewCnt, int& a_nAdsFrontViewCnt,
                           std::vector<std::string>& a_oLogPassList);
};
