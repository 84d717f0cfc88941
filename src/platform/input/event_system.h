#pragma once
// Pointer and key input. The window (or the scripted driver) queues raw input; at the start of
// each frame the event system applies it: pointer events go to the objects under the pointer,
// hit-tested front to back and bubbling up to the first object with a handler; keys and text
// become this frame's polling state and reach the focused input field.
//
// The pointer behaves like a finger on a phone, the device the game is made for:
//  - it exists only while pressed, so moves without a press (a desktop mouse hovering) only
//    update the position; enter reaches the object under the press before its press event, and
//    exit follows the release;
//  - while held, enter and exit follow the pointer: each object on the path from the hit object
//    up to the top that starts or stops being under the pointer gets one (innermost first);
//  - press: the first object from the hit upwards that handles kPointerDown takes the press
//    (when none does, the first that handles kPointerClick); pressing outside the selected
//    object deselects it;
//  - a drag begins once the pointer is dragThreshold pixels or more from the press, at the first
//    object from the press hit upwards that handles a drag event; if that is another object
//    than the press object, the press object gets its release at once and loses the click (a
//    scroll area under a button); then kDrag on every move and kEndDrag after the release;
//  - release: kPointerUp to the press object, then kPointerClick to it when the click handler
//    under the release point is the same object, however far the pointer wandered meanwhile;
//  - a release at a new place is applied as a move there first (a finger cannot jump), and a
//    second press while held first ends the old gesture where it was, without a click;
//  - objects destroyed or deactivated mid-gesture simply get nothing more.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace qe {

class GameObject;
class Component;

struct PointerEventData {
  Vec2 position;  // screen pixels, origin top-left, y down
  Vec2 pressPosition;
  Vec2 delta;
  Handle<GameObject> pointerPress;  // object that took the press
  Handle<GameObject> pointerDrag;   // object that took the drag
  Handle<GameObject> pointerEnter;  // object under the pointer
  Handle<GameObject> hit;           // the front-most hit-test target under the pointer
  Handle<GameObject> pressHit;      // the front-most hit-test target under the press
  bool dragging = false;
  bool eligibleForClick = false;
};

// Undo: take back the last edit (Ctrl+Z, Cmd+Z on macOS), for the stage editor.
enum class Key { Back, Return, Backspace, Undo };

// Implemented by components that can be selected (input fields). The selected object's
// handlers are told when the selection comes and goes and receive the typed text and keys.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void onSelect() {}
  virtual void onDeselect() {}
  virtual void onTextInput(std::string_view /*utf8*/) {}
  virtual void onKeyInput(Key /*key*/) {}
  // True while the handler takes typed text (the window turns its text input on for it).
  virtual bool wantsTextInput() const { return false; }
};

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
  const PointerEventData& pointer() const { return pointer_; }

  // Hit-test targets under a screen point, front-most first: enabled images and texts with
  // raycastTarget, on active objects under an active root canvas, whose rectangle holds the point.
  // Canvases front to back: overlay canvases first, then higher sortingOrder, then later loaded;
  // within a canvas, the reverse of drawing order (later siblings and children in front).
  // The point reaches each canvas as it is drawn: an overlay canvas straight through the
  // screen's scale; any other through its worldCamera, else the active camera with the lowest
  // depth, else a view 12.8 units high centred on the origin (world = camera position +
  // (x - width / 2, height / 2 - y) / (height / (2 * orthographicSize))). Camera rotation is not
  // taken into account: the game's cameras never turn.
  std::vector<GameObject*> raycastAll(Vec2 screenPos) const;
  GameObject* raycast(Vec2 screenPos) const;  // the front-most target, or null
  // Pixels the pointer must move from its press before a drag begins.
  float dragThreshold = 10;
  // The selected object (an input field being edited), if any.
  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* object);
  // True while the selected object takes typed text.
  bool textInputActive() const;

  void processInput();  // called by the engine at the start of each frame
  // Forgets queued input, the gesture under way and the selection, telling nobody.
  void clear();

 private:
  struct Queued {
    enum class Kind { Down, Move, Up, Key, Text } kind;
    Vec2 pos;
    Key key = Key::Back;
    std::string text;
  };
  void applyDown(Vec2 pos);
  void applyMove(Vec2 pos);
  void applyUp(Vec2 pos);
  void applyKey(Key key);
  void applyText(const std::string& utf8);
  void updateHovered(GameObject* target);
  // Gives one event to every willing component of the object (those that go away are skipped).
  void send(GameObject* object, unsigned kind);

  std::vector<Queued> queue_;
  std::vector<Key> keysThisFrame_;
  PointerEventData pointer_;
  std::vector<Handle<GameObject>> hovered_;  // under the pointer, innermost first
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  bool changingSelection_ = false;
  Handle<GameObject> selected_;
};

}  // namespace qe
