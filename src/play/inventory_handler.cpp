/*
 * Runs the bar: it takes tiles in, keeps equal pictures side by side, clears triples and notices
 * when the play is won or lost. AddTileToInvenlist inserts a tile and sends the tiles towards
 * their slots; MatchedTiles then either takes a triple out of inven_list at once and leaves it to
 * RunClearing, or tests for a loss. A triple being cleared lives in m_oClearingTiles instead, so
 * its slots are free already while ResetInventory can still find it. Win and loss are each tested
 * twice, at once and again after a delay, before PlayStatus hears of them.
 */
#include "play/inventory_handler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "board/tile_pool_handler.h"
#include "framework/core/func.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"
#include "play/fx/bar_fx.h"
#include "play/timer_handler.h"

namespace {

float FrameTime() { return qe::Engine::exists() ? qe::Engine::get().time().deltaTime() : 0.0f; }

qe::SpritePtr PictureOf(const TileInstancePtr& tile) { return tile->tile_handle->GetTileImg(); }

// Slots lie side by side to the right of the anchor, slot 0 on the anchor itself and slot 3 three
// offsets along.
qe::Vec2 SlotPosition(int slot) { return {static_cast<float>(slot) * GData::tileOffset, 0.0f}; }

}  // namespace

void InventoryHandler::Awake() {
  CComponent::Awake();
  if (GData::isInitScene()) SetupInventory();
}

void InventoryHandler::SetupInventory() {
  inven_list.clear();
  qe::GameObject* self = gameObject();
  if (!self) return;
  initPos_obj = self->findDescendant(kInitPositionName);
  inven_rect = self->findDescendant(kInvenImgName);
  if (qe::GameObject* image = inven_rect.get()) {
    max_width = image->sizeDelta().x;
    max_height = image->sizeDelta().y;
  }
}

void InventoryHandler::readFields(const qe::FieldReader& fields) {
  fields.read("max_inven", max_inven);
  // A different count is reported as an error, but the value read stays in use.
  if (max_inven != bar_rule::kSlots)
    fields.error("max_inven: " + std::to_string(max_inven) + " slots, but the bar rule (and the solver) has " +
                 std::to_string(bar_rule::kSlots));
}

void InventoryHandler::resolveReferences(const qe::FieldReader& fields) {
  if (auto* pool = fields.getComponentRef<TilePoolHandler>("tilePoolHandle", "TilePoolHandler")) tilePoolHandle = pool;
  if (auto* stage = fields.getComponentRef<StageTileHandler>("stageHandle", "StageTileHandler")) stageHandle = stage;
  if (auto* timer = fields.getComponentRef<TimerHandler>("timerHandle", "TimerHandler")) timerHandle = timer;
}

StageTileHandler* InventoryHandler::Stage() const {
  // The reference set in the scene comes first; the lookup by name serves when it is empty.
  if (StageTileHandler* stage = stageHandle.get()) return stage;
  return MyPlaySceneManager::GetHandler<StageTileHandler>("StageTileHandler");
}

TilePoolHandler* InventoryHandler::Pool() const {
  if (TilePoolHandler* pool = tilePoolHandle.get()) return pool;
  StageTileHandler* stage = Stage();
  return stage ? stage->tilePoolHandle.get() : nullptr;
}

TimerHandler* InventoryHandler::Timer() const {
  if (TimerHandler* timer = timerHandle.get()) return timer;
  qe::GameObject* object = MyPlaySceneManager::GetObj(kStageTimerName);
  return object ? object->getComponent<TimerHandler>() : nullptr;
}

int InventoryHandler::GetSameTileIdxInInven(const std::vector<TileInstancePtr>& a_oList,
                                            const qe::SpritePtr& a_oPicture, bool a_bIsSearchReverse) {
  const int count = static_cast<int>(a_oList.size());
  for (int n = 0; n < count; ++n) {
    // For A, A, B and picture A the forward search gives 0 and the reverse search 1, the last of
    // the run.
    const int i = a_bIsSearchReverse ? count - 1 - n : n;
    if (GTile::IsValidTileInstance(a_oList[i]) && PictureOf(a_oList[i]) == a_oPicture) return i;
  }
  return -1;
}

int InventoryHandler::GetInsertIdx(const std::vector<TileInstancePtr>& a_oList, const qe::SpritePtr& a_oPicture) const {
  // The rule gets the index of the last equal tile, or -1 when there is none. A negative answer
  // means no slot, and AddTileToInvenlist then refuses the tile.
  return bar_rule::InsertSlot(static_cast<int>(a_oList.size()), GetSameTileIdxInInven(a_oList, a_oPicture, true),
                              max_inven);
}

int InventoryHandler::GetInvenIdxFromLocalPos(float a_fLocalX) {
  // The cast cuts towards zero: 1.9 offsets give slot 1, and -0.5 offsets give slot 0 as well. The
  // result is not held within the bar.
  return static_cast<int>(a_fLocalX / GData::tileOffset);
}

TileInstancePtr InventoryHandler::GetSameTile(const qe::GameObject* a_oTileObject) const {
  if (!a_oTileObject) return nullptr;
  for (const TileInstancePtr& tile : inven_list) {
    if (tile && tile->tile_obj.get() == a_oTileObject) return tile;
  }
  return nullptr;
}

bool InventoryHandler::AddTileToInvenlist(const TileInstancePtr& a_oTile) {
  // All refusals that depend on the tile, the room or the anchor come before anything is changed,
  // so false leaves list and history as they were.
  if (!GTile::IsValidTileInstance(a_oTile) || IsInventoryFull() || !initPos_obj) return false;
  const int index = GetInsertIdx(inven_list, PictureOf(a_oTile));
  if (index < 0) return false;
  // Recorded where it lies on the board, before its flight takes it out of the layer.
  GTile::PushTileToHistory(a_oTile, index);
  inven_list.insert(inven_list.begin() + index, a_oTile);
  SortTilesInInven();
  a_oTile->tile_obj->setSiblingIndex(index);
  return true;
}

void InventoryHandler::SortTilesInInven() {
  qe::GameObject* anchor = initPos_obj.get();
  if (!anchor) return;
  for (int i = 0; i < static_cast<int>(inven_list.size()); ++i) {
    const TileInstancePtr& tile = inven_list[i];
    if (!GTile::IsValidTileInstance(tile)) continue;
    // Every tile gets its destination anew, since an insertion moves all those behind it one slot
    // to the right.
    tile->tile_handle->SetMoveDestination(SlotPosition(i), anchor, i);
    tile->tile_obj->setSiblingIndex(i);
  }
}

// Puts the tiles straight onto their slots, where SortTilesInInven sends them there by a movement.
void InventoryHandler::SortTileInInvenlist(std::vector<TileInstancePtr>& a_oList) {
  qe::GameObject* anchor = initPos_obj.get();
  if (!anchor) return;
  for (int i = 0; i < static_cast<int>(a_oList.size()); ++i) {
    const TileInstancePtr& tile = a_oList[i];
    if (!GTile::IsValidTileInstance(tile)) continue;
    TileHandler& handler = *tile->tile_handle;
    const bool wasFlying = handler.isMove;
    // The parent has to change before the position is read, as the local position counts from the
    // parent; only z is kept from it.
    if (tile->tile_obj->parent() != anchor) tile->tile_obj->setParent(anchor, true);
    const qe::Vec3 at = tile->tile_obj->localPosition();
    tile->tile_obj->setLocalPosition({SlotPosition(i).x, SlotPosition(i).y, at.z});
    tile->tile_obj->setSiblingIndex(i);
    // A tile still flying in lands in the next frame at its new slot, so its triple test runs.
    if (wasFlying) handler.SetMoveDestination(SlotPosition(i), anchor, i);
  }
}

void InventoryHandler::MatchedTiles(std::vector<TileInstancePtr>& a_oList, const TileInstancePtr& /*a_oTile*/,
                                    const qe::SpritePtr& a_oPicture) {
  const int a = GetSameTileIdxInInven(a_oList, a_oPicture, false);
  const int count = static_cast<int>(a_oList.size());
  // Equal tiles stand side by side, so the run from the first of them is all of them.
  int equals = 0;
  // With no equal tile a is -1 and the loop must not run, because the index would lie before the
  // list.
  while (a != -1 && a + equals < count && GTile::IsValidTileInstance(a_oList[a + equals]) &&
         PictureOf(a_oList[a + equals]) == a_oPicture)
    ++equals;
  if (!bar_rule::Clears(equals)) {
    CheckPlayerLose(GAction::matchDuration());
    return;
  }
  // Copied before the erase, which drops the list's own pointers to these tiles.
  std::vector<TileInstancePtr> triple(a_oList.begin() + a, a_oList.begin() + a + bar_rule::kTriple);
  GTile::Remove3TilesToHistory(a_oPicture);
  a_oList.erase(a_oList.begin() + a, a_oList.begin() + a + bar_rule::kTriple);
  // Entered before the task starts, so a reset at any point of the clearing finds the tiles; the
  // task takes them out again at its end.
  m_oClearingTiles.insert(m_oClearingTiles.end(), triple.begin(), triple.end());
  startTask(RunClearing(std::move(triple)));
  BarFx::OnTriple(gameObject());
}

// Takes the tiles by value: the task goes on after MatchedTiles has returned, so it needs a list
// of its own.
qe::Task InventoryHandler::RunClearing(std::vector<TileInstancePtr> a_oTiles) {
  const float shrink = GAction::tileMatchSpeed() + FrameTime();
  // The three have landed once each lies at or below its slot's line (they fly in from above).
  auto arrived = [&a_oTiles] {
    // A tile that is no longer valid counts as landed, or the other two would wait for it forever.
    return std::all_of(a_oTiles.begin(), a_oTiles.end(), [](const TileInstancePtr& tile) {
      return !GTile::IsValidTileInstance(tile) || tile->tile_obj->localPosition().y <= 0.0f;
    });
  };
  while (!arrived()) co_await qe::NextFrame();
  for (const TileInstancePtr& tile : a_oTiles) {
    if (GTile::IsValidTileInstance(tile))
      m_oShrinkTweens.push_back(qe::Engine::get()
                                    .tweens()
                                    .scale(tile->tile_obj.get(), {0.0f, 0.0f, 1.0f}, shrink)
                                    .ease(qe::Ease::InBack)
                                    .owner(this));
  }
  BarFx::OnPop(gameObject(), a_oTiles);
  // Drops the handles of finished tweens, so the list does not grow with each triple.
  std::erase_if(m_oShrinkTweens, [](const qe::TweenHandle& tween) { return !tween.isActive(); });
  // One frame longer than the tween, so the shrinking is over before the scale is set back below.
  const float wait = shrink + FrameTime();
  co_await qe::Wait(wait);

  CheckPlayerWin(GAction::matchDuration());
  TilePoolHandler* pool = Pool();
  for (const TileInstancePtr& tile : a_oTiles) {
    // Back to full size before the pool gets it, or the tile would come out again at scale 0.
    if (GTile::IsValidTileInstance(tile)) tile->tile_obj->setLocalScale({1.0f, 1.0f, 1.0f});
    if (pool) pool->ReturnTileToPool(tile);
    std::erase(m_oClearingTiles, tile);
  }
  // The tiles left over are sent to close the gap only now that the triple has gone.
  SortTilesInInven();
  FeedTimer();
}

// The first finished clear starts the stage's timer; later ones, while it runs, only call AddTimer
// with 0. The start is noted in PlayStatus even when no timer object is found.
void InventoryHandler::FeedTimer() {
  TimerHandler* timer = Timer();
  if (PlayStatus::IsTimerRunning()) {
    if (timer) timer->AddTimer(0);
    return;
  }
  if (timer) timer->StartRunTimer();
  PlayStatus::OnTimerStarted();
}

bool InventoryHandler::IsStageEmpty() const {
  StageTileHandler* stage = Stage();
  // No stage must not read as an empty one, or it would count as a win.
  if (!stage) return false;
  // Tiles that an undo is sending back count as well: with none in the layers and one in flight
  // the stage is not empty.
  return GTile::GetTilesCount(stage->tileLayers) + stage->UndoTilesInFlight() <= 0;
}

void InventoryHandler::CheckPlayerLose(float a_fDelay) {
  if (!IsInventoryFull()) return;
  BarFx::OnFullBar(gameObject(), inven_list);
  Func::LateCallFunc(this, FrameTime() + a_fDelay, [](CComponent* self) {
    // Asked again after the delay, because the bar may have got room in the meantime.
    if (!static_cast<InventoryHandler*>(self)->IsInventoryFull()) return;
    // Two tiles' tests can both find the bar full, so a second loss may come due after the lose
    // panel is up. Once the player has chosen to continue, the continue answers it: declared
    // then, it would open the lose panel again over the tiles coming back.
    if (PlayStatus::IsContinuing()) return;
    PlayStatus::DeclareLoss();
  });
}

void InventoryHandler::CheckPlayerWin(float a_fDelay) {
  if (!IsStageEmpty()) return;
  Func::LateCallFunc(this, FrameTime() + a_fDelay, [](CComponent* self) {
    // The stage may have tiles again by now, for example from an undo, and then there is no win.
    if (!static_cast<InventoryHandler*>(self)->IsStageEmpty()) return;
    PlayStatus::DeclareWin();
  });
}

// The order matters: the tasks stop first, because a RunClearing still waiting would hand the same
// tiles to the pool a second time. The tweens end next, so that none shrinks a tile after its
// scale has been set back.
void InventoryHandler::ResetInventory() {
  // Every wait of this bar (triple clears, end tests) belongs to the play that is over.
  stopAllTasks();
  // A tile still shrinking goes back to the pool at full size, and stays so.
  for (qe::TweenHandle& tween : m_oShrinkTweens) tween.kill();
  m_oShrinkTweens.clear();
  TilePoolHandler* pool = Pool();
  for (const TileInstancePtr& tile : m_oClearingTiles) {
    if (GTile::IsValidTileInstance(tile)) tile->tile_obj->setLocalScale({1.0f, 1.0f, 1.0f});
    if (pool) pool->ReturnTileToPool(tile);
  }
  m_oClearingTiles.clear();
  if (StageTileHandler* stage = Stage()) {
    // With a stage at hand the tiles in the bar go through its ClearTileList; without one the list
    // is just emptied.
    stage->ClearTileList(inven_list);
  } else {
    inven_list.clear();
  }
}
