#pragma once
// When the three items (undo, hint, shuffle) open, in one place for the game's item buttons and
// the solver's simulated players, so the two cannot drift apart.

namespace item_rules {

// Each of an item's first stock when its button opens for the first time.
inline constexpr int kUnlockGift = 3;

// The stage, counted over every chapter (level + (chapter - 1) * levels per chapter), from which
// item a_nItem is open: 0 undo from stage 3, 1 hint from 5, 2 shuffle from 7.
constexpr int UnlockStage(int a_nItem) { return 2 * a_nItem + 3; }

}  // namespace item_rules
