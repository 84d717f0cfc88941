#include "editor/oz_slp_buttons.h"

void OzSlpButtons::OnClickSave() {}
void OzSlpButtons::OnClickRoad() {}
void OzSlpButtons::OnClickPlay() {}
void OzSlpButtons::SetRunPossible(bool, int) {}
void OzSlpButtons::Awake() { CComponent::Awake(); }
void OzSlpButtons::resolveReferences(const qe::FieldReader&) {}
