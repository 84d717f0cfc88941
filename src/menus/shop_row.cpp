/*
 * Turns the offer words of a row's scene data into ShopOffer values and answers later questions
 * from that list. An unknown word is reported through the field reader, while the known ones
 * around it are still kept. IsBought reads the list through OffersOf, so both treat a null object
 * alike.
 */
#include "menus/shop_row.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/scene/field_reader.h"

namespace {

constexpr std::array<std::pair<std::string_view, ShopOffer>, 2> kOfferWords{{
    {"starter", ShopOffer::STARTER},
    {"ads_free", ShopOffer::ADS_FREE},
}};

std::optional<ShopOffer> OfferNamed(std::string_view a_oWord) {
  for (const auto& [word, offer] : kOfferWords)
    if (word == a_oWord) return offer;
  return std::nullopt;
}

}  // namespace

void ShopRow::readFields(const qe::FieldReader& a_oFields) {
  const auto words = a_oFields.getStrings("offers");
  if (!words || words->empty()) {
    a_oFields.error("offers: a shop row names the offers it sells (\"starter\", \"ads_free\")");
    return;
  }
  // Reading again replaces the list instead of adding to it.
  offers.clear();
  for (const std::string& word : *words) {
    if (auto offer = OfferNamed(word))
      offers.push_back(*offer);
    else
      a_oFields.error("offers: no shop offer \"" + word + "\"");
  }
}

const std::vector<ShopOffer>& ShopRow::OffersOf(const qe::GameObject* a_oRow) {
  // Static, because a reference to it is returned and must outlive the call.
  static const std::vector<ShopOffer> kNone;
  const auto* row = a_oRow ? a_oRow->getComponent<ShopRow>() : nullptr;
  return row ? row->offers : kNone;
}

bool ShopRow::IsBought(const qe::GameObject* a_oRow) {
  const auto& offers = OffersOf(a_oRow);
  // False for an empty list, so a row without offers is not hidden as bought.
  return std::any_of(offers.begin(), offers.end(), ShopPurchase::IsOwned);
}
