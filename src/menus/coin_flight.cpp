/*
 * Plays a handful of coins flying from a source object to a target point, reusing the object's
 * children. Awake hides them all; Launch puts up to CoinCountUp::kCoins of them at the source and
 * gives each its own delayed sequence that shows, moves, shrinks and hides it. A coin's active
 * flag is the only record of its flight, and FlyingCount reads it.
 */
#include "menus/coin_flight.h"

#include <algorithm>

#include "menus/coin_count_up.h"
#include "platform/anim/sequence.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"

namespace {

// Half a coin, in the flight's own units: the coins overlap at the start and still read as
// several.
constexpr float kSpread = 24;

}  // namespace

void CoinFlight::resolveReferences(const qe::FieldReader& a_oFields) {
  if (a_oFields.has("sourceObj")) sourceObj = a_oFields.getObject("sourceObj");
}

void CoinFlight::Awake() {
  CComponent::Awake();
  for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->setActive(false);
}

qe::Vec3 CoinFlight::SourcePosition() const {
  if (const qe::GameObject* source = sourceObj.get()) return source->position();
  return gameObject()->position();
}

void CoinFlight::Launch(qe::Vec3 a_stTo) {
  if (!qe::Engine::exists()) return;
  qe::TweenManager& tweens = qe::Engine::get().tweens();
  const qe::Vec3 from = SourcePosition();
  const int coins = std::min(static_cast<int>(gameObject()->childCount()), CoinCountUp::kCoins);
  for (int i = 0; i < coins; ++i) {
    qe::GameObject* coin = gameObject()->child(static_cast<size_t>(i));
    // Tweens left from an earlier flight would pull the coin against the new ones.
    tweens.killAll(coin);
    coin->setActive(false);
    // A little apart at the start, so the handful reads as several coins.
    coin->setPosition(from);
    // The source is a world position; reading it back as local lets the spread be added in the
    // parent's units.
    const qe::Vec3 at = coin->localPosition();
    // With five coins, i - coins / 2 runs from -2 to 2, so x shifts by -48 to 48, and odd coins
    // sit 24 higher.
    coin->setLocalPosition(
        {at.x + kSpread * static_cast<float>(i - coins / 2), at.y + kSpread * static_cast<float>(i % 2), at.z});
    coin->setLocalScale({1, 1, 1});
    const float start = CoinCountUp::kStagger * static_cast<float>(i);
    // The callbacks run later, when the coin may be gone, so they hold a handle rather than the
    // pointer.
    qe::Handle<qe::GameObject> handle(coin);
    tweens.sequence()
        .insertCallback(start,
                        [handle] {
                          if (qe::GameObject* c = handle.get()) c->setActive(true);
                        })
        .insert(start, tweens.move(coin, a_stTo, CoinCountUp::kFlightSeconds).ease(qe::Ease::InQuad))
        .insert(start, tweens.scale(coin, {0.7f, 0.7f, 1}, CoinCountUp::kFlightSeconds))
        .appendCallback([handle] {
          if (qe::GameObject* c = handle.get()) c->setActive(false);
        })
        .owner(this)
        .realtime();
  }
}

int CoinFlight::FlyingCount() const {
  int flying = 0;
  // A coin still waiting for its start is hidden and so not counted.
  for (size_t i = 0; i < gameObject()->childCount(); ++i) flying += gameObject()->child(i)->activeSelf() ? 1 : 0;
  return flying;
}
