#pragma once
// A covered tile's answer to a tap: a short wobble about its centre (a rotation that swings a
// few times, shrinks and ends exactly where it began). Rotation and not position, because a
// tile's place on the board is its cell: the cell is read back from its position.
#include "platform/anim/tween.h"

namespace board_fx {

class TileShake {
 public:
  // Short enough to be over before the next tap of a quick player (about 0.3 s apart), wide and
  // quick enough to read as "no" at phone size.
  static constexpr float kSeconds = 0.3f;
  static constexpr float kDegrees = 10.0f;
  static constexpr int kSwings = 3;

  // Starts the shake over when it is already under way.
  void Play(qe::GameObject* a_oTile, qe::Component* a_oOwner);
  // Back at rest at once (the tile leaves the board, or goes back to the pool).
  void Stop(qe::GameObject* a_oTile);
  bool IsShaking() const { return m_oTween.isActive(); }

 private:
  qe::TweenHandle m_oTween;
  float m_fRestDegrees = 0;
  bool m_bIsStarted = false;  // started and not stopped: a dropped tween still left it turned
};

}  // namespace board_fx
