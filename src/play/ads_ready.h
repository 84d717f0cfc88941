#pragma once
// Whether a rewarded ad is loaded and can be shown now.
bool IsRewardAdsReady();
