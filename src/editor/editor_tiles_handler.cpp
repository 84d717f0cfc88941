#include "editor/editor_tiles_handler.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "board/board_log.h"
#include "board/g_action.h"
#include "board/g_data.h"
#include "editor/editor_wiring.h"
#include "editor/input_field_handler.h"
#include "editor/oz_layer_button_handler.h"
#include "editor/oz_layer_buttons.h"
#include "editor/oz_stage_level.h"
#include "editor/oz_tile_count.h"
#include "editor/stage_difficulty_readout.h"
#include "editor/tile_ed_handler.h"
#include "framework/core/c_extension.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/func.h"
#include "framework/tables/string_table.h"
#include "platform/core/game_object.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace {

constexpr std::string_view kStageLevelName = "StageLevel";
constexpr std::string_view kTileCountName = "TileCount";
constexpr std::string_view kLayerButtonsName = "LayerButtons";
constexpr std::string_view kTileTypeInputName = "TileTypeInput";
constexpr std::string_view kDifficultyName = "Difficulty";
constexpr std::string_view kStopClickName = "StopClickZone";
constexpr std::string_view kMessageTxtName = "MessageTxt";

template <class T>
void FindComponent(qe::GameObject& from, std::string_view name, qe::Handle<T>& out) {
  if (!out) out = editor_wiring::FindComponentInScene<T>(from, name);
}

// The switched-on cells of a mask, ascending: a layer's list in the stage record.
std::vector<int> CellsOf(const std::array<bool, EditorTilesHandler::kCellCnt>& mask) {
  std::vector<int> cells;
  for (int i = 0; i < EditorTilesHandler::kCellCnt; ++i)
    if (mask[i]) cells.push_back(i);
  return cells;
}

}  // namespace

// --- fields and lifecycle

void EditorTilesHandler::readFields(const qe::FieldReader& a_oFields) {
  a_oFields.read("tileTemplate", tileTemplate);
  a_oFields.read("stopClickTemplate", stopClickTemplate);
}

void EditorTilesHandler::resolveReferences(const qe::FieldReader& a_oFields) {
  if (a_oFields.has("loadFailObj")) loadFailObj = a_oFields.getObject("loadFailObj");
}

void EditorTilesHandler::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  // Entering the editor: no stroke, nothing copied, no edit layer.
  GAction::IS_EDITOR_TILE_DRAG() = false;
  GAction::IS_EDITOR_DRAW() = false;
  GAction::IS_COPY_LAYER_EXIST() = false;
  GAction::copyLayer() = -1;
  GData::current_editLayer() = -1;
  save = GTile::SaveData{};
  SetupEditorTiles();
}

void EditorTilesHandler::Start() {
  if (!GData::isInitScene()) return;
  FindHandlers();
  WireEditButtons();
  CScheduleManager::Instance()->AddComponent(this);
  // Back from a test play: the stage that was played comes back onto the board, once every
  // control of the scene has set itself up (the stage field starts at 1-1 on its own).
  if (GData::isTestPlay())
    Func::LateCallFunc(this, [](CComponent* c) { static_cast<EditorTilesHandler*>(c)->LoadTestStage(); });
}

void EditorTilesHandler::OnUpdate(float /*a_fDeltaTime*/) {
  if (!qe::Engine::exists()) return;
  const qe::EventSystem& events = qe::Engine::get().events();
  if (m_bIsStroke) {
    // The cell that took the press hears its release; a press object that went away mid-stroke
    // does not, so a pointer no longer held ends the stroke here as well.
    if (events.pointerHeld())
      AdvanceStroke();
    else
      EndStroke();
  }
  if (events.keyDown(qe::Key::Undo)) UndoLastEdit();
}

// --- set-up

void EditorTilesHandler::SetupEditorTiles() {
  qe::GameObject* board = gameObject();
  if (!board || !qe::Engine::exists()) return;
  // The scene places the board: its local position is the board origin, the cells lie right of
  // and below it.
  rect = board;
  edLayers.clear();
  for (int layer = 0; layer < kLayerCnt; ++layer) {
    qe::GameObject* container = qe::Engine::get().createObject(fmt::format("Layer_{}", layer), board);
    container->makeRect();
    container->setSizeDelta({0.0f, 0.0f});
    container->setLocalPosition({0.0f, 0.0f, 0.0f});
    edLayerObjs[layer] = container;

    LayerCells cells;
    const qe::Color tint = GData::layerColor()[layer];
    for (int column = 0; column < GData::tileMaxWidth; ++column) {
      for (int row = 0; row < GData::tileMaxHeight; ++row) {
        const int index = column * GData::tileMaxHeight + row;
        std::string error;
        qe::GameObject* cell = qe::instantiate(tileTemplate, container, &error);
        if (!cell) {
          BoardLog::Error("editor board: cannot make a cell: " + error);
          return;
        }
        cell->setLocalScale({1.0f, 1.0f, 1.0f});
        const qe::Vec2 at = GTile::GetTileLocalPosFromIdx(index, layer);
        cell->setLocalPosition({at.x, at.y, 0.0f});
        if (qe::GameObject* fg = cell->findChild(TileEdHandler::kTileFgName))
          if (auto* image = fg->getComponent<qe::Image>()) image->color = {tint.r, tint.g, tint.b, image->color.a};
        if (qe::GameObject* label = cell->findChild(TileEdHandler::kIndexName))
          if (auto* text = label->getComponent<qe::Text>()) text->text = std::to_string(index);
        auto* handler = cell->getComponent<TileEdHandler>();
        if (handler) {
          handler->layerDepth = layer;
          handler->editorTilesHandler = this;
          handler->SetActiveTile(layer, false, false);
        }
        cells[index] = handler;
      }
    }
    container->setActive(false);
    edLayers.push_back(cells);
  }

  for (int layer = 0; layer < kLayerCnt; ++layer) {
    std::string error;
    qe::GameObject* blocker = qe::instantiate(stopClickTemplate, edLayerObjs[layer].get(), &error);
    if (!blocker) {
      BoardLog::Error("editor board: cannot make a layer blocker: " + error);
      continue;
    }
    blocker->setName(std::string(kStopClickName));
    blocker->setSizeDelta(kStopClickSize);
    // From the first cell's centre to the centre of the 8 x 9 cells.
    const qe::Vec2 at = GTile::GetTileInitPos(layer) + qe::Vec2{kStopClickSize.x / 2 - GData::tileOffset / 2,
                                                                GData::tileOffset / 2 - kStopClickSize.y / 2};
    blocker->setLocalPosition({at.x, at.y, 0.0f});
    blocker->setAsLastSibling();  // drawn above the cells
    edStopClickObjs[layer] = blocker;
  }

  HideCheckPatternAll();
  tileStatuses.fill(false);
  FindHandlers();
}

void EditorTilesHandler::FindHandlers() {
  qe::GameObject* board = gameObject();
  if (!board) return;
  FindComponent(*board, kStageLevelName, stageLevelHandler);
  FindComponent(*board, kTileCountName, tileCountHandler);
  FindComponent(*board, kLayerButtonsName, layerButtonsHandler);
  FindComponent(*board, kTileTypeInputName, tileTypeHandler);
  FindComponent(*board, kDifficultyName, difficultyHandler);
}

void EditorTilesHandler::WireEditButtons() {
  qe::GameObject* board = gameObject();
  if (!board) return;
  qe::Handle<EditorTilesHandler> self(this);
  auto wire = [&](std::string_view name, void (*action)(EditorTilesHandler&)) {
    auto* button = editor_wiring::FindComponentInScene<qe::Button>(*board, name);
    if (!button) return;
    button->onClick.addListener([self, action] {
      if (EditorTilesHandler* live = self.get()) action(*live);
    });
  };
  wire(kCopyBtnName, [](EditorTilesHandler& b) { b.CopyEditLayer(); });
  wire(kPasteBtnName, [](EditorTilesHandler& b) { b.PasteEditLayer(); });
  wire(kUndoBtnName, [](EditorTilesHandler& b) { b.UndoLastEdit(); });
}

void EditorTilesHandler::LoadTestStage() {
  GData::isTestPlay() = false;
  auto record = GTile::LoadTileLayers(GData::current_chapter(), GData::current_lv(), true, "Test", GData::testSaveName);
  if (!record) {
    ShowLoadFail(CStringTable::TextOr(kTestLoadFailKey, kTestLoadFailMsg));
    return;
  }
  save = std::move(*record);
  LoadStageFromFile();
}

void EditorTilesHandler::ShowLoadFail(std::string_view message) {
  qe::GameObject* box = loadFailObj.get();
  if (!box) return;
  if (qe::GameObject* label = box->findDescendant(kMessageTxtName))
    if (auto* text = label->getComponent<qe::Text>()) text->text = std::string(message);
  box->setActive(true);
}

// --- records

void EditorTilesHandler::LoadStageFromFile() {
  GTile::LoadPlayInfo(save);
  ClearCurrentStageLevel(false);
  if (save.layerInfo) {
    for (const GTile::SaveData::Layer& entry : *save.layerInfo) {
      const std::optional<int> layer = CExtension::ExParseInt(entry.key);
      if (!layer || !IsLayer(*layer)) continue;
      if (entry.cells)
        for (int cell : *entry.cells)
          if (GTile::IsValidTileIdx(cell)) SetActiveTile(*layer, cell, true, false);
      ChangeActiveTilesSetting(*layer, false);
    }
  }
  if (OzStageLevel* stage = stageLevelHandler.get()) stage->UpdateStageLevel();
  if (InputFieldHandler* kinds = tileTypeHandler.get()) kinds->ChangeValue(GData::limitTileMaxTypes());
  UpdateTileCount();
  SetLayerBtnActives();
  // Another stage: the steps of the one before would write its layers into this one.
  m_oHistory.Clear();
  RequestDifficulty();
}

void EditorTilesHandler::SaveCurrentTileStatus() {
  const int layer = GData::current_editLayer();
  if (IsLayer(layer)) save.AddTileList(layer, CellsOf(LayerMask(layer)));
  UpdateTileCount();
}

// --- looks

void EditorTilesHandler::ChangeEditMode(int oldIdx, int newIdx) {
  if (IsLayer(oldIdx)) {
    if (qe::GameObject* container = edLayerObjs[oldIdx].get()) {
      container->setSiblingIndex(oldIdx);
      container->setActive(true);
    }
    ChangeActiveTilesSetting(oldIdx, false);
  }
  HideCheckPatternAll();
  if (newIdx != oldIdx && IsLayer(newIdx)) {
    ChangeSqurePatternVisible(edLayers[newIdx], newIdx, true);
    ChangeActiveTilesSetting(newIdx, true);
    GData::current_depth() = newIdx;
  }
  if (IsLayer(newIdx)) ChangeVisibleMode(newIdx, true);
}

void EditorTilesHandler::ChangeVisibleMode(int layerDepth, bool isVisible) {
  if (!IsLayer(layerDepth)) return;
  if (qe::GameObject* container = edLayerObjs[layerDepth].get()) container->setActive(isVisible);
}

void EditorTilesHandler::ChangeSqurePatternVisible(const LayerCells& tiles, int layerDepth, bool isVisible) {
  if (!IsLayer(layerDepth)) return;
  for (const auto& cell : tiles)
    if (TileEdHandler* c = cell.get()) c->SetPatternVisible(isVisible);
  if (qe::GameObject* blocker = edStopClickObjs[layerDepth].get()) blocker->setActive(!isVisible);
  // The containers are the board's first children, in layer order; the edited one is drawn on
  // top of them all so that nothing covers the cells being drawn.
  if (qe::GameObject* container = edLayerObjs[layerDepth].get()) {
    if (isVisible)
      container->setSiblingIndex(kLayerCnt - 1);
    else
      container->setSiblingIndex(layerDepth);
  }
}

void EditorTilesHandler::HideCheckPatternAll() {
  for (int layer = 0; layer < static_cast<int>(edLayers.size()); ++layer)
    ChangeSqurePatternVisible(edLayers[layer], layer, false);
}

void EditorTilesHandler::ChangeActiveTilesSetting(int layer, bool isEditMode) {
  if (!IsLayer(layer)) return;
  for (const auto& cell : edLayers[layer])
    if (TileEdHandler* c = cell.get()) c->SetEditLook(isEditMode);
}

void EditorTilesHandler::SetActiveTile(int layerDepth, int idx, bool isActive, bool isShowIdx) {
  if (!IsLayer(layerDepth) || !GTile::IsValidTileIdx(idx)) return;
  if (TileEdHandler* cell = edLayers[layerDepth][idx].get()) cell->SetActiveTile(layerDepth, isActive, isShowIdx);
}

// --- counts

std::array<bool, EditorTilesHandler::kCellCnt> EditorTilesHandler::LayerMask(int layerDepth) const {
  std::array<bool, kCellCnt> mask{};
  if (!IsLayer(layerDepth)) return mask;
  for (int i = 0; i < kCellCnt; ++i)
    if (const TileEdHandler* cell = edLayers[layerDepth][i].get()) mask[i] = cell->isActive;
  return mask;
}

int EditorTilesHandler::GetAllTileCnt(const LayerCells& layer) const {
  return static_cast<int>(std::count_if(layer.begin(), layer.end(), [](const qe::Handle<TileEdHandler>& cell) {
    const TileEdHandler* c = cell.get();
    return c && c->isActive;
  }));
}

int EditorTilesHandler::GetAllTileCnt(const std::vector<LayerCells>& layers) const {
  int total = 0;
  for (const LayerCells& layer : layers) total += GetAllTileCnt(layer);
  return total;
}

std::array<bool, EditorTilesHandler::kLayerCnt> EditorTilesHandler::GetEmptyLayerIdx(
    const std::vector<LayerCells>& layers) const {
  std::array<bool, kLayerCnt> hasCells{};
  for (size_t layer = 0; layer < layers.size() && layer < hasCells.size(); ++layer)
    hasCells[layer] = GetAllTileCnt(layers[layer]) > 0;
  return hasCells;
}

void EditorTilesHandler::UpdateTileCount() {
  tileCntAll = GetAllTileCnt(edLayers);
  if (OzTileCount* counter = tileCountHandler.get()) counter->UpdateTileCount(tileCntAll);
}

void EditorTilesHandler::SetLayerBtnActives() {
  const std::array<bool, kLayerCnt> hasCells = GetEmptyLayerIdx(edLayers);
  OzLayerButtons* buttons = layerButtonsHandler.get();
  for (int layer = 0; layer < kLayerCnt; ++layer) {
    // The buttons show or hide the layers they stand for; without them the board does it.
    if (buttons)
      buttons->ChangeActiveMode(layer, hasCells[layer]);
    else
      ChangeVisibleMode(layer, hasCells[layer]);
  }
}

// --- copy, paste, clear

void EditorTilesHandler::CopyEditLayer() {
  const int layer = GData::current_editLayer();
  if (!IsLayer(layer)) return;
  GAction::copyLayer() = layer;
  GAction::IS_COPY_LAYER_EXIST() = true;
}

void EditorTilesHandler::PasteEditLayer() {
  const int target = GData::current_editLayer();
  const int source = GAction::copyLayer();
  if (!IsLayer(target) || !GAction::IS_COPY_LAYER_EXIST() || !IsLayer(source) || source == target) return;
  if (m_bIsStroke) return;
  EditHistory::Step before = StepOf(target);
  const std::array<bool, kCellCnt> copied = LayerMask(source);
  for (int i = 0; i < kCellCnt; ++i) {
    SetActiveTile(target, i, copied[i], true);
    tileStatuses[i] = copied[i];
  }
  // The pasted cells replace the layer's record entry at once, whether it had one or not: the
  // board and the record never disagree after an edit, so a save right after a paste writes
  // what the designer sees.
  save.AddTileList(target, CellsOf(copied));
  UpdateTileCount();
  PushStepIfChanged(std::move(before));
  RequestDifficulty();
}

void EditorTilesHandler::ClearCurrentLayerDepth() { ClearCurrentLayerDepth(GData::current_editLayer(), true); }

void EditorTilesHandler::ClearCurrentLayerDepth(int layerDepth, bool isDeleteSave) {
  if (!IsLayer(layerDepth) || m_bIsStroke) return;
  EditHistory::Step before = StepOf(layerDepth);
  ClearLayer(layerDepth, isDeleteSave);
  PushStepIfChanged(std::move(before));
  RequestDifficulty();
}

void EditorTilesHandler::ClearLayer(int layerDepth, bool isDeleteSave) {
  if (!IsLayer(layerDepth)) return;
  for (int i = 0; i < kCellCnt; ++i) SetActiveTile(layerDepth, i, false, false);
  ChangeVisibleMode(layerDepth, false);
  if (layerDepth == GData::current_editLayer()) {
    if (OzLayerButtons* buttons = layerButtonsHandler.get()) {
      buttons->ChangeEditMode(-1, layerDepth, true);
      buttons->ChangeActiveMode(layerDepth, false);
    }
    ChangeSqurePatternVisible(edLayers[layerDepth], layerDepth, false);
    GData::current_editLayer() = -1;
  }
  UpdateTileCount();
  if (isDeleteSave) {
    // An empty list, which the stage writer drops (zeros would read as tiles in cell 0).
    if (GTile::SaveData::Layer* entry = save.FindLayer(std::to_string(layerDepth)))
      if (entry->cells && !entry->cells->empty()) entry->cells->clear();
  }
}

void EditorTilesHandler::ClearCurrentStageLevel(bool isDeleteSave) {
  if (m_bIsStroke) EndStroke();
  save.stageLevel = GData::current_lv();
  for (int layer = 0; layer < kLayerCnt; ++layer) {
    const OzLayerButtonHandler* button = layerButtonsHandler ? layerButtonsHandler->layerButtons[layer].get() : nullptr;
    // A layer in use by its button's look; a layer with cells is cleared even when its button
    // says otherwise, so that the board is empty afterwards.
    const bool inUse = (button && button->isActive) || (IsLayer(layer) && GetAllTileCnt(edLayers[layer]) > 0);
    if (!inUse) continue;
    GData::current_editLayer() = layer;
    ClearLayer(layer, isDeleteSave);
  }
  GData::current_editLayer() = -1;
  if (isDeleteSave && save.layerInfo) save.layerInfo->clear();
  // A whole new stage: no step of the old one can be taken back into it.
  m_oHistory.Clear();
  if (isDeleteSave) RequestDifficulty();
}

void EditorTilesHandler::RequestDifficulty() {
  StageDifficultyReadout* readout = difficultyHandler.get();
  if (!readout) return;
  // The record takes the kinds limit only when it is saved; the read-out must judge the stage
  // with the limit a save and a test play will give it (as GTile::SavePlayInfo sets it).
  GTile::SaveData judged = save;
  judged.limitTileMaxTypes = GData::limitTileMaxTypes() > 0 ? GData::limitTileMaxTypes() : GData::maxTileSetCnt;
  readout->Request(judged);
}
