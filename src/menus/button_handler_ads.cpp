// Rewards, the gift box's ad and the continue of a lost stage, for coins or for an ad; and the
// interstitial turn of a result button.

#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "board/stage_tile_handler.h"
#include "menus/button_actions.h"
#include "menus/button_handler.h"
#include "menus/button_handler_parts.h"
#include "menus/notice_panel.h"
#include "play/item_manager.h"
#include "play/reward_handler.h"
#include "play/zt_reward_guage.h"
#include "services/ads/c_ads_func.h"

namespace {

constexpr ButtonAction kRows[] = {
    {BtnType::BTN_GET_REWARD, [](ButtonHandler& a_oBtn) { a_oBtn.GetReward(false); }},
    {BtnType::BTN_GET_REWARD_AD, [](ButtonHandler& a_oBtn) { a_oBtn.GetReward(true); }},
    {BtnType::BTN_GET_REWARD_SHOW_AD, [](ButtonHandler& a_oBtn) { a_oBtn.GetRewardShowAd(); }},
    {BtnType::BTN_ADS_OK, [](ButtonHandler& a_oBtn) { a_oBtn.OnAdsOkBtn(); }},
    // The rewarded ad is this press's ad: an interstitial asked for as well would stand behind
    // it and greet the player when the continue should give the board back.
    {BtnType::BTN_RE_CONTINUE_ADS, [](ButtonHandler& a_oBtn) { a_oBtn.OnReContinueBtn(true); }},
    {BtnType::BTN_RE_CONTINUE_COIN,
     [](ButtonHandler& a_oBtn) {
       a_oBtn.ShowAdsOnBtn();
       a_oBtn.OnReContinueBtn(false);
     }},
};

}  // namespace

std::span<const ButtonAction> button_actions::AdsAndContinues() { return kRows; }

void ButtonHandler::OnReContinueBtn(bool a_bIsAds) {
  if (a_bIsAds) {
    // One ad per continue: a second tap before the ad answers asks for nothing more.
    if (tempBtnHandler()) return;
    PlayStatus::BeginContinue();
    tempBtnHandler() = this;
    CAdsFunc::ShowAds(true, true);
    return;
  }
  if (!GData::IsEnoughGold(kContinueCoins)) {
    button_parts::ShowEmptyCoins();
    return;
  }
  PlayStatus::BeginContinue();
  ItemManager::OnAddItems(-kContinueCoins, 0, 0, 0, false);
  AfterReContinue();
}

void ButtonHandler::AfterReContinue() {
  // A loss the bar declared again while its lose panel was up (every tile at rest runs its test
  // once more when another lands) is answered by this continue; left pending, it would open the
  // lose panel again over the tiles coming back.
  GData::ResetResult();
  ClosePanel();
  ResumePlayWhenNothingHolds();
  if (StageTileHandler* stage = stageHandle.get())
    stage->Undo4Tiles();
  else
    PlayStatus::EndContinue();  // no board to take the tiles back: nothing is under way
}

void ButtonHandler::StagePanelReward() {
  const bool chapter = PlayStatus::IsChapterRewardPending();
  ItemManager::SetAddItems(chapter ? ZtRewardGuage::kChapterRewardCoins : RewardHandler::kGiftCoins, 0, 0, 0);
}

void ButtonHandler::GetReward(bool a_bIsAds) {
  StagePanelReward();
  if (!a_bIsAds) {
    RewardHandler::CreditPendingReward(false);
  } else {
    // The pending goods now hold the chapter's coins; a later gift box pays its own.
    PlayStatus::ClearChapterReward();
    if (qe::GameObject* holder = MyPlaySceneManager::GetObj("NoticePanel"))
      if (auto* notice = holder->getComponent<NoticePanel>()) notice->ShowNoticePanel("NoticeAdsFunc");
  }
  ClosePanel();
}

void ButtonHandler::GetRewardShowAd() {
  // The ad doubles what the panel shows: the gift box's coins were taken off the pending goods
  // when its own ad was asked for, so they are staged again here. An ad closed early pays them
  // plain (reward_ads_flow).
  StagePanelReward();
  PlayStatus::AskDoublingAd();
  CAdsFunc::ShowAds(true, true);
  ClosePanel();
}

void ButtonHandler::OnAdsOkBtn() {
  // The gift box pays once per ad: a second tap before the ad answers asks for nothing more.
  if (!PlayStatus::IsGiftAdAsked()) {
    ItemManager::ClearAddItems();
    PlayStatus::AskGiftAd();
    CAdsFunc::ShowAds(true, false);
  }
  ClosePanel();
}

void ButtonHandler::AfterAdsOkBtn() {
  if (qe::GameObject* panel = MyPlaySceneManager::GetObj("RewardPanel")) button_parts::ShowPanel(panel);
}

bool ButtonHandler::ShowAdsOnBtn() {
  // A designer's test play shows no ads and leaves their count alone.
  if (GData::isTestPlay()) return false;
  if (!PlayStatus::IsResultOrPauseShown() || !GData::userData().isFrontAdsOn) return false;
  int& played = GData::adsPlayCnt();
  const bool turn = CAdsFunc::IsFrontAdsTurn(GData::adsPerPlayCount, played);
  played += 1;
  // An interstitial shown now starts the count again from itself (the ads' after-show step).
  if (turn) CAdsFunc::ShowAds(false, false);
  return turn;
}
