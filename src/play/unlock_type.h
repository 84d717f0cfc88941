#pragma once
// What the last win unlocked for the skins screen to apply.
enum class UnlockType : int {
  DEFAULT = -1,
  UNL_BG_UI = 0,    // a background
  UNL_TILE_UI = 1,  // a tile set
};
