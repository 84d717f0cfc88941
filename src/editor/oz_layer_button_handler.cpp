#include "editor/oz_layer_button_handler.h"

void OzLayerButtonHandler::Setup(int, qe::Color) {}
void OzLayerButtonHandler::OnClickBtn() {}
void OzLayerButtonHandler::SetActiveBtn(bool) {}
void OzLayerButtonHandler::SetEnableLayer(int, bool) {}
void OzLayerButtonHandler::SetEditMode(bool) {}
void OzLayerButtonHandler::Awake() { CComponent::Awake(); }
void OzLayerButtonHandler::Start() {}
void OzLayerButtonHandler::OnUpdate(float) {}
void OzLayerButtonHandler::OnSingleClick() {}
void OzLayerButtonHandler::OnDoubleClick() {}
