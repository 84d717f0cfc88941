#pragma once
// A push button: onClick runs when a press is released over the button (see the event system
// for when a press turns into a click) while the button is interactable.
#include "platform/ui/selectable.h"

namespace qe {

class Button : public Selectable {
 public:
  std::string_view typeName() const override { return "Button"; }

  UiEvent<> onClick;

  // Runs the click as a tap would; refused (false) when the button is inactive or not interactable.
  bool press();

  unsigned pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
  void onPointerEvent(PointerEventKind kind, PointerEventData& data) override;
};

}  // namespace qe
