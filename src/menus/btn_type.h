#pragma once
// What a button of the game's own screens is: its type (items and goods in the low numbers,
// buttons from 10000, tabs from 20000, languages from 25000), what it sells or gives, and which
// panel it opens or closes.
#include <optional>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace qe {
class FieldReader;
}

enum class BtnType : int {
  DEFAULT = -1,
  ITM_UNDO = 0,
  ITM_HINT = 1,
  ITM_SHUFFLE = 2,
  ITM_COIN = 3,
  BTN_PAUSE = 10000,
  BTN_CLOSE = 10001,
  BTN_SETUP = 10002,
  BTN_CONTINUE = 10003,
  BTN_RESTART = 10004,
  BTN_SKIN = 10005,
  BTN_MAIN = 10006,
  BTN_BGM = 10007,
  BTN_FX = 10008,
  BTN_VIB = 10009,
  BTN_SUPPORT = 10010,
  BTN_LANGUAGE = 10011,
  BTN_LIKE = 10012,
  BTN_TUTORIAL = 10013,
  BTN_TUTORIAL_PREV = 10014,
  BTN_TUTORIAL_NEXT = 10015,
  BTN_GIFT_TITLE = 10016,
  BTN_STORE = 10017,
  BTN_BUY_ITM = 10018,
  BTN_SKIN_UI = 10021,
  BTN_GO_TITLE = 10022,
  BTN_GO_LIST = 10023,
  BTN_LIST = 10024,
  BTN_CHAPTER_LIST = 10025,
  BTN_LEVEL_LIST = 10026,
  BTN_NEXT = 10027,
  BTN_TEMP_DELETE1 = 10028,
  BTN_GET_REWARD = 10029,
  BTN_GET_REWARD_AD = 10030,
  BTN_VGIFTBOX = 10031,
  BTN_RE_CONTINUE_ADS = 10032,
  BTN_RE_CONTINUE_COIN = 10033,
  BTN_SKIN_UNLOCK = 10034,
  BTN_EXIT = 10035,
  BTN_TEST = 10036,
  BTN_SAVE = 10037,
  BTN_TITLE_START = 10038,
  BTN_GET_REWARD_SHOW_AD = 10040,
  BTN_FOR_TEST = 10041,
  BTN_RATE_OK = 10042,
  BTN_ADS_OK = 10043,
  BTN_SKIP_FOR_TEST = 10044,
  BTN_MORE_GAMES = 10045,
  // An offer of the shop for real money (the row it sits in says which), sold through the store.
  BTN_BUY_PRODUCT = 10046,
  TAB_SKIN = 20000,
  TAB_TILE = 20001,
  TAB_STORE = 20002,
  TAB_COIN = 20003,
  LAN_KO = 25000,
  LAN_EN = 25001,
};

// The type written by its name ("BTN_TITLE_START") or as its number ("10038"); nothing for text
// that is neither.
std::optional<BtnType> BtnTypeFromText(std::string_view a_oText);
// The name of a type, or empty for a value outside the list.
std::string_view BtnTypeName(BtnType a_eType);
// Undo, hint and shuffle: the three items of the play scene.
inline bool IsItemType(BtnType a_eType) {
  return a_eType == BtnType::ITM_UNDO || a_eType == BtnType::ITM_HINT || a_eType == BtnType::ITM_SHUFFLE;
}

// A field holding a button type: the type, the fallback when absent; a text that names no type
// is reported through the reader.
BtnType ReadBtnType(const qe::FieldReader& a_oFields, std::string_view a_oKey, BtnType a_eFallback);

// Per button, set in the scene.
struct BtnInfo {
  bool isUseOffImg = false;
  BtnType btnType = BtnType::DEFAULT;
  bool isGoodsFree = false;              // the goods are given without paying
  BtnType goodsType = BtnType::DEFAULT;  // which item the button sells or gives
  int goodsCnt = -1;                     // how many; list buttons keep their chapter here

  void Read(const qe::FieldReader& a_oFields);
};

// Per button, set in the scene: the panel it opens or closes.
struct PanelSetting {
  bool isCloseThis = false;
  bool isCloseParrent = false;  // close the topmost open panel before opening this one
  qe::Handle<qe::GameObject> panelObj;
  qe::Handle<qe::GameObject> clickHandlerObj;  // the panel that handles tab and skin clicks

  void Read(const qe::FieldReader& a_oFields);
  void Resolve(const qe::FieldReader& a_oFields);
};
