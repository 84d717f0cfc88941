#pragma once
// The burst of a triple clear: as each tile pops, a few sparks in its picture's colour fly out
// of it, shrink and fade. Sparks are copies of one template, kept in a pool under the burst's
// layer: a burst takes them from the pool and each goes back when it has faded, so clearing
// makes no new objects once the pool holds enough for the sparks in the air.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/pool.h"
#include "platform/anim/tween.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

class ClearBurst {
 public:
  static constexpr int kSparksPerTile = 6;
  // About as long as the tiles' own shrink and a little more, so the sparks outlive the tiles.
  static constexpr float kSeconds = 0.45f;
  // Design pixels a spark travels: about one tile pitch (80), so a burst stays within its slot
  // and the two beside it.
  static constexpr float kDistance = 72.0f;
  // Two triples can pop within one burst's time (a hint's triple right after the player's).
  static constexpr int kPrewarm = 2 * 3 * kSparksPerTile;

  ClearBurst() = default;
  ClearBurst(const ClearBurst&) = delete;
  ClearBurst& operator=(const ClearBurst&) = delete;

  // Makes the pool of sparks under `layer` from the template; false when there is no layer or
  // the template makes nothing.
  bool Setup(qe::GameObject* a_oLayer, const std::string& a_oTemplate, qe::Component* a_oOwner);
  // Sparks from the world position in the colour; `variant` turns the pattern, so three tiles
  // side by side do not burst alike.
  void Burst(qe::Vec3 a_stWorld, qe::Color a_stColour, int a_nVariant);

  size_t SparksInTheAir() const { return m_oSparks.size(); }
  size_t IdleSparks() const { return m_oPool ? m_oPool->idleCount() : 0; }
  bool IsSpark(const qe::GameObject* a_oObject) const { return m_oPool && m_oPool->isSpawned(a_oObject); }

 private:
  struct Spark {
    qe::Handle<qe::GameObject> object;
    qe::TweenHandle flight;
  };
  // Gives back the sparks whose flight ended without its callback (their layer went inactive).
  void Reclaim();
  void Land(qe::GameObject* a_oSpark);

  std::unique_ptr<qe::ObjectPool> m_oPool;
  qe::Handle<qe::GameObject> m_oLayer;
  qe::Handle<qe::Component> m_oOwner;
  std::vector<Spark> m_oSparks;  // in the air
};
