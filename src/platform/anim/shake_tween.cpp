#include "platform/anim/shake_tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace qe {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

ShakeTween::ShakeTween(GameObject* target, float duration, float strength, float vibrato, float randomness,
                       bool fadeOut)
    : Tween(target, nullptr, duration),
      object_(target),
      strength_(strength),
      vibrato_(vibrato > 0 ? vibrato : 0),
      randomness_(std::clamp(randomness, 0.f, 180.f)),
      fadeOut_(fadeOut) {}

void ShakeTween::onStart() {
  GameObject* o = object_.get();
  if (!o) return;
  start_ = o->localRotation();
  // At least one swing out and the way back, however short the tween.
  const int count = std::max(2, static_cast<int>(std::lround(vibrato_ * duration_)));
  Random& random = Engine::get().random();
  float side = random.value() < 0.5f ? -1.f : 1.f;
  waypoints_.assign(count, 0.f);
  for (int i = 0; i + 1 < count; ++i) {
    const float fade = fadeOut_ ? 1.f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.f;
    // Randomness turns each swing away from the plain back-and-forth: seen edge-on (a z
    // rotation), a swing turned by an angle a keeps cos(a) of its size, and past 90 degrees
    // it goes to the other side.
    const float turn = random.rangeF(-randomness_, randomness_) * kDegToRad;
    waypoints_[i] = side * strength_ * fade * std::cos(turn);
    side = -side;
  }
}

void ShakeTween::apply(float p) {
  GameObject* o = object_.get();
  if (!o || waypoints_.empty()) return;
  if (p <= 0 || p >= 1) {
    o->setLocalRotation(start_);
    return;
  }
  const float pos = p * static_cast<float>(waypoints_.size());
  const size_t segment = std::min(static_cast<size_t>(pos), waypoints_.size() - 1);
  const float from = segment == 0 ? 0.f : waypoints_[segment - 1];
  o->setLocalRotation(start_ + lerp(from, waypoints_[segment], pos - static_cast<float>(segment)));
}

}  // namespace qe
