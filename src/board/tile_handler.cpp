#include "board/tile_handler.h"

#include <cmath>
#include <utility>

#include "board/fx/play_sound.h"
#include "board/fx_sound_handler.h"
#include "board/g_action.h"
#include "board/g_data.h"
#include "board/inventory_port.h"
#include "board/my_play_scene_manager.h"
#include "board/stage_tile_handler.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/func.h"
#include "framework/sound/game_sounds.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"

namespace {

void FindChild(qe::GameObject& tile, std::string_view name, qe::Handle<qe::GameObject>& part) {
  if (!part) part = tile.findChild(name);
}

void FindImage(qe::GameObject& tile, std::string_view name, qe::Handle<qe::Image>& image) {
  if (image) return;
  if (qe::GameObject* child = tile.findChild(name)) image = child->getComponent<qe::Image>();
}

}  // namespace

void TileHandler::Awake() {
  CComponent::Awake();
  if (GData::isInitScene()) FindParts();
}

void TileHandler::Start() {
  if (!GData::isInitScene()) return;
  // Only the play scene has a bar; elsewhere (the editor) tiles never fly.
  const qe::Scene* root = qe::Engine::exists() ? qe::Engine::get().scenes().activeScene() : nullptr;
  const bool isPlayScene = root && root->name() == MyPlaySceneManager::kSceneName;
  if (!Inventory() && !isPlayScene) return;
  CScheduleManager::Instance()->AddComponent(this);
}

InventoryPort* TileHandler::Inventory() {
  if (!invenHandle) {
    if (qe::GameObject* inventory = MyPlaySceneManager::GetObj(kInventoryObjName)) {
      invenHandle = inventory->getComponent<InventoryPort>();
    }
  }
  return invenHandle.get();
}

void TileHandler::FindParts() {
  qe::GameObject* tile = gameObject();
  if (!tile) return;
  if (!tileRect) tileRect = tile;
  if (!fxSoundHandler) fxSoundHandler = tile->getComponent<FxSoundHandler>();
  FindImage(*tile, kTileImgName, tileImg);
  FindImage(*tile, kBlockImgName, blockImg);
  FindChild(*tile, kClickZoneName, clickZone);
  FindChild(*tile, kStopClickName, stopClick);
  FindImage(*tile, kFlipFaceName, flipFace);
}

void TileHandler::SetTileBlind(bool isBlind) {
  // Tiles are made inactive in the pool and shown blind before they ever wake, so the parts are
  // looked up here as well as when the tile wakes.
  FindParts();
  if (clickZone) clickZone->setActive(!isBlind);
  if (stopClick) stopClick->setActive(isBlind);
}

bool TileHandler::IsBlind() const { return stopClick && stopClick->activeSelf(); }

void TileHandler::SetTileHidden(bool isHidden) {
  FindParts();
  m_bIsHidden = isHidden;
  if (tileImg) tileImg->setEnabled(!isHidden);
  if (blockImg) blockImg->setEnabled(!isHidden);
  if (stopClick) {
    if (auto* shade = stopClick->getComponent<qe::Image>()) shade->setEnabled(!isHidden);
  }
}

void TileHandler::ClearMotion() {
  moveDestination = {};
  totalDistance = {};
  moveDirection = {};
  moveDistance = {};
  isMove = false;
  moveParent.reset();
  invenIdx = -1;
  m_bIsFlyingIn = false;
}

qe::SpritePtr TileHandler::GetTileImg() const { return tileImg ? tileImg->sprite : nullptr; }

void TileHandler::SetTileImg(qe::SpritePtr picture) {
  FindParts();
  if (tileImg) tileImg->sprite = std::move(picture);
}

void TileHandler::SetBlockImg(qe::SpritePtr block) {
  FindParts();
  if (blockImg) blockImg->sprite = block;
  // The overlay takes the face's outline, so a blind tile darkens exactly where the tile is.
  if (stopClick) {
    if (auto* overlay = stopClick->getComponent<qe::Image>()) overlay->sprite = std::move(block);
  }
}

void TileHandler::readFields(const qe::FieldReader& fields) {
  fields.read("aniScaleX", aniScaleX);
  fields.read("aniScaleY", aniScaleY);
  fields.read("hilightDuration", hilightDuration);
  fields.read("moveDuration", moveDuration);
}

unsigned TileHandler::pointerEvents() const {
  return qe::kPointerDown | qe::kPointerUp | qe::kPointerEnter | qe::kPointerExit;
}

void TileHandler::onPointerEvent(qe::PointerEventKind kind, qe::PointerEventData& /*data*/) {
  switch (kind) {
    case qe::kPointerDown:
      LButtonDown();
      break;
    case qe::kPointerUp:
      LButtonUp();
      break;
    case qe::kPointerEnter:
      LButtonEnter();
      break;
    case qe::kPointerExit:
      LButtonExit();
      break;
    default:
      break;
  }
}

void TileHandler::LButtonDown() {
  // A blind tile, or one already taken, has its click zone off.
  if (!clickZone || !clickZone->activeInHierarchy()) {
    AnswerCoveredTap();
    return;
  }
  if (InventoryPort* inventory = Inventory(); inventory && inventory->IsInventoryFull()) return;
  flip.Settle(gameObject());  // the press takes the scale over
  isPressed = true;
  const qe::Vec3 at = gameObject()->localPosition();
  tileIdx = GTile::GetTileIdx1D(layerDepth, qe::Vec2{at.x, at.y});
  ChangeTileAnimation(true);
  if (fxSoundHandler) fxSoundHandler->PlayFx();
}

void TileHandler::AnswerCoveredTap() {
  if (!isField || !IsBlind() || IsHidden()) return;
  shake.Play(gameObject(), this);
  board_fx::PlaySound(GameSounds::kBlocked);
}

void TileHandler::LButtonUp() {
  ChangeTileAnimation(false);
  isPressed = false;
  parentLayer.reset();
  siblingIdx = -1;
  // Depends on tileIdx alone: the hint takes a tile whose click zone it has switched off by
  // setting tileIdx and releasing it.
  if (tileIdx != -1 && stageHandle) {
    if (clickZone) clickZone->setActive(false);
    stageHandle->MoveTileToInven(tileRect.get(), layerDepth, tileIdx);
  }
  tileIdx = -1;
}

void TileHandler::LButtonEnter() { ChangeTileAnimation(true); }

void TileHandler::LButtonExit() {
  ChangeTileAnimation(false);
  // A release after leaving the tile takes nothing, even when the pointer has come back.
  tileIdx = -1;
}

void TileHandler::ChangeTileAnimation(bool isOn) {
  if (!isPressed) return;
  qe::GameObject* tile = gameObject();
  if (!tile || !qe::Engine::exists()) return;
  m_oHilightTween.kill();
  if (isOn) {
    // Lifted onto the board root so that it is drawn above every layer. A tile lifted already
    // (the pointer came back) stays where it is.
    if (!parentLayer && stageHandle && tile->parent()) {
      qe::GameObject* root = stageHandle->BoardRootObj();
      if (root && tile->parent() != root) {
        parentLayer = tile->parent();
        siblingIdx = tile->siblingIndex();
        m_stLayerLocalPos = tile->localPosition();
        tile->setParent(root, true);
      }
    }
    m_oHilightTween = qe::Engine::get().tweens().scale(tile, {aniScaleX, aniScaleY, 1.0f}, hilightDuration).owner(this);
  } else {
    m_oHilightTween = qe::Engine::get().tweens().scale(tile, {1.0f, 1.0f, 1.0f}, hilightDuration).owner(this);
    if (qe::GameObject* layer = parentLayer.get()) {
      tile->setParent(layer, true);
      // Exactly where it was: the undo finds the cell again from this position.
      tile->setLocalPosition(m_stLayerLocalPos);
      if (siblingIdx >= 0) tile->setSiblingIndex(siblingIdx);
    }
    parentLayer.reset();
    siblingIdx = -1;
  }
}

void TileHandler::SetMoveDestination(qe::Vec2 dest, qe::GameObject* parent, int a_nInvenIdx) {
  qe::GameObject* tile = gameObject();
  if (!tile || !parent) return;
  flip.Settle(tile);
  moveParent = parent;
  // Re-parented where it stands first: its local position is then the start in parent space.
  if (tile->parent() != parent) {
    m_bIsFlyingIn = a_nInvenIdx >= 0;
    tile->setParent(parent, true);
  }
  const qe::Vec3 local = tile->localPosition();
  const qe::Vec2 from{local.x, local.y};
  moveDestination = dest;
  totalDistance = dest - from;
  const float length = std::sqrt(totalDistance.x * totalDistance.x + totalDistance.y * totalDistance.y);
  moveDirection = length > 1e-5f ? totalDistance / length : qe::Vec2{};
  isMove = true;
  invenIdx = a_nInvenIdx;
}

bool TileHandler::IsMoveOk(qe::Vec2 arrivePos, qe::Vec2 destinationPos) const {
  const qe::Vec3 at = gameObject()->localPosition();
  const int x = static_cast<int>(at.x);
  const int y = static_cast<int>(at.y);
  if (x < -kMoveBoundX || x > kMoveBoundX || y < -kMoveBoundY || y > kMoveBoundY) return false;
  const int ex = static_cast<int>(std::floor((destinationPos.x - arrivePos.x) * moveDirection.x));
  const int ey = static_cast<int>(std::floor((destinationPos.y - arrivePos.y) * moveDirection.y));
  const int distance = static_cast<int>(std::floor(std::sqrt(static_cast<float>(ex * ex + ey * ey))));
  return distance >= 1 && ex >= 0 && ey >= 0;
}

void TileHandler::OnUpdate(float a_fDeltaTime) {
  if (!isMove) return;
  qe::GameObject* tile = gameObject();
  moveDistance = moveDirection * (GAction::moveSpeed() * a_fDeltaTime);
  const qe::Vec3 at = tile->localPosition();
  const qe::Vec2 next{at.x + moveDistance.x, at.y + moveDistance.y};
  if (IsMoveOk(next, moveDestination)) {
    tile->setLocalPosition({next.x, next.y, at.z});
    return;
  }
  tile->setLocalPosition({moveDestination.x, moveDestination.y, at.z});
  OnArrive();
}

void TileHandler::OnArrive() {
  InventoryPort* inventory = Inventory();
  if (inventory && invenIdx >= 0 && invenIdx < static_cast<int>(inventory->InvenList().size())) {
    // Only a tile coming off the board lands with a sound; the bar closing up slides quietly.
    if (m_bIsFlyingIn) board_fx::PlaySound(GameSounds::kTileLand);
    TileInstancePtr landed = inventory->InvenList()[invenIdx];
    qe::SpritePtr picture = GetTileImg();
    qe::Handle<InventoryPort> bar = inventory;
    Func::LateCallFunc(this, kMatchTestDelay, [bar, landed, picture](CComponent*) {
      if (InventoryPort* live = bar.get()) live->MatchedTiles(live->InvenList(), landed, picture);
    });
  }
  // The put-back follows the tile that carries the undo, not the game-wide flag: bar tiles that
  // land while an undone tile travels must not be put on the board.
  if (tempVar.IsSet()) {
    Func::LateCallFunc(this, kUndoPutBackDelay, [](CComponent* self) {
      auto* handler = static_cast<TileHandler*>(self);
      const TempVar pending = std::exchange(handler->tempVar, {});
      if (StageTileHandler* stage = handler->stageHandle.get())
        stage->AfterUndoOneTile(pending.tileInfo, pending.tileInstance);
    });
  }
  ClearMotion();
}

void TileHandler::onDisable() {
  isPressed = false;
  parentLayer.reset();
  siblingIdx = -1;
  tileIdx = -1;
  tempVar = {};
  m_oHilightTween.kill();
  shake.Stop(gameObject());
  flip.Settle(gameObject());
}
