#pragma once
// When the three items (undo, hint, shuffle) open, in one place for the game's item buttons and
// the solver's simulated players, so the two cannot drift apart.

namespace item_rules {

// Each of an item's first stock when its button opens for the first time.
inline constexpr int kUnlockGift = 3;

// The stage, counted over every chapter (level + (chapter - 1) * levels per chapter), from which
// each item is open: undo (0) from stage 3, hint (1) from 5, shuffle (2) from 7.
inline constexpr int kUnlockStages[] = {3, 5, 7};
constexpr int UnlockStage(int a_nItem) { return kUnlockStages[a_nItem]; }

}  // namespace item_rules
