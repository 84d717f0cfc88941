/*
 * Awake looks up the board once and binds both buttons below this object; a click then goes
 * straight to the board through its handle, and does nothing when no board was found or it has
 * since gone.
 */
#include "editor/oz_clear_button.h"

#include "board/g_data.h"
#include "editor/editor_tiles_handler.h"
#include "editor/editor_wiring.h"

void OzClearButton::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  editorTilesHandler = editor_wiring::FindComponentInScene<EditorTilesHandler>(*gameObject(), "EditorTiles");
  editor_wiring::BindButton(*gameObject(), "ClearLayerBtn", this, &OzClearButton::OnClearLayer);
  editor_wiring::BindButton(*gameObject(), "ClearStageBtn", this, &OzClearButton::OnClearStage);
}

void OzClearButton::OnClearLayer() {
  if (EditorTilesHandler* board = editorTilesHandler.get()) board->ClearCurrentLayerDepth();
}

void OzClearButton::OnClearStage() {
  if (EditorTilesHandler* board = editorTilesHandler.get()) board->ClearCurrentStageLevel(true);
}
