#pragma once
// The shop's two offers for real money, the rows of the coin page whose ShopRow sells them,
// bought through the store (CStoreManager; on the desktop its stand-in card, which charges
// nothing). A purchase that goes through gives its goods and sets its flag in the player
// record, which is saved at once: a game killed right after still has it, and the next start
// reads it back with the record (the rows stay hidden, the ads stay off). A declined or failed
// purchase changes nothing and says so on the scene's notice ("EmptyPanel"); a cancel says
// nothing. An offer the record owns is never sold again, and a second tap while the card is up
// starts nothing.
//
//   starter pack: kStarterCoins coins and kStarterItemCnt each of undo, hint and shuffle,
//                 isBuyStarter;
//   remove ads:   isBuyAdsFree (no interstitials; rewarded ads stay on offer).

namespace qe {
class GameObject;
}

enum class ShopOffer : int { DEFAULT = -1, STARTER = 0, ADS_FREE = 1 };

class ShopPurchase {
 public:
  // A modest pack: the coins of two and a half continues (200 each), and three of each item, as
  // many as each item gives when it first unlocks.
  static constexpr int kStarterCoins = 500;
  static constexpr int kStarterItemCnt = 3;

  // The offer of the row a button sits in (the first its ShopRow sells, looking up its ancestors
  // to its panel); DEFAULT when none.
  static ShopOffer OfferOf(const qe::GameObject* a_oButton);
  static bool IsOwned(ShopOffer a_eOffer);

  // The click of an offer's price button in a shop panel: the store's card for the offer.
  // False when nothing started: no offer, owned already, or a purchase under way.
  static bool Buy(ShopOffer a_eOffer, qe::GameObject* a_oShopPanel);
  // The goods and the flag of an offer the store sold, and the record saved. False (nothing
  // given) when the record owns the offer already.
  static bool Grant(ShopOffer a_eOffer);
};
