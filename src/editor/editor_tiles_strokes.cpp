// The board's strokes: a press on a cell of the edit layer, the cells the pointer enters and the
// cells on its path between frames, and the release that writes the layer into the record.
#include "board/g_action.h"
#include "board/g_data.h"
#include "editor/editor_tiles_handler.h"
#include "editor/stroke_path.h"
#include "editor/tile_ed_handler.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/render/draw_list.h"

bool EditorTilesHandler::PointerOnBoard(qe::Vec2& out) const {
  const qe::GameObject* board = gameObject();
  if (!board || !qe::Engine::exists()) return false;
  qe::Engine& engine = qe::Engine::get();
  const qe::Affine toScreen = qe::screenMatrixOf(engine, *board);
  if (toScreen.a * toScreen.d - toScreen.b * toScreen.c == 0) return false;  // scaled to nothing
  out = toScreen.inverse().apply(engine.events().pointerPosition());
  return true;
}

void EditorTilesHandler::BeginStroke(TileEdHandler& cell) {
  const int layer = GData::current_editLayer();
  // Only the edit layer is drawn on; the blockers keep presses off the others, this makes sure.
  if (!IsLayer(layer) || cell.layerDepth != layer) return;
  if (m_bIsStroke) EndStroke();
  m_bIsStroke = true;
  m_stStrokeBefore = StepOf(layer);
  GAction::IS_EDITOR_TILE_DRAG() = true;
  GAction::IS_EDITOR_DRAW() = !cell.isActive;
  cell.ChangeActiveTile();
  m_bHasStrokeLast = PointerOnBoard(m_stStrokeLast);
}

void EditorTilesHandler::ContinueStroke(TileEdHandler& cell) {
  if (!m_bIsStroke || !GAction::IS_EDITOR_TILE_DRAG()) return;
  if (cell.layerDepth != GData::current_editLayer()) return;
  cell.ChangeActiveTile();
}

void EditorTilesHandler::AdvanceStroke() {
  const int layer = GData::current_editLayer();
  if (!IsLayer(layer)) return;
  qe::Vec2 now;
  if (!PointerOnBoard(now)) return;
  if (m_bHasStrokeLast) {
    const stroke_path::Grid grid = stroke_path::LayerGrid(layer);
    for (int index : stroke_path::CellsOnSegment(grid, m_stStrokeLast, now))
      if (TileEdHandler* cell = edLayers[layer][index].get()) cell->ChangeActiveTile();
  }
  m_stStrokeLast = now;
  m_bHasStrokeLast = true;
}

void EditorTilesHandler::EndStroke() {
  if (!m_bIsStroke) return;
  // The release may lie cells away from where the pointer was last frame.
  if (qe::Engine::exists()) AdvanceStroke();
  m_bIsStroke = false;
  m_bHasStrokeLast = false;
  GAction::IS_EDITOR_TILE_DRAG() = false;
  GAction::IS_EDITOR_DRAW() = false;
  const int layer = GData::current_editLayer();
  if (!IsLayer(layer) || layer != m_stStrokeBefore.layer) return;  // the edit layer went mid-stroke
  SaveCurrentTileStatus();
  PushStepIfChanged(std::move(m_stStrokeBefore));
  RequestDifficulty();
}
