/*
 * Turns pointer events on one board cell into stroke calls on the shared EditorTilesHandler, and
 * draws that cell's on or off state. Press, enter and release go to BeginStroke, ContinueStroke
 * and EndStroke, so the cell keeps no stroke state of its own. ChangeActiveTile passes a new value
 * to the board, while SetActiveTile and SetEditLook only change how the cell looks.
 */
#include "editor/tile_ed_handler.h"

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "editor/editor_tiles_handler.h"
#include "platform/core/game_object.h"
#include "platform/input/event_system.h"
#include "platform/ui/graphic.h"

namespace {

// Only alpha changes, so the layer's tint survives; a null image is ignored.
void SetAlpha(qe::Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

}  // namespace

void TileEdHandler::Awake() {
  CComponent::Awake();
  if (GData::isInitScene()) FindParts();
}

// Safe to repeat: each lookup runs only while its handle is empty, so callers need not know
// whether Awake has run.
void TileEdHandler::FindParts() {
  qe::GameObject* cell = gameObject();
  if (!cell) return;
  if (!tilerect) tilerect = cell;
  if (!editorTilesHandler) editorTilesHandler = cell->getComponentInParent<EditorTilesHandler>();
  if (!tileimg)
    if (qe::GameObject* fg = cell->findChild(kTileFgName)) tileimg = fg->getComponent<qe::Image>();
}

unsigned TileEdHandler::pointerEvents() const { return qe::kPointerDown | qe::kPointerUp | qe::kPointerEnter; }

void TileEdHandler::onPointerEvent(qe::PointerEventKind kind, qe::PointerEventData& /*data*/) {
  switch (kind) {
    case qe::kPointerDown:
      OnLButtonDown();
      break;
    case qe::kPointerUp:
      OnLButtonUp();
      break;
    case qe::kPointerEnter:
      OnMouseEnter();
      break;
    default:
      break;
  }
}

void TileEdHandler::OnLButtonDown() {
  FindParts();
  if (EditorTilesHandler* board = editorTilesHandler.get()) board->BeginStroke(*this);
}

void TileEdHandler::OnMouseEnter() {
  // Without a drag in progress this is mere hovering, which must not paint.
  if (!GAction::IS_EDITOR_TILE_DRAG()) return;
  FindParts();
  if (EditorTilesHandler* board = editorTilesHandler.get()) board->ContinueStroke(*this);
}

// The press cell hears the release wherever it happens (off the board too); the board ends the
// stroke once however many ways the release reaches it.
void TileEdHandler::OnLButtonUp() {
  if (EditorTilesHandler* board = editorTilesHandler.get()) board->EndStroke();
}

void TileEdHandler::ChangeActiveTile() {
  FindParts();
  const bool value = GAction::IS_EDITOR_DRAW();
  isActive = value;
  const int editLayer = GData::current_editLayer();
  const qe::Vec3 at = gameObject()->localPosition();
  // The index comes from the cell's position on the layer being edited, and is checked before it
  // subscripts tileStatuses.
  idx = GTile::GetTileIdx1D(editLayer, qe::Vec2{at.x, at.y});
  if (!GTile::IsValidTileIdx(idx)) return;
  if (EditorTilesHandler* board = editorTilesHandler.get()) {
    board->tileStatuses[idx] = value;
    board->SetActiveTile(editLayer, idx, value, true);
  }
}

void TileEdHandler::SetActiveTile(int /*layerDepth*/, bool a_bIsActive, bool isShowIdx) {
  FindParts();
  isActive = a_bIsActive;
  // An off cell is hidden by alpha 0; on with isShowIdx false gives alpha 0.6 and no index.
  SetAlpha(tileimg.get(), a_bIsActive ? kEditAlpha : 0.0f);
  if (qe::GameObject* index = gameObject()->findChild(kIndexName)) index->setActive(a_bIsActive && isShowIdx);
}

void TileEdHandler::SetEditLook(bool isEditMode) {
  // Off cells must stay at alpha 0; going on would make their faces appear.
  if (!isActive) return;
  FindParts();
  SetAlpha(tileimg.get(), isEditMode ? kEditAlpha : kPlainAlpha);
  if (qe::GameObject* index = gameObject()->findChild(kIndexName)) index->setActive(isEditMode);
}

void TileEdHandler::SetPatternVisible(bool isVisible) {
  if (qe::GameObject* bg = gameObject()->findChild(kTileBgName))
    if (auto* image = bg->getComponent<qe::Image>()) image->setEnabled(isVisible);
}
