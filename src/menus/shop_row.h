#pragma once
// A row of a shop page that sells offers for real money, written in the scene data as its
// "offers": the row hides once the player owns any of them, and its price button buys the
// first. The code asks a row its offers, never its name, so a row renamed in the scene generator
// keeps its behaviour. A row without a ShopRow sells no such offer and always shows.
#include <string_view>
#include <vector>

#include "framework/core/c_component.h"
#include "menus/shop_purchase.h"

class ShopRow : public CComponent {
 public:
  std::string_view typeName() const override { return "ShopRow"; }

  // Required: a row with none, or a word no offer has, fails the scene load.
  std::vector<ShopOffer> offers;

  void readFields(const qe::FieldReader& a_oFields) override;

  // The offers of a row object; none for an object without a ShopRow.
  static const std::vector<ShopOffer>& OffersOf(const qe::GameObject* a_oRow);
  // A row the player has bought away: one that sells an offer the record owns.
  static bool IsBought(const qe::GameObject* a_oRow);
};
