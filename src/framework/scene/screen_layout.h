#pragma once
// Where the UI and the object roots of every scene go on this screen: the size and scale of the
// UI canvas and how far the safe area moves each edge's containers inwards. The scene controller
// computes it once, when the start-up scene has laid out its canvas.
#include "platform/core/game_object.h"
#include "platform/core/math.h"

struct ScreenLayout {
  qe::Vec2 canvasSize{0, 0};                  // the UI canvas in canvas units; 0 until computed
  qe::Vec3 canvasScale{0.01f, 0.01f, 0.01f};  // world units per canvas unit
  // The safe-area insets in canvas units, as offsets of the edge containers: the left and bottom
  // ones are positive or 0, the right and top ones negative or 0. The object roots move by the
  // same amounts as the UI containers.
  float leftOffset = 0, rightOffset = 0, topOffset = 0, bottomOffset = 0;

  bool operator==(const ScreenLayout&) const = default;
};

// The layout of a canvas of that size and scale over a screen of a_stScreenSize pixels whose
// safe area is a_stSafeArea (pixels, origin bottom-left).
ScreenLayout ComputeScreenLayout(qe::Vec2 a_stCanvasSize, qe::Vec3 a_stCanvasScale, qe::Vec2 a_stScreenSize,
                                 const qe::Rect& a_stSafeArea);
