/*
 * Scales the safe area's pixel insets to canvas units, axis by axis; the screen's width and height
 * must not be 0.
 */
#include "framework/scene/screen_layout.h"

ScreenLayout ComputeScreenLayout(qe::Vec2 a_stCanvasSize, qe::Vec3 a_stCanvasScale, qe::Vec2 a_stScreenSize,
                                 const qe::Rect& a_stSafeArea) {
  const float w = a_stScreenSize.x, h = a_stScreenSize.y;
  const qe::Rect& safe = a_stSafeArea;
  ScreenLayout l;
  l.canvasSize = a_stCanvasSize;
  l.canvasScale = a_stCanvasScale;
  l.leftOffset = safe.x / w * a_stCanvasSize.x;
  // With w = 1000, safe.x = 50, safe.w = 900 and a canvas 720 wide: -(50 / 1000) * 720 = -36.
  l.rightOffset = -((w - (safe.x + safe.w)) / w) * a_stCanvasSize.x;
  l.topOffset = -((h - (safe.y + safe.h)) / h) * a_stCanvasSize.y;
  l.bottomOffset = safe.y / h * a_stCanvasSize.y;
  return l;
}
