#pragma once
// A shuffled tile's turn: it lifts, turns edge-on (its width to nothing), turns back showing its
// new picture, and settles. The tile's picture, which the game plays with, changes at once; until
// the tile stands edge-on the picture is drawn clear and the tile's face (a child in front of it)
// shows the picture it had.
#include "platform/anim/tween.h"
#include "platform/core/handle.h"
#include "platform/res/sprite.h"

namespace qe {
class Image;
}

namespace board_fx {

class TileFlip {
 public:
  // The whole turn takes about a third of a second: long enough to see the pictures change,
  // short enough that the board answers taps again before a player's next look (a tap during
  // the turn settles that tile at once).
  static constexpr float kLiftSeconds = 0.08f;
  static constexpr float kTurnSeconds = 0.09f;  // each way
  static constexpr float kSettleSeconds = 0.08f;
  static constexpr float kSeconds = kLiftSeconds + 2 * kTurnSeconds + kSettleSeconds;
  static constexpr float kLiftScale = 1.1f;

  // Starts the turn after `delay` seconds; the face shows `shown` in place of the picture until
  // the tile is edge-on. Without a face the new picture shows from the start.
  void Play(qe::GameObject* a_oTile, qe::Image* a_oPicture, qe::Image* a_oFace, qe::SpritePtr a_oShown, float a_fDelay,
            qe::Component* a_oOwner);
  // Ends the turn at once: full size, upright, the new picture showing.
  void Settle(qe::GameObject* a_oTile);
  bool IsPlaying() const { return m_bIsStarted; }
  // The picture the face shows while it does, or null.
  qe::SpritePtr ShownPicture() const;

 private:
  void HideFace();

  qe::TweenHandle m_oTurn;
  qe::Handle<qe::Image> m_oFace;
  qe::Handle<qe::Image> m_oPicture;
  float m_fPictureAlpha = 1;
  bool m_bIsStarted = false;
};

}  // namespace board_fx
