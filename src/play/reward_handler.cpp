/*
 * Turns reward amounts into the item manager's pending goods and the panel's rows, then on
 * collection credits those goods, so what is paid comes from the item manager and not from the
 * rows.
 */
#include "play/reward_handler.h"

#include <array>
#include <string>
#include <utility>

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "framework/sound/c_snd_manager.h"
#include "platform/ui/graphic.h"
#include "play/item_manager.h"

void RewardHandler::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  MyPlaySceneManager::AddHandler("RewardHandler", this);
  SetReward(kGiftCoins, 0, 0, 0);
}

void RewardHandler::SetReward(int a_nCoin, int a_nUndo, int a_nHint, int a_nShuffle) {
  // Amounts set while the panel is hidden make no sound.
  if (gameObject()->activeInHierarchy()) CSndManager::Instance()->PlayFXSnd(std::string(kRewardSoundPath), 0, false);
  ItemManager::SetAddItems(a_nCoin, a_nUndo, a_nHint, a_nShuffle);
  const std::array<std::pair<std::string_view, int>, 4> rows{
      {{"RwCoin", a_nCoin}, {"RwUndo", a_nUndo}, {"RwHint", a_nHint}, {"RwShuffle", a_nShuffle}}};
  for (const auto& handle : gameObject()->childHandles()) {
    qe::GameObject* child = handle.get();
    if (!child) continue;
    // A child whose name matches no row keeps 0 and is hidden too: with (40, 0, 0, 0) only
    // "RwCoin" stays, reading "40".
    int amount = 0;
    for (const auto& [name, value] : rows)
      if (child->name() == name) amount = value;
    child->setActive(amount > 0);
    if (amount <= 0) continue;
    if (qe::GameObject* label = child->findDescendant("Text"))
      if (auto* text = label->getComponent<qe::Text>()) text->text = std::to_string(amount);
  }
}

void RewardHandler::GetReward(bool a_bIsDouble) { CreditPendingReward(a_bIsDouble); }

void RewardHandler::CreditPendingReward(bool a_bIsDouble) {
  // Taken before the goods are credited and cleared, so those calls cannot change the answer;
  // without items the chapter is not counted.
  const bool isChapterReward = PlayStatus::IsChapterRewardPending() && ItemManager::items();
  ItemManager::AddItems(a_bIsDouble);
  ItemManager::ClearAddItems();
  // One chapter is counted, also when the goods are doubled.
  if (isChapterReward) GData::userData().rewardChapter += 1;
  // A designer's test play leaves the player's record as it was.
  if (!GData::isTestPlay()) GData::SaveGameData();
}
