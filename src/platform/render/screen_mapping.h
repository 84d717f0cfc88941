#pragma once
// Where world points land on the screen. Every camera is orthographic and looks down -z, so a
// point maps by its x, y alone: the camera's position is the screen centre and the view is
// 2 * orthographicSize world units high. Screen pixels have the origin top-left, y down.
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace qe {

class Camera;

struct ScreenMapping {
  Vec2 center;           // world point at the screen centre
  float pixelsPerUnit;   // screen pixels per world unit
  float width, height;   // screen size in pixels

  Vec2 worldToScreen(Vec2 w) const {
    return {width / 2 + (w.x - center.x) * pixelsPerUnit, height / 2 - (w.y - center.y) * pixelsPerUnit};
  }
  Vec2 screenToWorld(Vec2 s) const {
    return {center.x + (s.x - width / 2) / pixelsPerUnit, center.y + (height / 2 - s.y) / pixelsPerUnit};
  }
};

class Canvas;

// The camera that shows a canvas: its own camera, else the active camera of lowest depth
// (null for overlay canvases and when there is no camera).
const Camera* cameraForCanvas(const Canvas& canvas);
// The mapping of a camera (null: a camera at the origin with the default view height).
ScreenMapping mappingFor(const Camera* camera);
// The mapping under which an object is seen: its canvas's camera, else the active camera of
// lowest depth, else the origin. Overlay canvases sit at the origin, so the default applies.
ScreenMapping mappingForObject(const GameObject& object);
// The axis-aligned bounds of an object's rectangle on the screen.
Rect screenRectOf(const GameObject& object);

}  // namespace qe
