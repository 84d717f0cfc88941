#pragma once
// Pointer and key input. The window (or the scripted driver) queues raw input; at the start of
// each frame the event system applies it: pointer events go to the objects under the pointer,
// hit-tested front to back and bubbling up to the first object with a handler; keys and text
// become this frame's polling state and reach the focused input field.
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace qe {

class GameObject;
class Component;

struct PointerEventData {
  Vec2 position;       // screen pixels, origin top-left, y down
  Vec2 pressPosition;
  Vec2 delta;
  Handle<GameObject> pointerPress;   // object that took the press
  Handle<GameObject> pointerDrag;    // object that took the drag
  Handle<GameObject> pointerEnter;   // object under the pointer
  Handle<GameObject> hit;            // the front-most hit-test target under the pointer
  bool dragging = false;
  bool eligibleForClick = false;
};

enum class Key { Back, Return, Backspace };

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();

  // --- raw input, applied at the start of the next frame (screen pixels)
  void queuePointerDown(Vec2 screenPos);
  void queuePointerMove(Vec2 screenPos);
  void queuePointerUp(Vec2 screenPos);
  void queueKey(Key key);
  void queueText(std::string utf8);

  // --- polling, valid during the frame in which the input was applied
  bool keyDown(Key key) const;
  bool backKeyDown() const { return keyDown(Key::Back); }
  bool pointerPressedThisFrame() const { return pressedThisFrame_; }
  bool pointerReleasedThisFrame() const { return releasedThisFrame_; }
  bool pointerHeld() const { return held_; }
  Vec2 pointerPosition() const { return pointer_.position; }

  // Hit-test targets under a screen point, front-most first.
  std::vector<GameObject*> raycastAll(Vec2 screenPos) const;
  // Pixels the pointer must move from its press before a drag begins.
  float dragThreshold = 10;
  // The selected object (an input field being edited), if any.
  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* object);

  void processInput();  // called by the engine at the start of each frame
  void clear();

 private:
  struct Queued {
    enum class Kind { Down, Move, Up, Key, Text } kind;
    Vec2 pos;
    Key key = Key::Back;
    std::string text;
  };
  std::vector<Queued> queue_;
  std::vector<Key> keysThisFrame_;
  PointerEventData pointer_;
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  Handle<GameObject> selected_;
};

}  // namespace qe
