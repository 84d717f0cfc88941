#include "board/stage_tile_handler.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/appearence_obj_cs.h"
#include "board/board_log.h"
#include "board/cover_rule.h"
#include "board/g_action.h"
#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "board/stage_blind_board.h"
#include "board/tile_handler.h"
#include "board/tile_pool_handler.h"
#include "framework/core/float_compare.h"
#include "framework/scene/c_scene_loader.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/tables/k_define.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/scene.h"
#include "services/analytics/m_func.h"

namespace {

std::string DescribeRead(const GTile::StageRead& read) {
  switch (read.status) {
    case GTile::ReadStatus::MISSING:
      return fmt::format("there is no stage at {}", read.place);
    case GTile::ReadStatus::NIL:
      return fmt::format("{} holds no stage", read.place);
    case GTile::ReadStatus::BROKEN:
      return fmt::format("{} is broken ({})", read.place, read.error);
    case GTile::ReadStatus::OK:
      break;
  }
  return {};
}

}  // namespace

void StageTileHandler::resolveReferences(const qe::FieldReader& fields) {
  if (fields.has("tilePoolHandle")) {
    if (qe::GameObject* pool = fields.getObject("tilePoolHandle")) {
      tilePoolHandle = pool->getComponent<TilePoolHandler>();
      if (!tilePoolHandle) fields.error("tilePoolHandle: " + pool->name() + " has no TilePoolHandler");
    }
  }
  if (fields.has("stageTile_rect")) stageTile_rect = fields.getObject("stageTile_rect");
  if (fields.has("invenHandle")) (void)fields.getObject("invenHandle");
}

void StageTileHandler::Awake() {
  CComponent::Awake();
  if (GData::isInitScene()) SetupStageTileObj();
}

void StageTileHandler::Start() {
  if (!GData::isInitScene() || !qe::Engine::exists()) return;
  const qe::Scene* root = qe::Engine::get().scenes().activeScene();
  if (root && root->name() == kEditorSceneName) return;
  // The editor's play button sends the designer here with its test stage.
  if (!LoadStage(GData::isTestPlay())) {
    LeaveUnreadableStage();
    return;
  }
  if (root && root->name() == MyPlaySceneManager::kSceneName) MyPlaySceneManager::handlers()["StageTileHandler"] = this;
}

void StageTileHandler::LeaveUnreadableStage() {
  // A test play keeps its flag, so the editor reads its stage back and says what is missing.
  if (!GData::isTestPlay()) GData::isStageUnreadable() = true;
  const std::string_view scene = GData::isTestPlay() ? KDefine::G_SCENE_NAME_EDITOR : KDefine::G_SCENE_NAME_TITLE;
  CSceneLoader::Instance()->LoadScene(std::string(scene), false, false, false, kLeaveUnreadableSeconds,
                                      qe::LoadSceneMode::Single);
}

qe::GameObject* StageTileHandler::BoardRoot() const { return stageTile_rect ? stageTile_rect.get() : gameObject(); }

void StageTileHandler::SetupStageTileObj() {
  tileLayers.clear();
  tileSortRect = {};
  if (qe::GameObject* root = BoardRoot()) {
    // The back board has set valid_zeroPos from its size; the scene places the root at zero, so
    // after this shift the first build finds it at valid_zeroPos and centres the board.
    root->setLocalPosition(root->localPosition() + qe::Vec3(GData::valid_zeroPos()));
  }
  // The pool may sit after the board in the scene; it must have its pictures before this.
  if (TilePoolHandler* pool = tilePoolHandle.get(); pool && pool->SetupTilePool()) {
    tileImgs = pool->GetCurrentTileImgSet();
  }
}

bool StageTileHandler::LoadStage(bool isTest) {
  return LoadStage(GData::current_chapter(), GData::current_lv(), isTest);
}

bool StageTileHandler::LoadStage(int chapter, int level, bool isTest) {
  const GTile::StageRead read =
      isTest ? GTile::ReadTileLayers(GData::current_chapter(), GData::current_lv(), true, "Test", GData::testSaveName)
             : GTile::ReadTileLayers(std::max(chapter, 1), std::max(level, 1), false);
  if (read.status != GTile::ReadStatus::OK) {
    BoardLog::Error(fmt::format("stage {}-{}: {}; no board is built", isTest ? GData::current_chapter() : chapter,
                                isTest ? GData::current_lv() : level, DescribeRead(read)));
    return false;
  }
  if (!BuildStage(*read.record)) return false;
  BeginPlay();
  return true;
}

void StageTileHandler::BeginPlay() {
  GData::ResetGData();
  // A stage just built is not over: the last stage's result (left by "Next" into a new scene)
  // must not make this stage's buttons act as on a result panel.
  PlayStatus::OnStageBegun();
  if (CSndManager* sound = CSndManager::Instance()) sound->PlayFXSnd(kStageStartSound, 0, false);
  // A designer's test play is no player's play: it reports nothing and counts nothing in the
  // player's record (the interstitial's turn and the continue's offer stay as they were).
  if (GData::isTestPlay()) return;
  MFunc::SendLog("i_scene_play", LogParams{{"option1", GData::GetStrStage()}});
  GData::ComputePlayCount();
}

bool StageTileHandler::BuildStage(const GTile::SaveData& record) {
  TilePoolHandler* pool = tilePoolHandle.get();
  if (!pool || !pool->SetupTilePool()) {
    BoardLog::Error("board: no working tile pool; no board is built");
    return false;
  }
  if (tileImgs.empty()) tileImgs = pool->GetCurrentTileImgSet();
  if (tileImgs.empty()) {
    BoardLog::Error("board: the tile set has no pictures; no board is built");
    return false;
  }

  ClearTileLayerList(tileLayers);
  GTile::history().clear();
  m_bIsLanded = false;  // the layers are about to fly in apart: every tile is drawn
  sData = record;
  GTile::LoadPlayInfo(sData);
  const StageBuilder::Build build = StageBuilder::BuildStage(sData, static_cast<int>(tileImgs.size()),
                                                             GData::limitTileMaxTypes(), qe::Engine::get().random());
  m_nKindLimit = build.kindLimit;
  for (size_t d = 0; d < build.layers.size(); ++d) tileLayers.push_back(MakeEmptyLayer(static_cast<int>(d)));

  // Tiles come in cell order within each layer, so each one is appended after its neighbours
  // of lower cells and the draw order follows the cells.
  for (const StageBuilder::Tile& placed : build.tiles) {
    TileLayer& layer = tileLayers[placed.depth];
    TileInstancePtr tile = MakeOneTile(placed.depth, layer.parrent_obj.get(), tileImgs[placed.picture]);
    if (!tile) {
      BoardLog::Error(
          fmt::format("stage {}-{}: the tile pool made no tile; no board is built", sData.chapter, sData.stageLevel));
      ClearTileLayerList(tileLayers);
      return false;
    }
    layer.tileList[placed.cell] = tile;
    OrderTile(*tile, placed.cell, placed.position);
  }

  if (build.tiles.empty()) {
    BoardLog::Warning(fmt::format("stage {}-{} holds no tile", sData.chapter, sData.stageLevel));
  } else {
    CenterBoard();
  }
  // The cover state holds from the start; the play scene runs the pass again once the layers
  // have flown in, and the input cover keeps every touch off the board until then.
  SetBlindAllLayers();
  const qe::Scene* scene = qe::Engine::get().scenes().activeScene();
  if (scene && scene->name() == MyPlaySceneManager::kSceneName) AppearenceObjCs::StartFlyIn(*this);
  return true;
}

TileLayer StageTileHandler::MakeEmptyLayer(int depth) {
  qe::GameObject* container = qe::Engine::get().createObject(fmt::format("TileLayer_{}", depth), BoardRoot());
  // A point-sized rectangle on the root's origin: tiles are placed relative to it and every
  // layer shares the root's origin, which the cover rule relies on.
  container->makeRect();
  container->setSizeDelta({0.0f, 0.0f});
  container->setLocalPosition({0.0f, 0.0f, 0.0f});
  container->setLocalScale({1.0f, 1.0f, 1.0f});

  TileLayer layer;
  layer.parrent_obj = container;
  layer.parrent_rect = container;
  layer.layerDepth = depth;
  // 8 runs of 9 (TileDirection::VERTICAL): one run per column, so slot i is cell i.
  layer.tileList.assign(GData::tileCellCnt, nullptr);
  return layer;
}

TileInstancePtr StageTileHandler::MakeOneTile(int depth, qe::GameObject* container, qe::SpritePtr picture) {
  TilePoolHandler* pool = tilePoolHandle.get();
  if (!pool) return nullptr;
  if (!picture && !tileImgs.empty()) picture = tileImgs.front();
  return pool->GetTileFromPool(depth, container, picture);
}

void StageTileHandler::OrderTile(TileInstance& tile, int cell, qe::Vec2 position) {
  tile.tile_obj->setLocalPosition({position.x, position.y, 0.0f});
  tile.tile_obj->setSiblingIndex(cell);
  StageBuilder::UpdateTileSortRect(tileSortRect, position);
  tile.tile_handle->isField = true;
  tile.tile_handle->fieldIdx = cell;
}

void StageTileHandler::CenterBoard() {
  qe::GameObject* root = BoardRoot();
  if (!root) return;
  const qe::Vec3 at = root->localPosition();
  // Only a root still where the set-up put it is centred: a rebuild keeps the first centring.
  if (!ExIsEquals(at.x, GData::valid_zeroPos().x) || !ExIsEquals(at.y, GData::valid_zeroPos().y) ||
      !ExIsEquals(at.z, 0))
    return;
  root->setLocalPosition(at + qe::Vec3(GData::boardCenter() - tileSortRect.Center()));
}

void StageTileHandler::ClearTileList(std::vector<TileInstancePtr>& slots) {
  if (TilePoolHandler* pool = tilePoolHandle.get()) {
    for (const TileInstancePtr& tile : slots) pool->ReturnTileToPool(tile);
  }
  slots.clear();
}

void StageTileHandler::ClearTileLayerList(std::vector<TileLayer>& layers) {
  if (&layers == &tileLayers) ReturnUndoTiles();
  for (TileLayer& layer : layers) {
    ClearTileList(layer.tileList);
    if (layer.parrent_obj && qe::Engine::exists()) qe::Engine::get().destroy(layer.parrent_obj.get());
  }
  layers.clear();
}

void StageTileHandler::SetBlindOneLayer(int depth) {
  if (depth < 0 || depth >= static_cast<int>(tileLayers.size())) return;
  StageBlindBoard board(tileLayers);
  CoverRule::SetBlindOneLayer(board, depth);
}

void StageTileHandler::OnBoardLanded() {
  SetBlindAllLayers();
  m_bIsLanded = true;
  UpdateHiddenTiles();
}

void StageTileHandler::UpdateHiddenTiles() {
  for (int d = 0; d < static_cast<int>(tileLayers.size()); ++d)
    GTile::ForEachTileIdx1D(tileLayers[d], [&](int cell) { UpdateHiddenTile(d, cell); });
}

void StageTileHandler::UpdateHiddenTile(int depth, int cell) {
  if (!GTile::IsValidTileIdx(tileLayers, depth, cell)) return;
  const TileInstancePtr& tile = tileLayers[depth].tileList[cell];
  if (!GTile::IsValidTileInstance(tile)) return;
  // Layers of the same parity stack exactly, so a tile two layers up covers this one whole.
  tile->tile_handle->SetTileHidden(m_bIsLanded && GTile::IsValidTileIdx(tileLayers, depth + 2, cell));
}

void StageTileHandler::SetBlindAllLayers() {
  StageBlindBoard board(tileLayers);
  CoverRule::SetBlindAllLayers(board);
}

TileInstancePtr StageTileHandler::TakeTileOffBoard(int depth, int cell) {
  if (!GTile::IsValidTileIdx(tileLayers, depth, cell)) return nullptr;
  TileInstancePtr tile = tileLayers[depth].tileList[cell];
  if (!GTile::IsValidTileInstance(tile)) return nullptr;
  TileHandler& handler = *tile->tile_handle;
  handler.isField = false;
  if (handler.clickZone) handler.clickZone->setActive(false);
  StageBlindBoard board(tileLayers);
  CoverRule::SetTileBlockListByClick(board, TileCell{depth, cell});
  tileLayers[depth].tileList[cell] = nullptr;
  // On its way to the bar it is drawn whatever lay above it, and the tile it stood on shows.
  handler.SetTileHidden(false);
  UpdateHiddenTile(depth - 2, cell);
  return tile;
}
