/*
 * Looks both buttons up by name at set-up, then lets Load set their state, at creation and at each
 * enabling. Neither happens while GData::isInitScene is false.
 */
#include "menus/reward_get_buttons.h"

#include "board/g_data.h"
#include "menus/button_handler.h"
#include "play/ads_ready.h"

void RewardGetButtons::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  if (qe::GameObject* ads = gameObject()->findDescendant("GetAdsBtn")) getAdsBtn = ads->getComponent<ButtonHandler>();
  if (qe::GameObject* get = gameObject()->findDescendant("GetBtn")) getBtn = get->getComponent<ButtonHandler>();
  Load();
}

// Every opening of the panel looks at the ad again: one may have loaded since.
void RewardGetButtons::onEnable() {
  CComponent::onEnable();
  if (GData::isInitScene()) Load();
}

// A button that was not found leaves its handle empty and is skipped.
void RewardGetButtons::Load() {
  if (ButtonHandler* ads = getAdsBtn.get()) ads->ChangeButtonActive(IsRewardAdsReady(), false);
  if (ButtonHandler* get = getBtn.get()) get->ChangeButtonActive(true, false);
}
