/*
 * Points a hand at one free tile of the first stage and dims the board around it until that tile
 * leaves its cell. OnUpdate drives it by phase: while waiting it looks each frame for a board in
 * view and then lets Begin pick a tile; while guiding it asks IsTaken first and then shows or
 * hides the pictures with the board; once done it returns at once. Place measures the tile afresh,
 * so the strips and the hand fit where it lies at that moment. The tile is held weakly, with its
 * layer and cell remembered beside it, so the guide does not keep it alive.
 */
#include "play/first_move_guide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/my_play_scene_manager.h"
#include "board/stage_tile_handler.h"
#include "board/tile_handler.h"
#include "framework/core/c_schedule_manager.h"
#include "platform/engine.h"
#include "play/board_in_view.h"

namespace {

// The dimmed strips around the tile: above, below, left and right of it.
constexpr std::array<std::string_view, 4> kDims = {"DimTop", "DimBottom", "DimLeft", "DimRight"};

// The back board's picture leaves this much round its face for its shadow.
constexpr float kFrameInset = 10;

struct Box {
  float x0, y0, x1, y1;
};

// An object's rectangle in the local space of `space`.
Box BoxIn(const qe::GameObject& a_oSpace, const qe::GameObject& a_oObject) {
  // Goes from the object's own space to the world and from there into the target space, so the two
  // need not be parent and child.
  const qe::Affine m = a_oSpace.worldMatrix().inverse() * a_oObject.worldMatrix();
  const qe::Rect r = a_oObject.rect();
  // Starts inside out, so the first corner replaces all four bounds.
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  // All four corners are needed: under a rotation the two ends of one diagonal no longer give the
  // bounds.
  for (const qe::Vec2 corner : {r.min(), r.max(), qe::Vec2{r.x, r.y + r.h}, qe::Vec2{r.x + r.w, r.y}}) {
    const qe::Vec2 p = m.apply(corner);
    b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  }
  return b;
}

void SetBox(qe::GameObject* a_oObject, float x0, float y0, float x1, float y1) {
  if (!a_oObject) return;
  // A strip turned inside out, as when the hole reaches past the frame, gets size 0: x0 = 10 and
  // x1 = 4 give width 0, not -6.
  const float w = std::max(0.0f, x1 - x0), h = std::max(0.0f, y1 - y0);
  a_oObject->setLocalPosition({(x0 + x1) / 2, (y0 + y1) / 2, 0});
  a_oObject->setSizeDelta({w, h});
}

}  // namespace

// Both the open stage and the stage in play must be 1-1, so playing 1-1 again after a later stage
// has opened shows no guide.
bool FirstMoveGuide::IsFirstStage() {
  const UserData& user = GData::userData();
  return !GData::isTestPlay() && user.openChapter == 1 && user.openLevel == 1 && GData::current_chapter() == 1 &&
         GData::current_lv() == 1;
}

// Two passes: the first counts the free tiles by picture, the second takes the first tile whose
// count beats the best so far. Only a strictly higher count wins, so with free pictures A, B, B, A
// both count 2 and the first A stays chosen.
std::shared_ptr<TileInstance> FirstMoveGuide::PickTile(const StageTileHandler& a_oStage) {
  std::map<const qe::Sprite*, int> freeOf;
  std::vector<TileInstancePtr> free;
  for (const TileLayer& layer : a_oStage.tileLayers)
    for (const TileInstancePtr& tile : layer.tileList) {
      if (!GTile::IsValidTileInstance(tile) || tile->tile_handle->IsBlind()) continue;
      free.push_back(tile);
      ++freeOf[tile->tile_handle->GetTileImg().get()];
    }
  TileInstancePtr best;
  int most = 0;
  for (const TileInstancePtr& tile : free)
    if (const int n = freeOf[tile->tile_handle->GetTileImg().get()]; n > most) {
      most = n;
      best = tile;
    }
  return best;
}

void FirstMoveGuide::Start() {
  CComponent::Start();
  SetShown(false);
  // The pictures are already hidden here, so a scene that is not set up leaves the guide invisible
  // and off the frame loop.
  if (!GData::isInitScene()) return;
  if (!IsFirstStage()) m_ePhase = Phase::kDone;
  // On the frame loop also when done: a restart may bring the guide back.
  CScheduleManager::Instance()->AddComponent(this);
  MyPlaySceneManager::AddHandler("FirstMoveGuide", this);
}

void FirstMoveGuide::Restart() {
  // The tile of the old play is dropped along with the bob; Begin sets a new one together with its
  // layer and cell.
  m_oBob.kill();
  SetShown(false);
  m_oTile.reset();
  m_ePhase = IsFirstStage() ? Phase::kWaiting : Phase::kDone;
}

void FirstMoveGuide::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  if (m_ePhase == Phase::kDone) return;
  // Looked up once: a lookup by name makes a string each time.
  if (!m_oStage) m_oStage = MyPlaySceneManager::GetHandler<StageTileHandler>("StageTileHandler");
  StageTileHandler* stage = m_oStage.get();
  if (!stage) return;
  if (m_ePhase == Phase::kWaiting) {
    if (IsBoardInView()) Begin(*stage);
    return;
  }
  // Tested before the visibility, so the guide also ends when the tile is gone while the board is
  // out of view.
  if (IsTaken()) {
    End();
    return;
  }
  const bool isReady = IsBoardInView();
  // Acts on a change only, or when the hand should bob but its tween no longer runs; Place then
  // starts a new one.
  if (isReady != m_bIsShown || (isReady && !m_oBob.isActive())) {
    SetShown(isReady);
    if (isReady) Place();
  }
}

void FirstMoveGuide::Begin(StageTileHandler& a_oStage) {
  const TileInstancePtr tile = PickTile(a_oStage);
  // With no free tile the phase stays at waiting, so the next frame tries again.
  if (!tile) return;
  m_oTile = tile;
  m_nLayer = tile->tile_handle->layerDepth;
  m_nCell = tile->tile_handle->fieldIdx;
  m_ePhase = Phase::kGuiding;
  SetShown(true);
  Place();
}

// The tile counts as taken when it has expired, is no longer valid, or its remembered cell holds
// something else. The bounds are tested first, since the layers may have been rebuilt with fewer
// cells.
bool FirstMoveGuide::IsTaken() const {
  const TileInstancePtr tile = m_oTile.lock();
  const StageTileHandler* stage = m_oStage.get();
  if (!tile || !stage || !GTile::IsValidTileInstance(tile)) return true;
  if (m_nLayer < 0 || m_nLayer >= static_cast<int>(stage->tileLayers.size())) return true;
  const auto& slots = stage->tileLayers[static_cast<size_t>(m_nLayer)].tileList;
  return m_nCell < 0 || m_nCell >= static_cast<int>(slots.size()) || slots[static_cast<size_t>(m_nCell)] != tile;
}

void FirstMoveGuide::Place() {
  const TileInstancePtr tile = m_oTile.lock();
  qe::GameObject* self = gameObject();
  if (!tile || !tile->tile_obj) return;
  // On whole units: strips that meet on a fraction of a pixel leave a light line between them.
  Box hole = BoxIn(*self, *tile->tile_obj);
  // Rounded outwards, so the hole never cuts into the tile: 10.3 to 89.6 becomes 10 to 90.
  hole = {std::floor(hole.x0), std::floor(hole.y0), std::ceil(hole.x1), std::ceil(hole.y1)};
  // The board's frame bounds the dim; without it, the guide's own rectangle does.
  const qe::GameObject* board = self->root()->findDescendant("BackBoard");
  Box frame = board ? BoxIn(*self, *board) : BoxIn(*self, *self);
  if (board) frame = {frame.x0 + kFrameInset, frame.y0 + kFrameInset, frame.x1 - kFrameInset, frame.y1 - kFrameInset};
  // The upper and lower strips take the frame's full width and the side strips only the hole's
  // height, so they meet without overlapping; an overlap would look darker.
  SetBox(self->findChild(kDims[0]), frame.x0, hole.y1, frame.x1, frame.y1);
  SetBox(self->findChild(kDims[1]), frame.x0, frame.y0, frame.x1, hole.y0);
  SetBox(self->findChild(kDims[2]), frame.x0, hole.y0, hole.x0, hole.y1);
  SetBox(self->findChild(kDims[3]), hole.x1, hole.y0, frame.x1, hole.y1);
  qe::GameObject* hand = self->findChild("Hand");
  if (!hand) return;
  // For a tile from 0 to 80 on both axes the hand lands at x = 40 + 16 = 56 and y = 40 - 44 = -4.
  m_stHandAt = {(hole.x0 + hole.x1) / 2 + (hole.x1 - hole.x0) * 0.2f,
                (hole.y0 + hole.y1) / 2 - (hole.y1 - hole.y0) * kHandDrop};
  hand->setLocalPosition({m_stHandAt.x, m_stHandAt.y, 0});
  // The old bob must end first, or two endless tweens would pull at the same hand.
  m_oBob.kill();
  m_oBob = qe::Engine::get()
               .tweens()
               .localMove(hand, {m_stHandAt.x, m_stHandAt.y + kBobDistance, 0}, kBobSeconds)
               .ease(qe::Ease::InOutSine)
               .loops(-1, qe::LoopType::Yoyo)
               .owner(this);
}

void FirstMoveGuide::SetShown(bool a_bIsShown) {
  // The guide's own object stays on the frame loop; only its pictures come and go.
  for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->setActive(a_bIsShown);
  m_bIsShown = a_bIsShown;
}

void FirstMoveGuide::End() {
  m_oBob.kill();
  SetShown(false);
  m_ePhase = Phase::kDone;
}
