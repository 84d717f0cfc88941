/*
 * Connects the play rules to the rest of the game: one function answers the board's restart hook,
 * the other ties component names to their classes. The registration has to come before a scene
 * that uses these components is loaded.
 */
#include "play/play_components.h"

#include "board/my_play_scene_manager.h"
#include "platform/scene/component_registry.h"
#include "play/first_move_guide.h"
#include "play/fx/bar_fx.h"
#include "play/gift_handler.h"
#include "play/inventory_handler.h"
#include "play/item_unlock_notice.h"
#include "play/pause_components.h"
#include "play/result_handler.h"
#include "play/reward_handler.h"
#include "play/stage_top_play.h"
#include "play/timer_handler.h"
#include "play/timer_readout.h"
#include "play/zt_reward_guage.h"

void InstallPlayHooks() {
  // A restart is a new play: the timer full and stopped until the first clear, the gift box
  // usable again, the first stage's guide from the start.
  MyPlaySceneManager::Hooks().m_oOnStageRestarted = [] {
    if (qe::GameObject* timer = MyPlaySceneManager::GetObj("StageTimer"))
      if (auto* handler = timer->getComponent<TimerHandler>()) handler->ResetTimer(100);
    if (auto* gift = MyPlaySceneManager::GetHandler<GiftHandler>("GiftHandler")) gift->SetAnimationActive(true);
    if (auto* guide = MyPlaySceneManager::GetHandler<FirstMoveGuide>("FirstMoveGuide")) guide->Restart();
  };
}

void RegisterPlayComponents() {
  // The string is the name the scene-file loader looks up, so renaming a class must not change it
  // unless the scene files change too.
  qe::ComponentRegistry::add<InventoryHandler>("InventoryHandler");
  qe::ComponentRegistry::add<TimerHandler>("TimerHandler");
  qe::ComponentRegistry::add<TimerReadout>("TimerReadout");
  qe::ComponentRegistry::add<FirstMoveGuide>("FirstMoveGuide");
  qe::ComponentRegistry::add<ItemUnlockNotice>("ItemUnlockNotice");
  qe::ComponentRegistry::add<ResultHandler>("ResultHandler");
  qe::ComponentRegistry::add<ZtRewardGuage>("ZtRewardGuage");
  qe::ComponentRegistry::add<RewardHandler>("RewardHandler");
  qe::ComponentRegistry::add<GiftHandler>("GiftHandler");
  qe::ComponentRegistry::add<StageTopPlay>("StageTopPlay");
  qe::ComponentRegistry::add<PauseHandler>("PauseHandler");
  qe::ComponentRegistry::add<TopPauseButtons>("TopPauseButtons");
  qe::ComponentRegistry::add<CheatStars>("CheatStars");
  qe::ComponentRegistry::add<BarFx>("BarFx");
}
