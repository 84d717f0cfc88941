#pragma once
// An on/off control: a click flips it; its graphic (the check mark) is shown while it is on.
#include "platform/ui/selectable.h"

namespace qe {

class Toggle : public Selectable {
 public:
  std::string_view typeName() const override { return "Toggle"; }

  Handle<Graphic> graphic;  // shown (enabled) while on
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Listeners hear of a change only; setting the value it already has tells nobody.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void start() override;
  unsigned pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
  void onPointerEvent(PointerEventKind kind, PointerEventData& data) override;
  void readFields(const FieldReader& f) override;
  void resolveReferences(const FieldReader& f) override;

 private:
  void showGraphic();
  bool isOn_ = true;
};

}  // namespace qe
