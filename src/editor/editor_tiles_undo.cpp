// The board's undo: each finished stroke, paste or layer clear keeps the layer as it was before,
// and an undo puts the newest of those back.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/g_data.h"
#include "editor/editor_tiles_handler.h"
#include "editor/oz_layer_buttons.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"

EditHistory::Step EditorTilesHandler::StepOf(int layerDepth) const {
  EditHistory::Step step;
  step.layer = layerDepth;
  step.cells = LayerMask(layerDepth);
  if (const GTile::SaveData::Layer* entry = save.FindLayer(std::to_string(layerDepth))) step.recordEntry = *entry;
  return step;
}

void EditorTilesHandler::PushStepIfChanged(EditHistory::Step before) {
  if (before == StepOf(before.layer)) return;  // nothing to take back
  m_oHistory.Push(std::move(before));
}

bool EditorTilesHandler::UndoLastEdit() {
  if (m_bIsStroke) return false;
  // Ctrl+Z while typing in a field belongs to the field, not to the board.
  if (qe::Engine::exists() && qe::Engine::get().events().textInputActive()) return false;
  std::optional<EditHistory::Step> step = m_oHistory.Pop();
  if (!step) return false;
  RestoreStep(*step);
  UpdateTileCount();
  RequestDifficulty();
  return true;
}

void EditorTilesHandler::RestoreStep(const EditHistory::Step& step) {
  const int layer = step.layer;
  if (!IsLayer(layer)) return;
  const bool isEditLayer = layer == GData::current_editLayer();
  for (int i = 0; i < kCellCnt; ++i) SetActiveTile(layer, i, step.cells[i], isEditLayer);
  ChangeActiveTilesSetting(layer, isEditLayer);

  const std::string key = std::to_string(layer);
  if (step.recordEntry) {
    // Exactly as it was, an empty or null list included.
    if (GTile::SaveData::Layer* entry = save.FindLayer(key))
      *entry = *step.recordEntry;
    else {
      if (!save.layerInfo) save.layerInfo.emplace();
      save.layerInfo->push_back(*step.recordEntry);
    }
  } else if (save.layerInfo) {
    // The edit gave the layer its entry (added at the end): taking it away again keeps the
    // order of the others.
    auto& map = *save.layerInfo;
    map.erase(std::remove_if(map.begin(), map.end(), [&](const GTile::SaveData::Layer& l) { return l.key == key; }),
              map.end());
  }

  // A cleared layer was hidden and its button went out; with its cells back it is shown again.
  const bool hasCells = GetAllTileCnt(edLayers[layer]) > 0;
  if (OzLayerButtons* buttons = layerButtonsHandler.get()) {
    if (!isEditLayer) buttons->ChangeActiveMode(layer, hasCells);
  } else if (!isEditLayer) {
    ChangeVisibleMode(layer, hasCells);
  }
}
