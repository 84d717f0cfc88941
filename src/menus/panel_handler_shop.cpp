// The shop part of PanelHandler: the store and coin pages of a shop panel.
#include <string>

#include "menus/panel_handler.h"
#include "menus/shop_row.h"
#include "play/item_manager.h"

bool PanelHandler::IsShopPanel() const { return kind == PanelKind::kShop; }

void PanelHandler::Load() {
  if (!IsShopPanel()) return;
  ItemManager::tempPanelHandler() = gameObject();
  // A default tab other than store or coin leaves the pages as they are.
  LoadShopPanel(titleTab.defaultTab);
}

void PanelHandler::LoadShopPanel(BtnType a_eType) {
  std::string_view pageName;
  if (a_eType == BtnType::TAB_STORE) pageName = "StoreContent";
  if (a_eType == BtnType::TAB_COIN) pageName = "CoinContent";
  if (pageName.empty()) return;
  qe::GameObject* viewport = gameObject()->findPath("ScrollView/Viewport");
  if (!viewport) return;
  for (const auto& page : viewport->childHandles()) {
    if (!page) continue;
    const bool shown = page->name() == pageName;
    page->setActive(shown);
    if (!shown) continue;
    // Sets each row both ways, so a row hidden earlier comes back if it does not count as bought.
    for (const auto& row : page->childHandles())
      if (row) row->setActive(!ShopRow::IsBought(row.get()));
  }
  ShowAllOwnedNote();
}

void PanelHandler::HideBoughtRows() {
  qe::GameObject* viewport = gameObject()->findPath("ScrollView/Viewport");
  if (!viewport) return;
  for (const auto& page : viewport->childHandles()) {
    if (!page) continue;
    // Hides rows but shows none, and leaves the choice of page alone, so it can run while the
    // player is looking at the shop. Hidden pages are covered too.
    for (const auto& row : page->childHandles())
      if (row && ShopRow::IsBought(row.get())) row->setActive(false);
  }
  ShowAllOwnedNote();
}

void PanelHandler::ShowAllOwnedNote() {
  qe::GameObject* note = gameObject()->findPath("ScrollView/AllOwnedTxt");
  qe::GameObject* coins = gameObject()->findPath("ScrollView/Viewport/CoinContent");
  if (!note) return;
  bool anyOffer = false;
  if (coins)
    for (const auto& row : coins->childHandles()) anyOffer = anyOffer || (row && row->activeSelf());
  // Reads the rows' own switches, so it must run after they are updated. With two coin rows, one
  // still active keeps the note hidden; with both off, or no rows at all, it shows while the coin
  // page is on.
  note->setActive(coins && coins->activeSelf() && !anyOffer);
}
