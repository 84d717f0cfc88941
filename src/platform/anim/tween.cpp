#include "platform/anim/tween.h"

#include <cmath>
#include <limits>

#include "platform/anim/time_tolerance.h"

namespace qe {
namespace {

bool objectHolds(const GameObject* o, bool needActive) {
  return o && !o->isDestroyed() && (!needActive || o->activeInHierarchy());
}

bool componentHolds(const Component* c, bool needActive) {
  return c && !c->isDestroyMarked() && objectHolds(c->gameObject(), needActive);
}

// A handle that was never set binds nothing; one that was set must still point at a live thing.
template <class T>
bool bound(const Handle<T>& h) {
  return h.cell() != nullptr;
}

}  // namespace

Tween::Tween(GameObject* target, Component* subject, float duration)
    : duration_(duration > 0 ? duration : 0), target_(target), subject_(subject) {}

Tween::~Tween() = default;

Tween& Tween::loops(int count, LoopType type) {
  loops_ = count == 0 ? 1 : (count < 0 ? -1 : count);
  loopType_ = type;
  return *this;
}

double Tween::totalDuration() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return delay_ + static_cast<double>(duration_) * loops_;
}

TweenHandle Tween::handle() { return TweenHandle(*this); }

void Tween::kill(bool complete) {
  if (finished()) return;
  if (complete && bindingsHold(true))
    forceComplete();
  else
    killed_ = true;
}

bool Tween::bindingsHold(bool needActive) const {
  if (bound(target_) && !objectHolds(target_.get(), needActive)) return false;
  if (bound(subject_) && !componentHolds(subject_.get(), needActive)) return false;
  if (bound(owner_) && !componentHolds(owner_.get(), needActive)) return false;
  return true;
}

bool Tween::involves(const GameObject* object) const { return !finished() && object && target_.get() == object; }

bool Tween::involvesOwner(const Component* component) const {
  return !finished() && component && owner_.get() == component;
}

void Tween::start() {
  if (started_) return;
  started_ = true;
  onStart();
}

void Tween::complete() {
  completed_ = true;
  // Moved out first: the callback may reach this tween again through a handle.
  auto callback = std::move(onComplete_);
  onComplete_ = nullptr;
  if (callback) callback();
}

void Tween::goTo(double time) {
  if (finished() || time + kAnimTimeEpsilon < delay_) return;
  start();
  if (finished()) return;
  // Within the tolerance of its start a tween is at its start (and shows the exact start value).
  double active = time - delay_;
  if (active < kAnimTimeEpsilon) active = 0;
  const double length = duration_;
  if (length <= 0 || (loops_ > 0 && active + kAnimTimeEpsilon >= length * loops_)) {
    forceComplete();
    return;
  }
  const double cycles = active / length;
  const double index = std::floor(cycles);
  float progress = static_cast<float>(cycles - index);
  if (loopType_ == LoopType::Yoyo && std::fmod(index, 2.0) == 1.0) progress = 1 - progress;
  apply(evaluate(ease_, progress));
}

void Tween::forceComplete() {
  if (finished()) return;
  start();
  if (finished()) return;
  // An even number of yoyo loops ends where it began.
  const bool endsAtStart = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
  // Assigned, not eased: the end value is exact whatever the curve.
  apply(endsAtStart ? 0.f : 1.f);
  if (finished()) return;
  complete();
}

}  // namespace qe
