/*
 * Wires the gift box's tap to the notice that offers the ad; without the box, its zone or a button
 * there, nothing is wired.
 */
#include "play/stage_top_play.h"

#include "board/g_data.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "play/play_panel_hooks.h"

void StageTopPlay::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  // The gift box's click zone takes the tap.
  qe::GameObject* box = gameObject()->findDescendant("GiftBoxBtn");
  qe::GameObject* zone = box ? box->findDescendant("ClickZone") : nullptr;
  qe::Button* button = zone ? zone->getComponent<qe::Button>() : nullptr;
  if (!button) return;
  // The listener holds a handle, not this, so a click after the component is gone does nothing.
  qe::Handle<StageTopPlay> self(this);
  button->onClick.addListener([self] {
    if (StageTopPlay* live = self.get()) live->OnGiftBoxBtn();
  });
}

void StageTopPlay::OnGiftBoxBtn() { PlayPanelHooks::ShowNotice("NoticeAdsFunc"); }
