// The shop part of PanelHandler: the store and coin pages of a shop panel.
#include <string>

#include "board/g_data.h"
#include "menus/panel_handler.h"
#include "play/item_manager.h"

namespace {

bool Contains(std::string_view a_oText, std::string_view a_oPart) {
  return a_oText.find(a_oPart) != std::string_view::npos;
}

// A row the player has bought away: the ad-free offer once ads are off, the starter pack once
// taken.
bool IsRowBought(std::string_view a_oRowName, const UserData& a_oUser) {
  return (a_oUser.isBuyAdsFree && Contains(a_oRowName, "Ads")) ||
         (a_oUser.isBuyStarter && Contains(a_oRowName, "Starter"));
}

}  // namespace

bool PanelHandler::IsShopPanel() const { return kind == PanelKind::kShop; }

void PanelHandler::Load() {
  if (!IsShopPanel()) return;
  ItemManager::tempPanelHandler() = gameObject();
  LoadShopPanel(titleTab.defaultTab);
}

void PanelHandler::LoadShopPanel(BtnType a_eType) {
  std::string_view pageName;
  if (a_eType == BtnType::TAB_STORE) pageName = "StoreContent";
  if (a_eType == BtnType::TAB_COIN) pageName = "CoinContent";
  if (pageName.empty()) return;
  qe::GameObject* viewport = gameObject()->findPath("ScrollView/Viewport");
  if (!viewport) return;
  const UserData& user = GData::userData();
  for (const auto& page : viewport->childHandles()) {
    if (!page) continue;
    const bool shown = page->name() == pageName;
    page->setActive(shown);
    if (!shown) continue;
    for (const auto& row : page->childHandles())
      if (row) row->setActive(!IsRowBought(row->name(), user));
  }
  ShowAllOwnedNote();
}

void PanelHandler::HideBoughtRows() {
  qe::GameObject* viewport = gameObject()->findPath("ScrollView/Viewport");
  if (!viewport) return;
  const UserData& user = GData::userData();
  for (const auto& page : viewport->childHandles()) {
    if (!page) continue;
    for (const auto& row : page->childHandles())
      if (row && IsRowBought(row->name(), user)) row->setActive(false);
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
  note->setActive(coins && coins->activeSelf() && !anyOffer);
}
