#pragma once
// What a rewarded ad pays when it completes, and what is undone when it closes without its
// reward. Installed into the ads layer's hooks by the menus' registration.
#include "services/ads/ads_type.h"

namespace reward_ads_flow {

// In this order: the pending goods are credited (doubled when asked) and cleared; a gift-box
// ad switches the gift box off and opens the reward panel; a continue ad carries out the
// continue of the button that asked for it.
void OnRewardAdsCompleted(bool a_bIsItemDouble);
// The pending goods and every purpose that waited for the ad are dropped: the lose panel and
// the gift box stay as they were, so the player may ask again. A reward the ad was to double
// is paid plain instead.
void OnRewardAdsCancelled();
// The interstitial count right after any ad: one press's worth, as if the ad had been that
// press's interstitial.
inline constexpr int kAdsPlayCntAfterAd = 1;
// The interstitial count starts again from the ad; the ad counters of the player record and
// their events.
void AfterShowAds(AdsType a_eType);
// Fills the ads layer's hooks.
void Install();

}  // namespace reward_ads_flow
