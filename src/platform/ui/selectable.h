#pragma once
// The base of UI controls (buttons, toggles, input fields): an interactable flag and a colour
// tint of a target graphic that follows the control's state (normal, highlighted, pressed,
// selected, disabled), fading on real time so a paused game still answers touches.
//
// Tint: the graphic keeps its own colour as the base, and the control shows base x state colour
// x colorMultiplier. The base is read when the control first tints the graphic (its start or
// first pointer event, whichever is first), and whenever something else has changed the
// graphic's colour since the last tint, that colour becomes the new base.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/scene/field_reader.h"

namespace qe {

class Graphic;

// A list of listeners, as the controls' onClick / onValueChanged events. Listeners run in the
// order added; one added or removed during a call takes effect from the next call.
template <class... Args>
class UiEvent {
 public:
  int addListener(std::function<void(Args...)> listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void removeListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  // Works on a copy: a listener may destroy the control that owns this event.
  void invoke(const Args&... args) const {
    const auto copy = listeners_;
    for (const Entry& e : copy)
      if (e.fn) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    std::function<void(Args...)> fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

class Selectable : public Component {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
  std::string_view typeName() const override { return "Selectable"; }

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);

  // Without one set, the control tints the graphic on its own object.
  Handle<Graphic> targetGraphic;
  Transition transition = Transition::ColorTint;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // seconds of real time

  State state() const;
  bool isPressed() const { return pointerDown_ && pointerInside_; }
  bool isSelected() const;
  // Makes `c` the graphic's base colour (for code that recolours a tinted graphic).
  void setBaseColor(Color c);

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  unsigned pointerEvents() const override { return kPointerDown | kPointerUp | kPointerEnter | kPointerExit; }
  void onPointerEvent(PointerEventKind kind, PointerEventData& data) override;
  void readFields(const FieldReader& f) override;
  void resolveReferences(const FieldReader& f) override;

 protected:
  // The component of type G on the object a reference field names; null when the field is
  // absent or leads nowhere, and reported when the object has no such component.
  template <class G>
  static G* referencedComponent(const FieldReader& f, std::string_view key, std::string_view kind) {
    if (!f.has(key)) return nullptr;
    GameObject* o = f.getObject(key);
    if (!o) return nullptr;  // the reader has reported the dangling reference
    G* c = o->getComponent<G>();
    if (!c) f.error(std::string(key) + ": \"" + o->path() + "\" has no " + std::string(kind));
    return c;
  }
  // Re-applies the tint for the current state (instantly, or fading over fadeDuration).
  void refreshState(bool instant);

 private:
  Color stateColor(State s) const;
  void beginTinting();
  Graphic* tintTarget();
  void writeTint();

  bool interactable_ = true;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool tinting_ = false;  // set at start or at the first pointer event
  // Tint bookkeeping: the graphic we tint, its base colour and what we last wrote into it.
  Handle<Graphic> tinted_;
  Color base_;
  Color lastWritten_;
  Color fadeFrom_, fadeTo_, current_;
  float fadeElapsed_ = 0;
  bool fading_ = false;
};

}  // namespace qe
