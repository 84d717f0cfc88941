#include "editor/editor_tiles_handler.h"

void EditorTilesHandler::SetupEditorTiles() {}
void EditorTilesHandler::LoadStageFromFile() {}
void EditorTilesHandler::SaveCurrentTileStatus() {}
void EditorTilesHandler::ChangeEditMode(int, int) {}
void EditorTilesHandler::ChangeVisibleMode(int, bool) {}
void EditorTilesHandler::ChangeSqurePatternVisible(const LayerCells&, int, bool) {}
void EditorTilesHandler::HideCheckPatternAll() {}
void EditorTilesHandler::ChangeActiveTilesSetting(int, bool) {}
void EditorTilesHandler::SetActiveTile(int, int, bool, bool) {}
int EditorTilesHandler::GetAllTileCnt(const LayerCells&) const { return 0; }
int EditorTilesHandler::GetAllTileCnt(const std::vector<LayerCells>&) const { return 0; }
std::array<bool, EditorTilesHandler::kLayerCnt> EditorTilesHandler::GetEmptyLayerIdx(
    const std::vector<LayerCells>&) const {
  return {};
}
void EditorTilesHandler::UpdateTileCount() {}
void EditorTilesHandler::SetLayerBtnActives() {}
void EditorTilesHandler::CopyEditLayer() {}
void EditorTilesHandler::PasteEditLayer() {}
void EditorTilesHandler::ClearCurrentLayerDepth() {}
void EditorTilesHandler::ClearCurrentLayerDepth(int, bool) {}
void EditorTilesHandler::ClearCurrentStageLevel(bool) {}
void EditorTilesHandler::BeginStroke(TileEdHandler&) {}
void EditorTilesHandler::ContinueStroke(TileEdHandler&) {}
void EditorTilesHandler::EndStroke() {}
bool EditorTilesHandler::UndoLastEdit() { return false; }
void EditorTilesHandler::ShowLoadFail(std::string_view) {}
void EditorTilesHandler::Awake() { CComponent::Awake(); }
void EditorTilesHandler::Start() {}
void EditorTilesHandler::OnUpdate(float) {}
void EditorTilesHandler::readFields(const qe::FieldReader&) {}
void EditorTilesHandler::resolveReferences(const qe::FieldReader&) {}
