#pragma once
// Pointer and key input: queued by the window or the scripted driver, dispatched at the start
// of each frame to the objects under the pointer, front to back.
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace qe {

class GameObject;

struct PointerEventData {
  Vec2 position;       // screen pixels, origin top-left
  Vec2 pressPosition;
  Vec2 delta;
  Handle<GameObject> pointerPress;   // object that took the press
  Handle<GameObject> pointerDrag;    // object that took the drag
  Handle<GameObject> pointerEnter;   // object under the pointer
  bool dragging = false;
};

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  void processInput();
  void clear();
};

}  // namespace qe
