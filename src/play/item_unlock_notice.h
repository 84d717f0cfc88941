#pragma once
// An item's moment when it unlocks: the first time its button opens, a glow rings the button, a
// short note over the bar names the item and says what it does, and the unlock sound plays. The
// button's set-up announces it (the record's open flag makes it once per item, across runs);
// notes of items that open together follow one another, once the board is in view.
#include <array>
#include <string_view>

#include "framework/core/c_component.h"
#include "framework/core/static_state.h"

class ItemUnlockNotice : public CComponent {
 public:
  std::string_view typeName() const override { return "ItemUnlockNotice"; }

  // Undo, hint, shuffle: their buttons and the texts of their notes.
  static constexpr std::array<std::string_view, 3> kButtons = {"UndoBtn", "HintBtn", "ShuffleBtn"};
  static constexpr std::array<std::string_view, 3> kTextKeys = {"DESC_UNLOCK_UNDO", "DESC_UNLOCK_HINT",
                                                                "DESC_UNLOCK_SHUFFLE"};
  // Long enough to read a short line twice.
  static constexpr float kHoldSeconds = 2.2f;
  static constexpr float kPopSeconds = 0.2f;
  static constexpr float kGlowPulseSeconds = 0.4f;

  struct State {
    std::array<int, 3> pending{};  // item types in the order they opened
    int pendingCnt = 0;
    int shownCnt = 0;  // notes shown in this run, for tests and logs
    bool operator==(const State&) const = default;
  };

  // The item (0 undo, 1 hint, 2 shuffle) has just been opened for the first time.
  static void Announce(int a_nItemType);
  static const State& Queue() { return Shared(); }

  void Awake() override;
  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;

  // The item whose note is up, -1 when none is.
  int ShowingItem() const { return m_nShowing; }

 private:
  static State& Shared() { return CStaticState<State>::Get(); }
  void ShowNext();
  void Finish();
  int m_nShowing = -1;
};
