#include "play/play_components.h"

#include "platform/scene/component_registry.h"
#include "play/gift_handler.h"
#include "play/inventory_handler.h"
#include "play/pause_components.h"
#include "play/result_handler.h"
#include "play/reward_handler.h"
#include "play/stage_top_play.h"
#include "play/timer_handler.h"
#include "play/zt_reward_guage.h"

void RegisterPlayComponents() {
  qe::ComponentRegistry::add<InventoryHandler>("InventoryHandler");
  qe::ComponentRegistry::add<TimerHandler>("TimerHandler");
  qe::ComponentRegistry::add<ResultHandler>("ResultHandler");
  qe::ComponentRegistry::add<ZtRewardGuage>("ZtRewardGuage");
  qe::ComponentRegistry::add<RewardHandler>("RewardHandler");
  qe::ComponentRegistry::add<GiftHandler>("GiftHandler");
  qe::ComponentRegistry::add<StageTopPlay>("StageTopPlay");
  qe::ComponentRegistry::add<PauseHandler>("PauseHandler");
  qe::ComponentRegistry::add<TopPauseButtons>("TopPauseButtons");
  qe::ComponentRegistry::add<CheatStars>("CheatStars");
}
