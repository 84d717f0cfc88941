/*
 * Shakes a tile by running a progress value from 0 to 1 and adding Wobble's angle to the rotation
 * the tile had at the start.
 */
#include "board/fx/tile_shake.h"

#include "board/fx/wobble.h"
#include "platform/engine.h"

namespace board_fx {

void TileShake::Play(qe::GameObject* a_oTile, qe::Component* a_oOwner) {
  if (!a_oTile || !qe::Engine::exists()) return;
  // Puts a tile caught mid-swing back at rest first; otherwise its tilted angle would be taken as
  // the new rest.
  Stop(a_oTile);
  m_fRestDegrees = a_oTile->localRotation();
  m_bIsStarted = true;
  const float rest = m_fRestDegrees;
  qe::Handle<qe::GameObject> tile(a_oTile);
  m_oTween = qe::Engine::get()
                 .tweens()
                 .value(
                     a_oTile, [] { return 0.0f; },
                     [tile, rest](float p) {
                       // At p = 0.25, three swings give sin(270°) = -1, so the tile stands 10 x
                       // 0.75 = 7.5 degrees below rest.
                       if (qe::GameObject* o = tile.get()) o->setLocalRotation(rest + Wobble(p, kDegrees, kSwings));
                     },
                     1.0f, kSeconds)
                 .owner(a_oOwner);
}

void TileShake::Stop(qe::GameObject* a_oTile) {
  if (!m_bIsStarted) return;
  m_bIsStarted = false;
  m_oTween.kill();
  if (a_oTile) a_oTile->setLocalRotation(m_fRestDegrees);
}

}  // namespace board_fx
