#include "editor/oz_tile_count.h"

#include <string>

#include "board/g_data.h"
#include "editor/oz_slp_buttons.h"
#include "platform/ui/graphic.h"

namespace {

constexpr qe::Color kPlayableColor{0, 1, 0, 1};
constexpr qe::Color kUnplayableColor{1, 0, 0, 1};

}  // namespace

void OzTileCount::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  if (qe::GameObject* num = gameObject()->findChild("Num")) tileCnt = num->getComponent<qe::Text>();
  if (qe::GameObject* parent = gameObject()->parent())
    if (qe::GameObject* slp = parent->findChild("SLPButtons")) slpButtonHandler = slp->getComponent<OzSlpButtons>();
  // The board starts empty.
  UpdateTileCount(0);
}

void OzTileCount::UpdateTileCount(int count) {
  // Tiles clear in threes, so only a positive multiple of three can be played to the end.
  const bool isPlayable = count > 0 && count % 3 == 0;
  if (qe::Text* num = tileCnt.get()) {
    num->text = std::to_string(count);
    num->color = isPlayable ? kPlayableColor : kUnplayableColor;
  }
  if (OzSlpButtons* slp = slpButtonHandler.get()) slp->SetRunPossible(isPlayable, isPlayable ? -1 : 3 - count % 3);
}
