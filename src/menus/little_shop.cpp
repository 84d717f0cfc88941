/*
 * Sells one item at a time for coins. LoadItemType sets which item is on offer and shows its
 * picture, and the buy click reads that same itemType, so the offer has to be loaded before a
 * purchase can go through. OnClickBuy then either books the item and closes the notice panel
 * around the shop, or replaces the shop with the empty-coins notice.
 */
#include "menus/little_shop.h"

#include <string>

#include "board/g_data.h"
#include "framework/resources/c_res_manager.h"
#include "menus/button_handler.h"
#include "menus/notice_panel.h"
#include "menus/panel_handler.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "play/item_manager.h"

void LittleShop::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  FindParts();
  // The buy button sits in the view, named "BuyBtn" (its click zone takes the tap).
  qe::GameObject* buy = gameObject()->findDescendant("BuyBtn");
  qe::Button* button = buy ? buy->getComponentInChildren<qe::Button>(true) : nullptr;
  if (!button) return;
  qe::Handle<LittleShop> self(this);
  button->onClick.addListener([self] {
    if (LittleShop* live = self.get()) live->OnClickBuy();
  });
}

void LittleShop::FindParts() {
  itemImgObj = gameObject()->findDescendant("ItemImage");
  // The picture is looked up below "ItemImage" first; the whole view is searched only when that
  // object does not exist.
  qe::GameObject* fg = itemImgObj ? itemImgObj->findDescendant("ItemFg") : gameObject()->findDescendant("ItemFg");
  itemImg = fg ? fg->getComponent<qe::Image>() : nullptr;
}

void LittleShop::LoadItemType(BtnType a_eType) {
  itemType = a_eType;
  // An offer can arrive before Awake has found the picture, so the parts are looked up here on
  // demand.
  if (!itemImg) FindParts();
  const char* key = a_eType == BtnType::ITM_UNDO      ? "G_Button_RePlay"
                    : a_eType == BtnType::ITM_HINT    ? "G_Button_Hint"
                    : a_eType == BtnType::ITM_SHUFFLE ? "G_Button_Shuffle"
                                                      : nullptr;
  // A type without a picture here keeps the one shown before.
  if (!key) return;
  if (qe::Image* image = itemImg.get()) image->sprite = CResManager::Instance()->GetSprite(key);
}

void LittleShop::OnClickBuy() {
  if (!IsItemType(itemType)) return;  // nothing offered yet
  if (GData::IsEnoughGold(kItemPrice)) {
    // Item and payment go in one call: a count of 1 and a coin change of -100.
    ItemManager::OnAddItem(static_cast<int>(itemType), 1, -kItemPrice);
    // The player bought it to use it: the button shows it at once and the shop makes way.
    ButtonHandler::RefreshItemButton(itemType);
    if (auto* notice = gameObject()->getComponentInParent<NoticePanel>())
      PanelHandler::SetActivePanel(notice->gameObject(), false);
    return;
  }
  PanelHandler::PopOpendPanel();
  PanelHandler::ShowEmptyPanel("TAB_NOTICE", "DESC_GOLD_EMPTY");
}
