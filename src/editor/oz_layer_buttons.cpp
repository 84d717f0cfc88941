#include "editor/oz_layer_buttons.h"

void OzLayerButtons::SetupLayerButtons() {}
void OzLayerButtons::ChangeActiveMode(int, bool) {}
void OzLayerButtons::ChangeEditMode(int, int, bool) {}
void OzLayerButtons::Awake() { CComponent::Awake(); }
void OzLayerButtons::readFields(const qe::FieldReader&) {}
void OzLayerButtons::resolveReferences(const qe::FieldReader&) {}
