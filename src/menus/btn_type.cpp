/*
 * Turns button types written in scene fields into BtnType values and back, and fills a button's
 * two settings structs from those fields. One table serves every lookup, whether by name or by
 * number, so a type counts as known just when it has a row there. Settings load in two steps: the
 * Read methods take flags, types and counts, and Resolve takes the references to other objects.
 */
#include "menus/btn_type.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "platform/scene/field_reader.h"

namespace {

using Entry = std::pair<std::string_view, BtnType>;
// An enum value without a row here cannot be read from a scene, not even by its number, and has no
// name to print, so a new BtnType needs its row too.
constexpr std::array kNames = {
    Entry{"DEFAULT", BtnType::DEFAULT},
    Entry{"ITM_UNDO", BtnType::ITM_UNDO},
    Entry{"ITM_HINT", BtnType::ITM_HINT},
    Entry{"ITM_SHUFFLE", BtnType::ITM_SHUFFLE},
    Entry{"ITM_COIN", BtnType::ITM_COIN},
    Entry{"BTN_PAUSE", BtnType::BTN_PAUSE},
    Entry{"BTN_CLOSE", BtnType::BTN_CLOSE},
    Entry{"BTN_SETUP", BtnType::BTN_SETUP},
    Entry{"BTN_CONTINUE", BtnType::BTN_CONTINUE},
    Entry{"BTN_RESTART", BtnType::BTN_RESTART},
    Entry{"BTN_SKIN", BtnType::BTN_SKIN},
    Entry{"BTN_MAIN", BtnType::BTN_MAIN},
    Entry{"BTN_BGM", BtnType::BTN_BGM},
    Entry{"BTN_FX", BtnType::BTN_FX},
    Entry{"BTN_VIB", BtnType::BTN_VIB},
    Entry{"BTN_SUPPORT", BtnType::BTN_SUPPORT},
    Entry{"BTN_LANGUAGE", BtnType::BTN_LANGUAGE},
    Entry{"BTN_LIKE", BtnType::BTN_LIKE},
    Entry{"BTN_TUTORIAL", BtnType::BTN_TUTORIAL},
    Entry{"BTN_TUTORIAL_PREV", BtnType::BTN_TUTORIAL_PREV},
    Entry{"BTN_TUTORIAL_NEXT", BtnType::BTN_TUTORIAL_NEXT},
    Entry{"BTN_GIFT_TITLE", BtnType::BTN_GIFT_TITLE},
    Entry{"BTN_STORE", BtnType::BTN_STORE},
    Entry{"BTN_BUY_ITM", BtnType::BTN_BUY_ITM},
    Entry{"BTN_SKIN_UI", BtnType::BTN_SKIN_UI},
    Entry{"BTN_GO_TITLE", BtnType::BTN_GO_TITLE},
    Entry{"BTN_GO_LIST", BtnType::BTN_GO_LIST},
    Entry{"BTN_LIST", BtnType::BTN_LIST},
    Entry{"BTN_CHAPTER_LIST", BtnType::BTN_CHAPTER_LIST},
    Entry{"BTN_LEVEL_LIST", BtnType::BTN_LEVEL_LIST},
    Entry{"BTN_NEXT", BtnType::BTN_NEXT},
    Entry{"BTN_TEMP_DELETE1", BtnType::BTN_TEMP_DELETE1},
    Entry{"BTN_GET_REWARD", BtnType::BTN_GET_REWARD},
    Entry{"BTN_GET_REWARD_AD", BtnType::BTN_GET_REWARD_AD},
    Entry{"BTN_VGIFTBOX", BtnType::BTN_VGIFTBOX},
    Entry{"BTN_RE_CONTINUE_ADS", BtnType::BTN_RE_CONTINUE_ADS},
    Entry{"BTN_RE_CONTINUE_COIN", BtnType::BTN_RE_CONTINUE_COIN},
    Entry{"BTN_SKIN_UNLOCK", BtnType::BTN_SKIN_UNLOCK},
    Entry{"BTN_EXIT", BtnType::BTN_EXIT},
    Entry{"BTN_TEST", BtnType::BTN_TEST},
    Entry{"BTN_SAVE", BtnType::BTN_SAVE},
    Entry{"BTN_TITLE_START", BtnType::BTN_TITLE_START},
    Entry{"BTN_GET_REWARD_SHOW_AD", BtnType::BTN_GET_REWARD_SHOW_AD},
    Entry{"BTN_FOR_TEST", BtnType::BTN_FOR_TEST},
    Entry{"BTN_RATE_OK", BtnType::BTN_RATE_OK},
    Entry{"BTN_ADS_OK", BtnType::BTN_ADS_OK},
    Entry{"BTN_SKIP_FOR_TEST", BtnType::BTN_SKIP_FOR_TEST},
    Entry{"BTN_MORE_GAMES", BtnType::BTN_MORE_GAMES},
    Entry{"BTN_BUY_PRODUCT", BtnType::BTN_BUY_PRODUCT},
    Entry{"TAB_SKIN", BtnType::TAB_SKIN},
    Entry{"TAB_TILE", BtnType::TAB_TILE},
    Entry{"TAB_STORE", BtnType::TAB_STORE},
    Entry{"TAB_COIN", BtnType::TAB_COIN},
    Entry{"LAN_KO", BtnType::LAN_KO},
    Entry{"LAN_EN", BtnType::LAN_EN},
};

}  // namespace

std::optional<BtnType> BtnTypeFromText(std::string_view a_oText) {
  for (const auto& [name, type] : kNames)
    if (name == a_oText) return type;
  // Text that matches no name is tried as a decimal number: "10038" gives BTN_TITLE_START and "-1"
  // gives DEFAULT.
  int value = 0;
  const char* end = a_oText.data() + a_oText.size();
  auto [ptr, ec] = std::from_chars(a_oText.data(), end, value);
  // The number must fill the whole text, so "10038x" stops short of the end and is refused, as is
  // a value too large for int.
  if (a_oText.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  // The number must belong to a listed type: 10019 parses but falls in the gap between 10018 and
  // 10021, so it yields nothing rather than an unnamed enum value.
  for (const auto& [name, type] : kNames)
    if (static_cast<int>(type) == value) return type;
  return std::nullopt;
}

std::string_view BtnTypeName(BtnType a_eType) {
  for (const auto& [name, type] : kNames)
    if (type == a_eType) return name;
  return {};
}

BtnType ReadBtnType(const qe::FieldReader& a_oFields, std::string_view a_oKey, BtnType a_eFallback) {
  auto text = a_oFields.getString(a_oKey);
  // An absent field is normal and stays silent; only text that names no type reaches the error
  // below, and both end with the fallback.
  if (!text) return a_eFallback;
  if (auto type = BtnTypeFromText(*text)) return *type;
  a_oFields.error(std::string(a_oKey) + ": \"" + *text + "\" is no button type");
  return a_eFallback;
}

void BtnInfo::Read(const qe::FieldReader& a_oFields) {
  a_oFields.read("isUseOffImg", isUseOffImg);
  // The current value is its own fallback, so a missing or unknown type leaves the member as it
  // was, DEFAULT in a fresh struct.
  btnType = ReadBtnType(a_oFields, "btnType", btnType);
  a_oFields.read("isGoodsFree", isGoodsFree);
  goodsType = ReadBtnType(a_oFields, "goodsType", goodsType);
  a_oFields.read("goodsCnt", goodsCnt);
}

void PanelSetting::Read(const qe::FieldReader& a_oFields) {
  a_oFields.read("isCloseThis", isCloseThis);
  a_oFields.read("isCloseParrent", isCloseParrent);
}

void PanelSetting::Resolve(const qe::FieldReader& a_oFields) {
  // With has checked first, an absent field leaves the handle as it was.
  if (a_oFields.has("panelObj")) panelObj = a_oFields.getObject("panelObj");
  if (a_oFields.has("clickHandlerObj")) clickHandlerObj = a_oFields.getObject("clickHandlerObj");
}
