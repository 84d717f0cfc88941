#pragma once
// Where two frames' pictures can differ: the frame before and the next are painted command by
// command, so a pixel that no differing command touches, in either frame, comes out the same.
// A drawer that keeps the last picture (SDL's software renderer on the window's surface) then
// paints and sends only that part.
#include "platform/core/game_object.h"
#include "platform/render/draw_list.h"

namespace qe {

// The bounds, in whole screen pixels, of every command that differs between the two lists at
// the same place (both its old and its new place), with a margin for the pixels a scaled or
// rotated copy rounds into. False when the whole screen has to be painted: another screen
// size, another number of commands, or a changed clear.
bool changedArea(const DrawList& before, const DrawList& after, Rect& area);

}  // namespace qe
