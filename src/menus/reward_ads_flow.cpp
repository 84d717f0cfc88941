#include "menus/reward_ads_flow.h"

#include <utility>

#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "menus/button_handler.h"
#include "play/gift_handler.h"
#include "play/item_manager.h"
#include "play/reward_handler.h"
#include "services/ads/c_ads_func.h"

namespace reward_ads_flow {

void OnRewardAdsCompleted(bool a_bIsItemDouble) {
  PlayStatus::TakeDoublingAd();
  RewardHandler::CreditPendingReward(a_bIsItemDouble);
  if (PlayStatus::TakeGiftAd()) {
    if (auto* gift = MyPlaySceneManager::GetHandler<GiftHandler>("GiftHandler")) gift->SetAnimationActive(false);
    ButtonHandler::AfterAdsOkBtn();
  }
  // Only a continue that waited for this ad: one paid for with coins is already under way.
  ButtonHandler* asked = ButtonHandler::tempBtnHandler().get();
  ButtonHandler::tempBtnHandler() = nullptr;
  if (PlayStatus::IsContinuing() && asked) asked->AfterReContinue();
}

void OnRewardAdsCancelled() {
  // A reward on the panel was already won; the ad was only to double it: closed early, it pays
  // the reward plain.
  if (PlayStatus::TakeDoublingAd())
    RewardHandler::CreditPendingReward(false);
  else
    ItemManager::ClearAddItems();
  PlayStatus::DropAdPurposes();
  ButtonHandler::tempBtnHandler() = nullptr;
}

void AfterShowAds(AdsType a_eType) {
  // The ad just seen takes the place of an interstitial: the next eligible press shows none and
  // the one after it does, whichever kind of ad it was. So a continue by ad is never followed
  // at once by an interstitial, and interstitials alone still come on every second press.
  GData::adsPlayCnt() = kAdsPlayCntAfterAd;
  UserData& user = GData::userData();
  if (!user.logPassList) user.logPassList.emplace();
  CAdsFunc::CountAdsView(a_eType, user.adsViewCnt, user.adsRewardViewCnt, user.adsFrontViewCnt, *user.logPassList);
}

void Install() {
  STAdsGameHooks& hooks = CAdsFunc::Hooks();
  hooks.m_oOnRewardAdsCompleted = OnRewardAdsCompleted;
  hooks.m_oOnRewardAdsCancelled = OnRewardAdsCancelled;
  hooks.m_oAfterShowAds = AfterShowAds;
  hooks.m_oIsBuyAdsFree = [] { return GData::userData().isBuyAdsFree; };
}

}  // namespace reward_ads_flow
