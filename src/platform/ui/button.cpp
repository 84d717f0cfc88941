#include "platform/ui/button.h"

namespace qe {

bool Button::press() {
  if (!isActiveAndEnabled() || isDestroyMarked() || !interactable()) return false;
  onClick.invoke();  // may destroy this button: nothing below touches it
  return true;
}

void Button::onPointerEvent(PointerEventKind kind, PointerEventData& data) {
  if (kind == kPointerClick) {
    press();
    return;
  }
  Selectable::onPointerEvent(kind, data);
}

}  // namespace qe
