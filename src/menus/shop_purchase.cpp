/*
 * Sells the shop's offers. OfferOf finds what a pressed button sells, Buy hands the store a
 * product with its card texts, and the result returns through OnAnswer, which grants a paid offer
 * and tells the player how it went. Ownership is kept as flags in the user data; Buy and Grant
 * both check them, so an offer already owned is not paid out again.
 */
#include "menus/shop_purchase.h"

#include <string>

#include "board/g_data.h"
#include "framework/tables/string_table.h"
#include "menus/panel_handler.h"
#include "menus/shop_row.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "play/item_manager.h"
#include "services/store/c_store_manager.h"

namespace {

constexpr std::string_view kNoticeTitle = "TAB_NOTICE";

std::string Text(std::string_view a_oKey) { return CStringTable::Instance()->GetString(a_oKey); }

// Every "{n}" of a text from the tables replaced by the n-th value; by hand, so that no text
// can make a formatter throw.
std::string WithValues(std::string a_oText, std::initializer_list<int> a_oValues) {
  int n = 0;
  for (int value : a_oValues) {
    const std::string mark = "{" + std::to_string(n++) + "}";
    const std::string number = std::to_string(value);
    // The search resumes behind the number just written, so inserted text is not scanned again for
    // the same mark. With the values 500 and 3, "{0} coins, {1} items" becomes "500 coins, 3
    // items".
    for (size_t at = a_oText.find(mark); at != std::string::npos; at = a_oText.find(mark, at + number.size()))
      a_oText.replace(at, mark.size(), number);
  }
  return a_oText;
}

STStoreProduct ProductOf(ShopOffer a_eOffer) {
  STStoreProduct product;
  // Any offer other than STARTER becomes the ad removal here, so DEFAULT has to be turned away
  // beforehand, as Buy does.
  if (a_eOffer == ShopOffer::STARTER) {
    product.m_oProductID = "starter_pack";
    product.m_stCard = {
        Text("TXT_STARTER"),
        WithValues(Text("DESC_STARTER_GOODS"), {ShopPurchase::kStarterCoins, ShopPurchase::kStarterItemCnt}),
        Text("TXT_PRICE_STARTER"), "Images/UI/G_GiftBox"};
  } else {
    product.m_oProductID = "remove_ads";
    product.m_stCard = {Text("TXT_NO_ADS"), Text("DESC_NO_ADS"), Text("TXT_PRICE_NO_ADS"), "Images/UI/G_IconNoAds"};
  }
  return product;
}

void OnAnswer(ShopOffer a_eOffer, const qe::Handle<qe::GameObject>& a_oShop, EPurchaseResult a_eResult) {
  switch (a_eResult) {
    case EPurchaseResult::PURCHASED:
      // Granted first, so the rows are checked after the purchase is recorded. The goods do not
      // depend on the shop still existing; only the refresh of its rows does.
      ShopPurchase::Grant(a_eOffer);
      if (qe::GameObject* shop = a_oShop.get())
        if (auto* panel = shop->getComponent<PanelHandler>()) panel->HideBoughtRows();
      PanelHandler::ShowEmptyPanel(kNoticeTitle, "DESC_PURCHASE_DONE");
      break;
    case EPurchaseResult::DECLINED:
      PanelHandler::ShowEmptyPanel(kNoticeTitle, "DESC_PURCHASE_DECLINED");
      break;
    case EPurchaseResult::FAILED:
      PanelHandler::ShowEmptyPanel(kNoticeTitle, "DESC_PURCHASE_FAILED");
      break;
    default:
      break;  // the player's own cancel needs no word
  }
}

}  // namespace

ShopOffer ShopPurchase::OfferOf(const qe::GameObject* a_oButton) {
  // Climbs from the button and stops at the panel, so the nearest object with offers decides, and
  // its first offer counts. A null button, or no offer on the way up, gives DEFAULT.
  for (const qe::GameObject* o = a_oButton; o && !o->getComponent<PanelHandler>(); o = o->parent())
    if (const auto& offers = ShopRow::OffersOf(o); !offers.empty()) return offers.front();
  return ShopOffer::DEFAULT;
}

bool ShopPurchase::IsOwned(ShopOffer a_eOffer) {
  const UserData& user = GData::userData();
  if (a_eOffer == ShopOffer::STARTER) return user.isBuyStarter;
  if (a_eOffer == ShopOffer::ADS_FREE) return user.isBuyAdsFree;
  return false;
}

bool ShopPurchase::Buy(ShopOffer a_eOffer, qe::GameObject* a_oShopPanel) {
  if (a_eOffer == ShopOffer::DEFAULT || IsOwned(a_eOffer)) return false;
  // The callback keeps a handle rather than the raw pointer, because the shop may be destroyed
  // before the answer arrives.
  qe::Handle<qe::GameObject> shop(a_oShopPanel);
  return CStoreManager::Purchase(ProductOf(a_eOffer),
                                 [a_eOffer, shop](EPurchaseResult a_eResult) { OnAnswer(a_eOffer, shop, a_eResult); });
}

bool ShopPurchase::Grant(ShopOffer a_eOffer) {
  // False means nothing was granted or saved.
  if (a_eOffer == ShopOffer::DEFAULT || IsOwned(a_eOffer)) return false;
  UserData& user = GData::userData();
  if (a_eOffer == ShopOffer::STARTER) {
    // The flag is set before the goods are added, and the save below follows both.
    user.isBuyStarter = true;
    ItemManager::OnAddItems(kStarterCoins, kStarterItemCnt, kStarterItemCnt, kStarterItemCnt, false);
  } else {
    user.isBuyAdsFree = true;
  }
  // Paid for: saved now, not at the next save point, so no kill or crash can lose it.
  GData::SaveGameData();
  return true;
}
