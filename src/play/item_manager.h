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

  static void SetAddItems(int coin, int undo, int hint, int shuffle);
  static void AddItems(bool isDouble);
  static void UseItems();
  static void ClearAddItems();
  static void OnAddItems(int coin, int undo, int hint, int shuffle, bool isDouble);
  static void OnAddItem(int itemType, int itemCnt, int coin);

 private:
  static State& Shared() { return CStaticState<State>::Get(); }
};
