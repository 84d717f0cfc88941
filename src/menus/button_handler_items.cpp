// The item buttons of the play scene: what each item is called, when it unlocks, and its use.
#include <algorithm>
#include <array>
#include <string_view>

#include "board/g_data.h"
#include "board/item_rules.h"
#include "board/my_play_scene_manager.h"
#include "board/stage_tile_handler.h"
#include "menus/button_actions.h"
#include "menus/button_handler.h"
#include "menus/button_handler_parts.h"
#include "menus/little_shop.h"
#include "menus/notice_panel.h"
#include "menus/panel_handler.h"
#include "play/item_manager.h"
#include "play/item_unlock_notice.h"

namespace {

struct ItemButton {
  BtnType type;
  std::string_view buttonName;  // the item's button in the play scene
  std::string_view titleKey;    // the little shop's title when none is left
  int unlockLevel;              // the open level, counted over all chapters, that unlocks it
  bool UserData::*openFlag;     // the first unlock's gift was given
};

constexpr std::array<ItemButton, 3> kItems{{
    {BtnType::ITM_UNDO, "UndoBtn", "TAB_UNDO", item_rules::UnlockStage(0), &UserData::isOpenUndo},
    {BtnType::ITM_HINT, "HintBtn", "TAB_HINT", item_rules::UnlockStage(1), &UserData::isOpenHint},
    {BtnType::ITM_SHUFFLE, "ShuffleBtn", "TAB_SHUFFLE", item_rules::UnlockStage(2), &UserData::isOpenShuffle},
}};

const ItemButton* ItemOf(BtnType a_eType) {
  const auto found =
      std::find_if(kItems.begin(), kItems.end(), [&](const ItemButton& item) { return item.type == a_eType; });
  return found == kItems.end() ? nullptr : &*found;
}

void OnItemBtn(ButtonHandler& a_oBtn) { a_oBtn.UseItem(a_oBtn.btn.btnType); }

constexpr ButtonAction kRows[] = {
    {BtnType::ITM_UNDO, OnItemBtn},
    {BtnType::ITM_HINT, OnItemBtn},
    {BtnType::ITM_SHUFFLE, OnItemBtn},
};

}  // namespace

std::span<const ButtonAction> button_actions::Items() { return kRows; }

bool ButtonHandler::IsItemUnlocked(BtnType a_eType) {
  // A designer's test play has every item, whatever the player has reached.
  if (GData::isTestPlay()) return true;
  const ItemButton* item = ItemOf(a_eType);
  return item && GData::GetOpenGlobalLevel() >= item->unlockLevel;
}

void ButtonHandler::UnlockItem() {
  if (!IsItemUnlocked(btn.btnType)) {
    ChangeButtonActive(false, false);
    return;
  }
  ChangeButtonActive(true, true);
  if (GData::isTestPlay()) return;  // the player's first items come with the player's progress
  const ItemButton* item = ItemOf(btn.btnType);
  bool* opened = item ? &(GData::userData().*item->openFlag) : nullptr;
  if (!opened || *opened) return;  // given once: the flag is saved with the record
  *opened = true;
  GData::GetItemCnt(static_cast<int>(btn.btnType), kItemUnlockGift);
  ItemUnlockNotice::Announce(static_cast<int>(btn.btnType));
}

void ButtonHandler::RefreshItemButton(BtnType a_eType) {
  const ItemButton* item = ItemOf(a_eType);
  qe::GameObject* object = item ? MyPlaySceneManager::GetObj(item->buttonName) : nullptr;
  if (auto* button = object ? object->getComponent<ButtonHandler>() : nullptr)
    button->ChangeItemCnt(a_eType, true, false, 0);
}

void ButtonHandler::UseItem(BtnType a_eType) {
  StageTileHandler* stage = stageHandle.get();
  const ItemButton* item = ItemOf(a_eType);
  if (!stage || !item) return;
  // In a test play the items are free (a negative stock): the designer tries the stage with
  // every item, and the player's stock stays as it was.
  const int count = GData::isTestPlay() ? -1 : button_parts::StoredItemCnt(a_eType);
  bool used = false;
  if (a_eType == BtnType::ITM_UNDO) used = stage->UndoOneTile(isUseItemOk, false, count);
  if (a_eType == BtnType::ITM_HINT) used = stage->HintOneMatch(isUseItemOk, count);
  if (a_eType == BtnType::ITM_SHUFFLE) used = stage->ShuffleStage(isUseItemOk, count);
  if (used && GData::isTestPlay()) return;
  if (used) {
    ItemManager::OnAddItems(0, a_eType == BtnType::ITM_UNDO ? -1 : 0, a_eType == BtnType::ITM_HINT ? -1 : 0,
                            a_eType == BtnType::ITM_SHUFFLE ? -1 : 0, false);
    ChangeItemCnt(a_eType, true, false, 0);
    return;
  }
  if (count != 0) return;
  // None left: the little shop offers one.
  qe::GameObject* holder = MyPlaySceneManager::GetObj("NoticePanel");
  auto* notice = holder ? holder->getComponent<NoticePanel>() : nullptr;
  if (!notice) return;
  PanelHandler::SetActivePanel(holder, true, &notice->frontPanel, "LittleShopFunc");
  notice->ShowNoticePanel("LittleShopFunc");
  notice->SetTitleText(item->titleKey, true);
  if (qe::GameObject* view = notice->GetNoticePanel("LittleShopFunc"))
    if (auto* shop = view->getComponentInChildren<LittleShop>(true)) shop->LoadItemType(a_eType);
}
