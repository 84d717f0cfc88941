#include "editor/input_field_handler.h"

void InputFieldHandler::ChangeValue(int) {}
void InputFieldHandler::ShowText(std::string_view, bool) {}
void InputFieldHandler::OnEndEdit(const std::string&) {}
void InputFieldHandler::Awake() { CComponent::Awake(); }
