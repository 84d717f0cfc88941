// The board controller's play operations: the pick, the items (undo, hint, shuffle), the
// continue and the restart.
#include <algorithm>
#include <utility>

#include "board/bar_rule.h"
#include "board/fx/shuffle_flip.h"
#include "board/g_action.h"
#include "board/g_data.h"
#include "board/inventory_port.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "board/tile_pool_handler.h"
#include "framework/core/func.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/sound/game_sounds.h"
#include "platform/engine.h"
#include "player/user_data.h"

namespace {

constexpr std::string_view kHintSound = GameSounds::kHint;
constexpr std::string_view kShuffleSound = GameSounds::kShuffle;
constexpr std::string_view kEmptyTitleKey = "TAB_TILE_EMPTY";
constexpr std::string_view kEmptyMessageKey = "DESC_TILE_EMPTY";
// The continue's four undos run together, a moment after the button; its bookkeeping follows
// once they have started.
constexpr int kContinueUndoCount = 4;
constexpr float kContinueUndoDelay = 0.1f;
constexpr float kContinueDoneDelay = 0.5f;
constexpr int kTriple = bar_rule::kTriple;

void PlayFx(std::string_view path) {
  if (CSndManager* sounds = CSndManager::Instance()) sounds->PlayFXSnd(path, sounds->FXSndsVolume(), false);
}

float FrameTime() { return qe::Engine::exists() ? qe::Engine::get().time().deltaTime() : 0.0f; }

}  // namespace

InventoryPort* StageTileHandler::Inventory() const {
  qe::GameObject* inventory = MyPlaySceneManager::GetObj(TileHandler::kInventoryObjName);
  return inventory ? inventory->getComponent<InventoryPort>() : nullptr;
}

bool StageTileHandler::MoveTileToInven(qe::GameObject* /*tileRect*/, int layerDepth, int tileIdx1D,
                                       float /*moveDutation*/) {
  if (!GTile::IsValidTileIdx(tileLayers, layerDepth, tileIdx1D)) return false;
  const TileInstancePtr tile = tileLayers[layerDepth].tileList[tileIdx1D];
  if (!GTile::IsValidTileInstance(tile)) return false;
  TileHandler& handler = *tile->tile_handle;
  InventoryPort* inventory = Inventory();
  // A tile covered since its press (an undone tile landed on it) is not taken, and a full bar
  // takes nothing: the press checked for room, the release cannot, and two presses may share the
  // last slot. Checked before anything changes, so the tile never leaves the board for nowhere.
  if (handler.IsBlind() || !inventory || !inventory->AddTileToInvenlist(tile)) {
    // The press (or the hint) switched its click zone off; the cover rule decides again.
    handler.blindSearchList.clear();
    handler.SetTileBlind(false);
    SetBlindOneLayer(layerDepth);
    return false;
  }
  TakeTileOffBoard(layerDepth, tileIdx1D);
  return true;
}

void StageTileHandler::OrderTileList(int depth) {
  if (!GTile::IsValidLayerDepth(tileLayers, depth)) return;
  qe::GameObject* container = tileLayers[depth].parrent_obj.get();
  int order = 0;
  GTile::ForEachTileIdx1D(tileLayers[depth], [&](int cell) {
    TileInstance& tile = *tileLayers[depth].tileList[cell];
    tile.tile_handle->fieldIdx = cell;
    // A pressed tile is lifted onto the board root; its release puts it back where it was.
    if (tile.tile_obj->parent() != container) return;
    const qe::Vec2 position = GTile::GetTileLocalPosFromIdx(cell, depth);
    tile.tile_obj->setLocalPosition({position.x, position.y, 0.0f});
    tile.tile_obj->setSiblingIndex(order++);
  });
}

void StageTileHandler::LockItems() {
  if (m_bIsItemsLocked) return;
  m_bIsItemsLocked = true;
  MyPlaySceneManager::ChangeItemsActive(false);
}

void StageTileHandler::UnlockItems() {
  if (!m_bIsItemsLocked || m_bIsHintRunning || !m_oUndoTiles.empty()) return;
  m_bIsItemsLocked = false;
  MyPlaySceneManager::ChangeItemsActive(true);
}

bool StageTileHandler::UndoOneTile(bool isUseOk, bool isReContinue, int itemCnt) {
  if (!isReContinue) {
    // The player's own stock is never below none; a negative count passed in means free.
    const int stock = itemCnt == -2 ? std::max(0, GData::GetItemCnt(user_items::ITM_UNDO, 0)) : itemCnt;
    if (stock == 0) return false;
  }
  if (!isUseOk) return false;
  InventoryPort* inventory = Inventory();
  if (!inventory) return false;
  std::vector<TileInstancePtr>& bar = inventory->InvenList();
  if (!isReContinue && bar.empty()) {
    if (MyPlaySceneManager::Hooks().m_oShowEmptyPanel)
      MyPlaySceneManager::Hooks().m_oShowEmptyPanel(kEmptyTitleKey, kEmptyMessageKey);
    return false;
  }
  // One item at a time: an undo travelling or a hint running refuses a second one (the buttons
  // are locked then; this keeps direct calls honest too). A continue's undos fly together.
  if (!isReContinue && (!m_oUndoTiles.empty() || m_bIsHintRunning)) return false;
  if (GTile::history().empty()) return false;

  const GTile::TileInfo record = GTile::history().back();
  const TileInstancePtr entry = inventory->GetSameTile(record.tile_obj.get());
  // The newest record may belong to no bar tile (its picture's triple cleared as it landed), and
  // a tile still flying in has no settled slot: both are refused before anything changes.
  if (!GTile::IsValidTileInstance(entry) || entry->tile_handle->isMove) return false;
  const int slot = static_cast<int>(entry->tile_obj->localPosition().x / GData::tileOffset);
  if (slot < 0 || slot >= static_cast<int>(bar.size()) || bar[slot] != entry) return false;
  if (!GTile::IsValidLayerDepth(tileLayers, record.layerDepth)) return false;
  qe::GameObject* layer = tileLayers[record.layerDepth].parrent_obj.get();
  if (!layer) return false;

  LockItems();
  bar.erase(bar.begin() + slot);
  TileHandler& handler = *entry->tile_handle;
  handler.SetMoveDestination(record.localPosition, layer, -1);
  handler.tempVar = {record, entry};
  inventory->SortTileInInvenlist(bar);
  m_oUndoTiles.push_back(entry);
  PlayStatus::SetUndoTravelling(true);
  GTile::PopTileToHistory();
  if (!isReContinue) PlayFx(GameSounds::kUndo);  // a continue's four undos are the continue's
  return true;
}

void StageTileHandler::AfterUndoOneTile(const GTile::TileInfo& record, const TileInstancePtr& tile) {
  std::erase(m_oUndoTiles, tile);
  PlayStatus::SetUndoTravelling(!m_oUndoTiles.empty());
  const int cell = GTile::GetTileIdx1D(record.layerDepth, record.localPosition);
  if (GTile::IsValidTileInstance(tile) && GTile::IsValidLayerDepth(tileLayers, record.layerDepth) &&
      GTile::IsValidTileIdx(cell) && !GTile::IsValidTileIdx(tileLayers, record.layerDepth, cell)) {
    tileLayers[record.layerDepth].tileList[cell] = tile;
    TileHandler& handler = *tile->tile_handle;
    handler.isField = true;
    handler.blindSearchList.clear();
    handler.SetTileBlind(false);
    OrderTileList(record.layerDepth);
    // The other tiles' lists are right as they stand (every pick released its cover); the pass
    // adds the returned tile to the tiles it covers and gives it its own list.
    SetBlindAllLayers();
    UpdateHiddenTiles();  // the returned tile stands on the one two layers below it again
  }
  UnlockItems();
}

void StageTileHandler::ReturnUndoTiles() {
  if (TilePoolHandler* pool = tilePoolHandle.get()) {
    for (const TileInstancePtr& tile : m_oUndoTiles) pool->ReturnTileToPool(tile);
  }
  m_oUndoTiles.clear();
  PlayStatus::SetUndoTravelling(false);
}

void StageTileHandler::Undo4Tiles() {
  const int generation = m_nPlayGeneration;
  for (int i = 0; i < kContinueUndoCount; ++i) {
    Func::LateCallFunc(this, kContinueUndoDelay, [generation](CComponent* self) {
      auto* stage = static_cast<StageTileHandler*>(self);
      if (stage->m_nPlayGeneration == generation) stage->UndoOneTile(true, PlayStatus::IsContinuing(), -2);
    });
  }
  Func::LateCallFunc(this, kContinueDoneDelay, [generation](CComponent* self) {
    if (static_cast<StageTileHandler*>(self)->m_nPlayGeneration != generation) return;
    GData::ComputePlayCount();
    GData::ResetResult();
    PlayStatus::EndContinue();
  });
}

bool StageTileHandler::HintOneMatch(bool isUseOk, int itemCnt) {
  if (itemCnt == 0 || !isUseOk) return false;
  if (m_bIsHintRunning || !m_oUndoTiles.empty()) return false;
  InventoryPort* inventory = Inventory();
  if (!inventory) return false;
  const std::vector<TileInstancePtr>& bar = inventory->InvenList();
  const std::vector<std::pair<int, int>> board = GTile::GetTileIdx1D(tileLayers);
  if (board.empty()) return false;
  auto pictureAt = [&](const std::pair<int, int>& at) {
    return tileLayers[at.first].tileList[at.second]->tile_handle->GetTileImg();
  };
  auto countInBar = [&](const qe::SpritePtr& picture) {
    return static_cast<int>(std::count_if(bar.begin(), bar.end(), [&](const TileInstancePtr& t) {
      return GTile::IsValidTileInstance(t) && t->tile_handle->GetTileImg() == picture;
    }));
  };

  qe::SpritePtr picture;
  int inBar = 0;
  const int free = inventory->GetEmptySlotCnt();
  if (bar.empty()) {
    picture = pictureAt(board[qe::Engine::get().random().range(0, static_cast<int>(board.size()))]);
  } else if (free <= 0) {
    return false;
  } else if (free == 1) {
    for (const TileInstancePtr& tile : bar) {
      if (!GTile::IsValidTileInstance(tile)) continue;
      if (countInBar(tile->tile_handle->GetTileImg()) > 1) {
        picture = tile->tile_handle->GetTileImg();
        break;
      }
    }
    if (!picture) return false;
    inBar = countInBar(picture);
  } else {
    if (!GTile::IsValidTileInstance(bar.front())) return false;
    picture = bar.front()->tile_handle->GetTileImg();
    inBar = countInBar(picture);
  }

  // Collected before anything changes: a picture whose tiles on the board cannot complete the
  // triple (a stage built without multiples of three), or a triple already complete in the bar
  // and waiting for its test, is refused and costs nothing.
  const int need = kTriple - inBar;
  std::vector<TileInstancePtr> targets;
  for (const auto& at : board) {
    if (static_cast<int>(targets.size()) >= need) break;
    if (pictureAt(at) == picture) targets.push_back(tileLayers[at.first].tileList[at.second]);
  }
  if (need <= 0 || static_cast<int>(targets.size()) < need) return false;

  m_bIsHintRunning = true;
  LockItems();
  PlayFx(kHintSound);
  startTask(RunHint(std::move(targets), m_nPlayGeneration));
  return true;
}

qe::Task StageTileHandler::RunHint(std::vector<TileInstancePtr> targets, int generation) {
  qe::SpritePtr picture;
  for (const TileInstancePtr& target : targets) {
    if (m_nPlayGeneration != generation) co_return;
    // A target the player took meanwhile is skipped.
    if (!GTile::IsValidTileInstance(target) || !target->tile_handle->isField) continue;
    TileHandler& handler = *target->tile_handle;
    handler.blindSearchList.clear();
    handler.SetTileBlind(false);
    if (handler.clickZone) handler.clickZone->setActive(false);
    if (!picture) picture = handler.GetTileImg();
    handler.tileIdx = handler.fieldIdx;
    handler.LButtonDown();
    handler.LButtonUp();
    const float wait = GAction::matchDuration() + FrameTime();
    co_await qe::Wait(wait);
    if (m_nPlayGeneration != generation) co_return;
    if (InventoryPort* inventory = Inventory()) inventory->MatchedTiles(inventory->InvenList(), nullptr, picture);
  }
  m_bIsHintRunning = false;
  UnlockItems();
}

bool StageTileHandler::ShuffleStage(bool isUseOk, int itemCnt) {
  if (itemCnt == 0 || !isUseOk) return false;
  // The hint's targets are chosen by picture; they must keep it until they are taken.
  if (m_bIsHintRunning) return false;
  const std::vector<std::pair<int, int>> p = GTile::GetTileIdx1D(tileLayers);
  const std::vector<qe::SpritePtr> shown = board_fx::ShownPictures(tileLayers, p);
  std::vector<std::pair<int, int>> q = p;
  const int n = static_cast<int>(q.size());
  qe::Random& random = qe::Engine::get().random();
  for (int i = 0; i < n; ++i) std::swap(q[i], q[random.range(0, n)]);
  for (int i = 0; i < n; ++i) {
    GTile::SwapTwoTiles(tileLayers, TileCell{p[i].first, p[i].second}, TileCell{q[i].first, q[i].second});
  }
  board_fx::PlayShuffle(tileLayers, p, shown);
  PlayFx(kShuffleSound);
  return true;
}

void StageTileHandler::RestartStage() {
  ++m_nPlayGeneration;
  ClearTileLayerList(tileLayers);
  if (InventoryPort* inventory = Inventory()) inventory->ResetInventory();
  m_bIsHintRunning = false;
  UnlockItems();
  // The stage file can go between two plays (a stage editor's save, a damaged disk).
  if (!LoadStage(GData::isTestPlay())) {
    LeaveUnreadableStage();
    return;
  }
  if (MyPlaySceneManager::Hooks().m_oOnStageRestarted) MyPlaySceneManager::Hooks().m_oOnStageRestarted();
}
