/*
 * Builds the row of buttons and keeps three things in step: the buttons' looks, which layers the
 * board shows, and the edit layer shared through GData. ChangeEditMode moves the mark, stores the
 * new edit layer, then refreshes each layer through ChangeActiveMode before the board hears of the
 * change. Both calls set the row up first if needed, so they may come before Awake.
 */
#include "editor/oz_layer_buttons.h"

#include <fmt/format.h>

#include "board/board_log.h"
#include "board/g_data.h"
#include "editor/editor_tiles_handler.h"
#include "editor/editor_wiring.h"
#include "editor/oz_layer_button_handler.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/scene_file.h"

void OzLayerButtons::readFields(const qe::FieldReader& a_oFields) { a_oFields.read("buttonTemplate", buttonTemplate); }

void OzLayerButtons::resolveReferences(const qe::FieldReader&) {}

void OzLayerButtons::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  SetupLayerButtons();
}

bool OzLayerButtons::IsSetup() const {
  for (const auto& button : layerButtons)
    if (!button) return false;
  return true;
}

void OzLayerButtons::SetupLayerButtons() {
  if (!editorTilesHandler)
    editorTilesHandler = editor_wiring::FindComponentInScene<EditorTilesHandler>(*gameObject(), "EditorTiles");
  if (IsSetup()) return;
  initPos_rect = gameObject()->findDescendant("InitPosObj");
  qe::GameObject* parent = initPos_rect ? initPos_rect.get() : gameObject();
  for (int i = 0; i < GData::maxLayerCnt; ++i) {
    std::string error;
    qe::GameObject* button = qe::instantiate(buttonTemplate, parent, &error);
    auto* handler = button ? button->getComponent<OzLayerButtonHandler>() : nullptr;
    if (!handler) {
      BoardLog::Error(fmt::format("layer buttons {}: cannot make button {}: {}", gameObject()->path(), i,
                                  button ? "the template has no OzLayerButtonHandler" : error));
      return;
    }
    // Side by side from the first button's place, one button width apart.
    button->setAnchoredPosition({static_cast<float>(i) * button->sizeDelta().x, 0});
    // Linked here because the button may wake only later, and its clicks and visibility changes
    // reach the board through this row.
    handler->layerButtonsHandler = this;
    // The tint is copied into the button, so the layer colours must be filled before set-up.
    handler->Setup(i, GData::layerColor()[i]);
    layerButtons[i] = handler;
  }
}

OzLayerButtonHandler* OzLayerButtons::Button(int layerDepth) const {
  if (layerDepth < 0 || layerDepth >= static_cast<int>(layerButtons.size())) return nullptr;
  return layerButtons[layerDepth].get();
}

void OzLayerButtons::ChangeActiveMode(int layerDepth, bool isActive) {
  if (!IsSetup()) SetupLayerButtons();
  OzLayerButtonHandler* button = Button(layerDepth);
  if (!button) return;
  button->SetActiveBtn(isActive);
  // The layer being drawn stays in sight even while it has no cell yet (a new edit layer, or one
  // a stroke has just emptied): hiding it would make every stroke on it invisible.
  button->SetEnableLayer(layerDepth, isActive || layerDepth == GData::current_editLayer());
}

void OzLayerButtons::ChangeEditMode(int newLayer, int oldLayer, bool isChangeBtnOnly) {
  if (!IsSetup()) SetupLayerButtons();
  // Unmark before mark: when both are the same layer, it ends up marked. With new -1 and old 2,
  // button 2 loses its mark and none gains one.
  if (OzLayerButtonHandler* old = Button(oldLayer)) old->SetEditMode(false);
  if (OzLayerButtonHandler* now = Button(newLayer)) now->SetEditMode(true);
  // Stored before the refresh below, which compares each layer with it; with the old value still
  // there, the new edit layer's mark would be painted over in black.
  GData::current_editLayer() = newLayer;
  EditorTilesHandler* board = editorTilesHandler.get();
  if (board) {
    const auto hasCells = board->GetEmptyLayerIdx(board->edLayers);
    // This also shows again a layer with cells that had been hidden by a click.
    for (int i = 0; i < static_cast<int>(hasCells.size()); ++i) ChangeActiveMode(i, hasCells[i]);
  }
  // The board takes the old layer first, the reverse of this method's order.
  if (!isChangeBtnOnly && board) board->ChangeEditMode(oldLayer, newLayer);
}
