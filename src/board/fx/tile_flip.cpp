/*
 * Drives one tile's turn as a sequence of scale tweens, with the swap from face to picture placed
 * where the width is zero. Play and Settle share the started flag, the face and picture handles
 * and the saved alpha; HideFace is the one place that undoes the swap, whether the turn gets there
 * or is cut short.
 */
#include "board/fx/tile_flip.h"

#include <utility>

#include "platform/anim/sequence.h"
#include "platform/engine.h"
#include "platform/ui/graphic.h"

namespace board_fx {

void TileFlip::Play(qe::GameObject* a_oTile, qe::Image* a_oPicture, qe::Image* a_oFace, qe::SpritePtr a_oShown,
                    float a_fDelay, qe::Component* a_oOwner) {
  if (!a_oTile || !qe::Engine::exists()) return;
  // Must come before the alpha is read below: a turn still under way holds the picture at alpha 0,
  // which would be saved as its normal value and leave it clear for good.
  Settle(a_oTile);
  m_bIsStarted = true;
  m_oFace = a_oFace;
  m_oPicture = a_oFace ? a_oPicture : nullptr;
  if (a_oFace) {
    a_oFace->sprite = std::move(a_oShown);
    a_oFace->gameObject()->setActive(true);
  }
  // The old picture's see-through parts must not let the new one show.
  if (qe::Image* picture = m_oPicture.get()) {
    m_fPictureAlpha = picture->color.a;
    picture->color.a = 0;
  }
  qe::TweenManager& tweens = qe::Engine::get().tweens();
  const float lift = kLiftScale;
  qe::Sequence& turn = tweens.sequence();
  turn.append(tweens.scale(a_oTile, {lift, lift, 1}, kLiftSeconds).ease(qe::Ease::OutQuad));
  turn.append(tweens.scale(a_oTile, {0, lift, 1}, kTurnSeconds).ease(qe::Ease::InQuad));
  turn.appendCallback([this] { HideFace(); });
  turn.append(tweens.scale(a_oTile, {lift, lift, 1}, kTurnSeconds).ease(qe::Ease::OutQuad));
  turn.append(tweens.scale(a_oTile, {1, 1, 1}, kSettleSeconds).ease(qe::Ease::InOutQuad));
  turn.onComplete([this] { m_bIsStarted = false; });
  turn.delay(a_fDelay).owner(a_oOwner);
  m_oTurn = turn;
}

void TileFlip::Settle(qe::GameObject* a_oTile) {
  if (!m_bIsStarted) return;
  m_bIsStarted = false;
  m_oTurn.kill();
  // The killed turn may not have reached its callback, so the swap is finished here.
  HideFace();
  if (a_oTile) a_oTile->setLocalScale({1, 1, 1});
}

qe::SpritePtr TileFlip::ShownPicture() const {
  const qe::Image* face = m_oFace.get();
  return face && face->gameObject()->activeSelf() ? face->sprite : nullptr;
}

void TileFlip::HideFace() {
  if (qe::Image* face = m_oFace.get()) face->gameObject()->setActive(false);
  if (qe::Image* picture = m_oPicture.get()) picture->color.a = m_fPictureAlpha;
  // Once let go, a second call, as when Settle follows the callback, leaves the picture's alpha
  // alone.
  m_oPicture.reset();
}

}  // namespace board_fx
