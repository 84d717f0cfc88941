/*
 * Wires the first button found on or under its object to hide the object the scene names in
 * "closeObj". The click listener reaches this component through a handle, so a click that outlives
 * the component does nothing.
 */
#include "menus/close_button_handler.h"

#include "board/g_data.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/button.h"

void CloseButtonHandler::resolveReferences(const qe::FieldReader& a_oFields) {
  if (a_oFields.has("closeObj")) closeObj = a_oFields.getObject("closeObj");
}

void CloseButtonHandler::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  qe::Button* button = gameObject()->getComponentInChildren<qe::Button>(true);
  if (!button) return;
  qe::Handle<CloseButtonHandler> self(this);
  button->onClick.addListener([self] {
    if (CloseButtonHandler* live = self.get()) live->OnClickClose();
  });
}

void CloseButtonHandler::OnClickClose() {
  if (qe::GameObject* target = closeObj.get()) target->setActive(false);
}
