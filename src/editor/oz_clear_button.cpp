#include "editor/oz_clear_button.h"

void OzClearButton::OnClearLayer() {}
void OzClearButton::OnClearStage() {}
void OzClearButton::Awake() { CComponent::Awake(); }
