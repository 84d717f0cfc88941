/*
 * Throws pooled sparks out of a point and takes them back. Setup must have made the pool before
 * Burst does anything. Each spark in the air is listed with its flight tween; Land returns it when
 * the flight completes, and Reclaim, at the start of each burst, collects those whose flight ended
 * without that call.
 */
#include "play/fx/clear_burst.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/graphic.h"

bool ClearBurst::Setup(qe::GameObject* a_oLayer, const std::string& a_oTemplate, qe::Component* a_oOwner) {
  if (!a_oLayer) return false;
  m_oLayer = a_oLayer;
  m_oOwner = a_oOwner;
  // The template's name is captured by value, because the pool calls this function again later,
  // after Setup has returned.
  m_oPool = std::make_unique<qe::ObjectPool>(
      [a_oTemplate](qe::GameObject* parent) { return qe::instantiate(a_oTemplate, parent); }, a_oLayer, kPrewarm);
  m_oSparks.reserve(kPrewarm);
  return m_oPool->idleCount() > 0;
}

void ClearBurst::Burst(qe::Vec3 a_stWorld, qe::Color a_stColour, int a_nVariant) {
  if (!m_oPool || !m_oLayer || !qe::Engine::exists()) return;
  Reclaim();
  constexpr float kTwoPi = 6.28318530718f;
  qe::TweenManager& tweens = qe::Engine::get().tweens();
  for (int k = 0; k < kSparksPerTile; ++k) {
    qe::GameObject* spark = m_oPool->spawn(m_oLayer.get());
    if (!spark) return;
    spark->setPosition(a_stWorld);
    // A spark from the pool may still be shrunk to 0.35 and faded out; the scale is reset here and
    // the alpha comes back with the colour below.
    spark->setLocalScale({1, 1, 1});
    const qe::Vec3 from = spark->localPosition();
    // Evenly round the tile, turned by half a step for every other tile, each a little further
    // or nearer (a fixed pattern: no draw from the game's seeded source).
    const float angle = (static_cast<float>(k) + 0.5f * static_cast<float>(a_nVariant % 2)) * kTwoPi / kSparksPerTile;
    // For variant 0 the six sparks get the factors 0.7, 1.0, 0.9, 0.8, 0.7 and 1.0, so they reach
    // between 50.4 and 72 pixels.
    const float reach = kDistance * (0.7f + 0.1f * static_cast<float>((k * 3 + a_nVariant) % 4));
    const qe::Vec3 to{from.x + std::cos(angle) * reach, from.y + std::sin(angle) * reach, from.z};
    qe::Image* image = spark->getComponent<qe::Image>();
    if (image) image->color = a_stColour;
    qe::Component* owner = m_oOwner.get();
    qe::TweenHandle flight =
        tweens.localMove(spark, to, kSeconds)
            .ease(qe::Ease::OutCubic)
            .owner(owner)
            .onComplete([this, handle = qe::Handle<qe::GameObject>(spark)] { Land(handle.get()); });
    tweens.scale(spark, {0.35f, 0.35f, 1}, kSeconds).ease(qe::Ease::InQuad).owner(owner);
    if (image) tweens.fade(image, 0, kSeconds).ease(qe::Ease::InQuad).owner(owner);
    m_oSparks.push_back({spark, flight});
  }
}

void ClearBurst::Land(qe::GameObject* a_oSpark) {
  // Compared through the handle, so a null spark clears out the entries whose object is gone.
  std::erase_if(m_oSparks, [a_oSpark](const Spark& s) { return s.object.get() == a_oSpark; });
  if (a_oSpark && m_oPool) m_oPool->despawn(a_oSpark);
}

void ClearBurst::Reclaim() {
  std::erase_if(m_oSparks, [this](const Spark& s) {
    if (s.flight.isActive()) return false;
    if (qe::GameObject* spark = s.object.get(); spark && m_oPool) m_oPool->despawn(spark);
    return true;
  });
}
