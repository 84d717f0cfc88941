#pragma once
// The rule of the bar under the board, in one place for the game (InventoryHandler) and for the
// solver's play state (PlayState), so the two can never disagree: a taken tile goes right after
// the last tile of its picture in the bar (else at the end), three equal tiles clear, and a bar
// with every slot taken and no triple loses the stage.
//
// Plain constexpr functions over counts: the solver runs them millions of times a second.

namespace bar_rule {

// Slots of the bar. The play scene's InventoryHandler.max_inven must be the same (its load checks).
inline constexpr int kSlots = 7;
// Equal tiles that clear.
inline constexpr int kTriple = 3;

// The slot a tile goes to in a bar of a_nSize tiles in slot order whose last tile of the same
// picture is at a_nLastEqual (-1: none): right after it, else at the end; -1 when the bar is full.
constexpr int InsertSlot(int a_nSize, int a_nLastEqual, int a_nSlots = kSlots) {
  if (a_nSize >= a_nSlots) return -1;
  return a_nLastEqual < 0 ? a_nSize : a_nLastEqual + 1;
}

// Whether a_nEquals tiles of one picture in the bar (the newest among them) clear.
constexpr bool Clears(int a_nEquals) { return a_nEquals >= kTriple; }

// Whether a bar of a_nSize tiles has no slot left.
constexpr bool IsFull(int a_nSize, int a_nSlots = kSlots) { return a_nSize >= a_nSlots; }

}  // namespace bar_rule
