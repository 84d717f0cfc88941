#include "board/tile_handler.h"

#include "board/g_data.h"
#include "platform/scene/field_reader.h"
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

void TileHandler::FindParts() {
  qe::GameObject* tile = gameObject();
  if (!tile) return;
  if (!tileRect) tileRect = tile;
  FindImage(*tile, kTileImgName, tileImg);
  FindImage(*tile, kBlockImgName, blockImg);
  FindChild(*tile, kClickZoneName, clickZone);
  FindChild(*tile, kStopClickName, stopClick);
}

void TileHandler::SetTileBlind(bool isBlind) {
  // Tiles are made inactive in the pool and shown blind before they ever wake, so the parts are
  // looked up here as well as when the tile wakes.
  FindParts();
  if (clickZone) clickZone->setActive(!isBlind);
  if (stopClick) stopClick->setActive(isBlind);
}

bool TileHandler::IsBlind() const { return stopClick && stopClick->activeSelf(); }

void TileHandler::ClearMotion() {
  moveDestination = {};
  totalDistance = {};
  moveDirection = {};
  moveDistance = {};
  isMove = false;
  moveParent.reset();
  invenIdx = -1;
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
