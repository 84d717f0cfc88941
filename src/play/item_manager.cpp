#include "play/item_manager.h"

#include <fmt/format.h>

#include <limits>

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "framework/core/saturating.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "services/analytics/m_func.h"

namespace {

constexpr const char* kCoin = "coin";

// The stock that an item name stands for; null for a name that is none of the four.
int* StockOf(const std::string& a_oName) {
  UserData& data = GData::userData();
  if (a_oName == kCoin) return &data.gameGolds;
  if (a_oName == "undo") return &data.itemCnt_undo;
  if (a_oName == "hint") return &data.itemCnt_hint;
  if (a_oName == "shuffle") return &data.itemCnt_shuffle;
  return nullptr;
}

// "c_item_get" / "c_item_use": where it happened, and "name_amount" in the coin or the item slot.
void SendItemLog(const std::string& a_oLogName, const std::string& a_oName, int a_nAmount) {
  const qe::Scene* root = qe::Engine::get().scenes().activeScene();
  const std::string rootScene = root ? root->name() : "";
  const std::string stage = rootScene == MyPlaySceneManager::kSceneName ? GData::GetStrStage() : " ";
  const std::string amount = fmt::format("{}_{}", a_oName, a_nAmount);
  const bool isCoin = a_oName == kCoin;
  MFunc::SendLog(a_oLogName, {{"option1", rootScene},
                              {"option2", stage},
                              {"option3", isCoin ? " " : amount},
                              {"option4", isCoin ? amount : " "}});
}

}  // namespace

void ItemManager::SetAddItems(int coin, int undo, int hint, int shuffle) {
  items() = Items{{kCoin, coin}, {"undo", undo}, {"hint", hint}, {"shuffle", shuffle}};
}

void ItemManager::AddItems(bool isDouble) {
  if (!items()) return;
  for (const auto& [name, amount] : *items()) {
    int* stock = StockOf(name);
    if (amount <= 0 || !stock) continue;
    const int credit = isDouble ? SaturatingAdd(amount, amount) : amount;
    *stock = SaturatingAdd(*stock, credit);
    SendItemLog("c_item_get", name, credit);
  }
}

void ItemManager::UseItems() {
  if (!items()) return;
  for (const auto& [name, amount] : *items()) {
    int* stock = StockOf(name);
    if (amount >= 0 || !stock) continue;
    *stock = SaturatingAdd(*stock, amount);
    // The event reports what was spent, as a positive amount (undo_1, coin_200). The widest
    // negative int has no positive int; it reports the widest positive one.
    SendItemLog("c_item_use", name,
                amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount);
  }
}

void ItemManager::ClearAddItems() {
  items().reset();
  PlayStatus::ClearChapterReward();
}

void ItemManager::OnAddItems(int coin, int undo, int hint, int shuffle, bool isDouble) {
  // A change of nothing at all is no change: it must neither spend nor drop a set that another
  // flow has staged (a reward waiting for its ad). Amounts that merely cancel out (three undos
  // bought for 3 coins) are a real change and go through like any other.
  if (coin == 0 && undo == 0 && hint == 0 && shuffle == 0) return;
  SetAddItems(coin, undo, hint, shuffle);
  AddItems(isDouble);
  UseItems();
  ClearAddItems();
}

void ItemManager::OnAddItem(int itemType, int itemCnt, int coin) {
  switch (itemType) {
    case user_items::ITM_UNDO:
      OnAddItems(coin, itemCnt, 0, 0, false);
      break;
    case user_items::ITM_HINT:
      OnAddItems(coin, 0, itemCnt, 0, false);
      break;
    case user_items::ITM_SHUFFLE:
      OnAddItems(coin, 0, 0, itemCnt, false);
      break;
    default:
      break;
  }
}
