#include "platform/anim/sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/time_tolerance.h"

namespace qe {

Sequence::~Sequence() = default;

void Sequence::place(double at, std::unique_ptr<Tween> tween, std::function<void()> callback) {
  auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& i) { return t < i.at; });
  Item item;
  item.at = at;
  item.tween = std::move(tween);
  item.callback = std::move(callback);
  items_.insert(pos, std::move(item));
}

bool Sequence::addTween(double at, Tween& tween) {
  // A sequence inside the tween it would take would own itself.
  if (!accepting() || tween.contains(this)) return false;
  std::unique_ptr<Tween> owned = manager_.adopt(&tween);
  if (!owned) return false;
  double length = owned->totalDuration();
  // Endless loops would never let the sequence end: inside a sequence they play once.
  if (std::isinf(length)) {
    owned->loops(1);
    length = owned->totalDuration();
  }
  lastStart_ = at;
  length_ = std::max(length_, at + length);
  place(at, std::move(owned), nullptr);
  return true;
}

Sequence& Sequence::append(Tween& tween) {
  addTween(length_, tween);
  return *this;
}

Sequence& Sequence::join(Tween& tween) {
  addTween(lastStart_, tween);
  return *this;
}

Sequence& Sequence::insert(float time, Tween& tween) {
  addTween(time > 0 ? time : 0, tween);
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  if (accepting() && seconds > 0) length_ += seconds;
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
  if (accepting() && callback) place(length_, nullptr, std::move(callback));
  return *this;
}

Sequence& Sequence::insertCallback(float time, std::function<void()> callback) {
  if (!accepting() || !callback) return *this;
  const double at = time > 0 ? time : 0;
  length_ = std::max(length_, at);
  place(at, nullptr, std::move(callback));
  return *this;
}

void Sequence::callOnce(Item& item) {
  if (item.called) return;
  item.called = true;
  auto callback = std::move(item.callback);
  item.callback = nullptr;
  callback();
}

void Sequence::goTo(double time) {
  if (finished() || time + kAnimTimeEpsilon < delay_) return;
  start();
  const double local = time - delay_;
  // Items are never added once started, so indexes stay valid through the callbacks.
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    if (item.at > local + kAnimTimeEpsilon) break;
    if (item.tween) {
      Tween& t = *item.tween;
      // Reached for the first time: from now on its target must be active.
      if (!t.finished() && !t.hasStarted() && !t.bindingsHold(true)) {
        kill();
        return;
      }
      t.goTo(local - item.at);
    } else
      callOnce(item);
    if (finished()) return;  // a callback killed or completed the sequence
  }
  if (local + kAnimTimeEpsilon >= length_) complete();
}

void Sequence::forceComplete() {
  if (finished()) return;
  start();
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    if (item.tween)
      item.tween->forceComplete();
    else
      callOnce(item);
    if (finished()) return;
  }
  complete();
}

bool Sequence::bindingsHold(bool needActive) const {
  if (!Tween::bindingsHold(needActive)) return false;
  // Finished steps bind nothing; steps still to come need their objects to exist, not yet to
  // be active.
  for (const Item& item : items_)
    if (item.tween && !item.tween->finished() && !item.tween->bindingsHold(needActive && item.tween->hasStarted()))
      return false;
  return true;
}

bool Sequence::involves(const GameObject* object) const {
  if (finished() || !object) return false;
  for (const Item& item : items_)
    if (item.tween && item.tween->involves(object)) return true;
  return Tween::involves(object);
}

bool Sequence::involvesOwner(const Component* component) const {
  if (finished() || !component) return false;
  for (const Item& item : items_)
    if (item.tween && item.tween->involvesOwner(component)) return true;
  return Tween::involvesOwner(component);
}

bool Sequence::contains(const Tween* tween) const {
  if (tween == this) return true;
  for (const Item& item : items_)
    if (item.tween && item.tween->contains(tween)) return true;
  return false;
}

}  // namespace qe
