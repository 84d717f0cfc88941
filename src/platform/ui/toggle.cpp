/*
 * Adds a stored on/off value to the tinted control: a click or a setter changes it and the graphic
 * is enabled to match, while other pointer events go on to Selectable for the tint.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/field_reader.h"
#include "platform/ui/graphic.h"

namespace qe {

void Toggle::setIsOn(bool on) {
  if (isOn_ == on) return;
  setIsOnWithoutNotify(on);
  // Comes last, so listeners find the value and graphic up to date, and no member is touched after
  // a listener destroys the control.
  onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showGraphic();
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::start() {
  Selectable::start();
  showGraphic();
}

void Toggle::onPointerEvent(PointerEventKind kind, PointerEventData& data) {
  if (kind == kPointerClick) {
    if (isActiveAndEnabled() && !isDestroyMarked() && interactable()) setIsOn(!isOn_);
    return;
  }
  Selectable::onPointerEvent(kind, data);
}

void Toggle::readFields(const FieldReader& f) {
  Selectable::readFields(f);
  f.read("isOn", isOn_);
  showGraphic();
}

void Toggle::resolveReferences(const FieldReader& f) {
  Selectable::resolveReferences(f);
  if (auto* g = referencedComponent<Graphic>(f, "graphic", "image or text")) {
    graphic = g;
    showGraphic();
  }
}

}  // namespace qe
