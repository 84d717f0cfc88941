#pragma once
// The little shop of the play scene (the notice view "LittleShopFunc"): when an item runs out,
// one more of it for 100 coins.
#include "framework/core/c_component.h"
#include "menus/btn_type.h"
#include "platform/core/handle.h"

namespace qe {
class Image;
}

class LittleShop : public CComponent {
 public:
  std::string_view typeName() const override { return "LittleShop"; }

  // The price of one item.
  static constexpr int kItemPrice = 100;

  BtnType itemType = BtnType::DEFAULT;
  qe::Handle<qe::GameObject> itemImgObj;  // "ItemImage"
  qe::Handle<qe::Image> itemImg;          // "ItemFg"

  // Offers the item and shows its picture.
  void LoadItemType(BtnType a_eType);
  // One item for 100 coins, ready at once: the item's button shows the new count and the shop
  // closes, so the next tap on the button uses it. Without the coins the shop closes and the
  // empty-coins notice shows.
  void OnClickBuy();

  void Awake() override;

 private:
  void FindParts();
};
