#pragma once
// The shuffle's motion over the board: every tile that is drawn turns (TileFlip) in a quick wave
// from the left column to the right, and shows its new picture when edge-on. The pictures
// themselves have changed before: the motion only shows it.
#include <utility>
#include <vector>

#include "board/tile_records.h"
#include "platform/res/sprite.h"

namespace board_fx {

// Seconds between the start of one column's turn and the next one's: eight columns take under
// a tenth of a second more than one turn, so the board reads as one move with a direction.
inline constexpr float kShuffleWaveStep = 0.008f;

// What each listed tile (depth, cell) shows now: its picture, or the picture its face still shows
// while it turns (a second shuffle during the first).
std::vector<qe::SpritePtr> ShownPictures(const std::vector<TileLayer>& a_oLayers,
                                         const std::vector<std::pair<int, int>>& a_oCells);
// Turns the listed tiles; `shown` (from ShownPictures, before the pictures moved) is what their
// faces show until edge-on. Tiles hidden under others are not turned.
void PlayShuffle(const std::vector<TileLayer>& a_oLayers, const std::vector<std::pair<int, int>>& a_oCells,
                 const std::vector<qe::SpritePtr>& a_oShown);

}  // namespace board_fx
