/*
 * Answers from the shared ads manager, for one ad type only.
 */
#include "play/ads_ready.h"

#include "services/ads/c_ads_manager.h"

bool IsRewardAdsReady() { return CAdsManager::Instance()->IsLoadRewardAds(EAdsType::IRON_SOURCE); }
