/*
 * Works out a control's state from its flags and the selection, and tints a graphic to match.
 * Pointer events, enabling and the interactable flag lead to refreshState(), which picks the
 * target tint and either writes it at once or starts a fade that update() carries on. writeTint()
 * multiplies the graphic's base colour by the current tint; lastWritten_ keeps the result, so a
 * colour set by other code can be told from the control's own. Until beginTinting() has run,
 * refreshState() does nothing.
 */
#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/graphic.h"

namespace qe {
namespace {

// A colorMultiplier above 1 can push a channel past the range: 0.8 x 1.5 gives 1.2, which is
// stored as 1.
Color clamp01(Color c) {
  auto f = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  return {f(c.r), f(c.g), f(c.b), f(c.a)};
}

}  // namespace

void Selectable::setInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // A control that can no longer be used gives up the selection (an edit ends).
  if (!on && isSelected()) Engine::get().events().setSelected(nullptr);
  refreshState(false);
}

bool Selectable::isSelected() const {
  return Engine::exists() && gameObject() && Engine::get().events().selected() == gameObject();
}

// The order of the tests is the priority: a control both selected and pressed shows as pressed.
// Dragging the pointer off ends Pressed but keeps pointerDown_, so coming back inside presses it
// again.
Selectable::State Selectable::state() const {
  if (!interactable_) return State::Disabled;
  if (isPressed()) return State::Pressed;
  if (isSelected()) return State::Selected;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

Color Selectable::stateColor(State s) const {
  switch (s) {
    case State::Normal:
      return normalColor;
    case State::Highlighted:
      return highlightedColor;
    case State::Pressed:
      return pressedColor;
    case State::Selected:
      return selectedColor;
    case State::Disabled:
      return disabledColor;
  }
  return normalColor;
}

void Selectable::setBaseColor(Color c) {
  base_ = c;
  if (Graphic* g = tinted_.get()) {
    g->color = clamp01(base_ * current_);
    // Without this, the next writeTint() would take the tinted colour for an outside change and
    // tint it a second time.
    lastWritten_ = g->color;
  }
}

Graphic* Selectable::tintTarget() {
  Graphic* g = targetGraphic.get();
  if (g != tinted_.get()) {
    // Hand the old graphic its own colour back, unless someone has recoloured it since.
    if (Graphic* old = tinted_.get(); old && old->color == lastWritten_) old->color = base_;
    tinted_ = g;
    // Both are set alike so that the test in writeTint() sees no outside change on a graphic just
    // taken over.
    if (g) base_ = lastWritten_ = g->color;
  }
  return g;
}

void Selectable::writeTint() {
  Graphic* g = tintTarget();
  if (!g) return;
  // With a tint of 0.78 on a base of 1, 0.78 was written; if other code then sets 0.5, the base
  // becomes 0.5 and 0.39 is shown.
  if (!(g->color == lastWritten_)) base_ = g->color;  // recoloured from outside: the new base
  g->color = clamp01(base_ * current_);
  lastWritten_ = g->color;
}

void Selectable::refreshState(bool instant) {
  // Nothing is tinted before the control starts: scene loading may still be setting colours.
  if (!tinting_ || transition != Transition::ColorTint) return;
  const float m = colorMultiplier;
  // The multiplier scales alpha too: a disabled alpha of 0.5 with a multiplier of 2 shows as 1.
  const Color target = stateColor(state()) * Color{m, m, m, m};
  if (instant || fadeDuration <= 0 || !isActiveAndEnabled()) {
    current_ = fadeTo_ = target;
    fading_ = false;
    writeTint();
    return;
  }
  // During a fade the goal is compared, otherwise the tint reached, so a repeated event for the
  // same state does not restart the clock.
  if (fading_ ? target == fadeTo_ : target == current_) return;
  // Starting from the tint of the moment avoids a jump: a press released halfway from 1 to 0.78
  // fades back from 0.89.
  fadeFrom_ = current_;
  fadeTo_ = target;
  fadeElapsed_ = 0;
  fading_ = true;
}

void Selectable::beginTinting() {
  if (tinting_) return;
  // Must be set before refreshState(), which returns at once while it is false.
  tinting_ = true;
  if (!targetGraphic && gameObject()) targetGraphic = gameObject()->getComponent<Graphic>();
  refreshState(true);
}

void Selectable::start() { beginTinting(); }

void Selectable::onEnable() { refreshState(true); }

void Selectable::onDisable() {
  pointerDown_ = pointerInside_ = false;
  fading_ = false;
  // White leaves the base unchanged, so the stored tint agrees with the plain colour handed back
  // below.
  current_ = fadeTo_ = Color::white();
  if (Graphic* g = tinted_.get(); g && g->color == lastWritten_) {
    g->color = base_;
    lastWritten_ = base_;
  }
}

void Selectable::update() {
  if (!fading_) return;
  fadeElapsed_ += Engine::get().time().unscaledDeltaTime();
  // The cap makes a long frame land exactly on the goal: 0.048 s of a 0.1 s fade gives 0.48, and
  // 0.15 s gives 1.
  const float t = fadeDuration > 0 ? std::min(1.0f, fadeElapsed_ / fadeDuration) : 1.0f;
  current_ = lerp(fadeFrom_, fadeTo_, t);
  if (t >= 1) fading_ = false;
  writeTint();
}

void Selectable::onPointerEvent(PointerEventKind kind, PointerEventData& /*data*/) {
  switch (kind) {
    case kPointerDown:
      pointerDown_ = true;
      break;
    case kPointerUp:
      pointerDown_ = false;
      break;
    case kPointerEnter:
      pointerInside_ = true;
      break;
    case kPointerExit:
      pointerInside_ = false;
      break;
    default:
      return;
  }
  // An event may come before start(). The flags above are already set, so the first tint shows the
  // new state at once and the call below finds nothing left to fade.
  beginTinting();
  refreshState(false);
}

void Selectable::readFields(const FieldReader& f) {
  f.read("interactable", interactable_);
  if (auto t = f.getString("transition")) {
    if (*t == "None")
      transition = Transition::None;
    else if (*t == "ColorTint")
      transition = Transition::ColorTint;
    else
      f.error("transition: unknown transition \"" + *t + "\"");
  }
  f.read("normalColor", normalColor);
  f.read("highlightedColor", highlightedColor);
  f.read("pressedColor", pressedColor);
  f.read("selectedColor", selectedColor);
  f.read("disabledColor", disabledColor);
  f.read("colorMultiplier", colorMultiplier);
  f.read("fadeDuration", fadeDuration);
  // Fields read again after the start show at once; before it, this call returns without touching
  // the graphic.
  refreshState(true);
}

void Selectable::resolveReferences(const FieldReader& f) {
  if (auto* g = referencedComponent<Graphic>(f, "targetGraphic", "image or text")) targetGraphic = g;
}

}  // namespace qe
