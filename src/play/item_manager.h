#pragma once
// The one place through which the game changes the player's coins and items. A change is
// staged as pending amounts, then credited (positive amounts) and debited (negative ones); each
// credit and debit sends its event.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/static_state.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

class ItemManager {
 public:
  // Pending amounts by item name ("coin", "undo", "hint", "shuffle"), in that order.
  using Items = std::vector<std::pair<std::string, int>>;
  struct State {
    std::optional<Items> items;
    qe::Handle<qe::GameObject> tempPanelHandler;  // the shop panel that is open, if any
    bool operator==(const State&) const = default;
  };
  static std::optional<Items>& items() { return Shared().items; }
  static qe::Handle<qe::GameObject>& tempPanelHandler() { return Shared().tempPanelHandler; }

  // Replaces the pending set by the four amounts (zeros included).
  static void SetAddItems(int coin, int undo, int hint, int shuffle);
  // Credits the positive pending amounts (each doubled when asked), one "c_item_get" each.
  static void AddItems(bool isDouble);
  // Debits the negative pending amounts, one "c_item_use" each. Stocks are not limited here.
  static void UseItems();
  // Drops the pending set and the chapter-reward mark.
  static void ClearAddItems();
  // The change at once: stage, credit, debit, clear. Four zeros change nothing and leave a
  // pending set alone.
  static void OnAddItems(int coin, int undo, int hint, int shuffle, bool isDouble);
  // itemCnt of the item (undo, hint or shuffle) and coin coins at once; other types do nothing.
  static void OnAddItem(int itemType, int itemCnt, int coin);

 private:
  static State& Shared() { return CStaticState<State>::Get(); }
};
