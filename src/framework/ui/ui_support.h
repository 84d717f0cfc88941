#pragma once
// Small helpers shared by the popups, the page scroll view and the touch feedback.
#include "platform/core/math.h"

namespace ui_support {

// The root canvas's size in canvas units. Before the start-up scenes have measured it the scene
// controller reports (0, 0); the screen's own canvas size stands in, so a blocker made that early
// still covers the screen.
qe::Vec2 CanvasSize();

// A pointer movement in screen pixels (y down) as canvas units (y up), the space of anchored
// positions.
qe::Vec2 ScreenToCanvasDelta(qe::Vec2 a_stPixels);

// The application is quitting: components going away then leave everything as it is.
bool IsAppQuit();

}  // namespace ui_support
