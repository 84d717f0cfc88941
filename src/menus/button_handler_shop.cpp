// The shops and the skins: an item bought for coins, an offer for real money, the panels' tabs,
// a skin picked, and the skin a chapter's end unlocked.
#include <algorithm>
#include <charconv>
#include <string>

#include "board/g_data.h"
#include "menus/button_actions.h"
#include "menus/button_handler.h"
#include "menus/button_handler_parts.h"
#include "menus/panel_handler.h"
#include "menus/shop_purchase.h"
#include "menus/skin_ui_handler.h"
#include "platform/ui/graphic.h"
#include "play/item_manager.h"
#include "play/result_handler.h"

namespace {

// Works out which panel the tab belongs to, then hands that panel the button's own type. With no
// panel found, or no PanelHandler on it, the press does nothing.
void OnTabBtn(ButtonHandler& a_oBtn) {
  // A tab the scene gave no panel switches the panel it sits in.
  qe::GameObject* holder = a_oBtn.panelSet.clickHandlerObj ? a_oBtn.panelSet.clickHandlerObj.get()
                                                           : button_parts::NearestPanelHandler(a_oBtn.gameObject());
  if (auto* panel = holder ? holder->getComponent<PanelHandler>() : nullptr) panel->OnClickTab(a_oBtn.btn.btnType);
}

// In the play scene the skin is applied before the panel closes; anywhere else the button only
// closes its panel.
void OnSkinUnlockBtn(ButtonHandler& a_oBtn) {
  if (button_parts::InPlayScene()) ButtonHandler::ApplyUnlockedSkin();
  a_oBtn.ClosePanel();
}

// Each row pairs a button type with the function run for it. The four tabs share OnTabBtn, which
// tells them apart by the button's btnType.
constexpr ButtonAction kRows[] = {
    {BtnType::BTN_BUY_ITM, [](ButtonHandler& a_oBtn) { a_oBtn.OnBuyItemBtn(); }},
    {BtnType::BTN_BUY_PRODUCT,
     [](ButtonHandler& a_oBtn) {
       ShopPurchase::Buy(ShopPurchase::OfferOf(a_oBtn.gameObject()),
                         button_parts::NearestPanelHandler(a_oBtn.gameObject()));
     }},
    {BtnType::TAB_SKIN, OnTabBtn},
    {BtnType::TAB_TILE, OnTabBtn},
    {BtnType::TAB_STORE, OnTabBtn},
    {BtnType::TAB_COIN, OnTabBtn},
    {BtnType::BTN_SKIN_UI,
     [](ButtonHandler& a_oBtn) {
       SkinUiHandler::SelectSkinUi(a_oBtn.panelSet.clickHandlerObj.get(), a_oBtn.gameObject());
     }},
    {BtnType::BTN_SKIN_UNLOCK, OnSkinUnlockBtn},
};

}  // namespace

// The span points at a table with static storage, so it stays valid after the call.
std::span<const ButtonAction> button_actions::Shop() { return kRows; }

void ButtonHandler::OnBuyItemBtn() {
  int price = 0;
  // Free goods skip the label, so price stays 0 and no coins are taken.
  if (!btn.isGoodsFree) {
    // The price is the number written on the button.
    qe::GameObject* label = gameObject()->findDescendant("Text");
    auto* text = label ? label->getComponent<qe::Text>() : nullptr;
    if (text) {
      std::string digits;
      // Only the digits are kept: "1,200" gives 1200.
      for (char c : text->text)
        if (c >= '0' && c <= '9') digits += c;
      // With no digits, or a number too large for int, from_chars leaves price at 0, and the check
      // below then refuses the purchase.
      std::from_chars(digits.data(), digits.data() + digits.size(), price);
    }
  }
  const bool priced = btn.isGoodsFree || price > 0;
  // The three refusals share one answer, and nothing is paid or granted.
  if (!priced || !IsItemType(btn.goodsType) || !GData::IsEnoughGold(price)) {
    button_parts::ShowEmptyCoins();
    return;
  }
  // A negative count is raised to 0, so a purchase can't take items away.
  const int count = std::max(0, btn.goodsCnt);
  // The price goes in negated because it is a change to the coins; only the count matching
  // goodsType is passed on.
  ItemManager::OnAddItems(-price, btn.goodsType == BtnType::ITM_UNDO ? count : 0,
                          btn.goodsType == BtnType::ITM_HINT ? count : 0,
                          btn.goodsType == BtnType::ITM_SHUFFLE ? count : 0, false);
}

void ButtonHandler::ApplyUnlockedSkin() {
  UserData& user = GData::userData();
  const int idx = ResultHandler::skinIdx();
  // A tile set is remembered by name, a background by index.
  if (ResultHandler::unlockType() == UnlockType::UNL_TILE_UI) {
    const auto& pictures = GData::tileUis();
    // An index outside the list, or an empty picture, leaves the player's tile set as it was.
    if (idx >= 0 && idx < static_cast<int>(pictures.size()) && pictures[static_cast<size_t>(idx)])
      user.current_tileSetName = SkinUiHandler::LastNamePart(pictures[static_cast<size_t>(idx)]->name);
  } else if (ResultHandler::unlockType() == UnlockType::UNL_BG_UI) {
    user.current_bgIdx = idx;
  }
}
