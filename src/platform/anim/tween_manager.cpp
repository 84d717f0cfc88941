// TweenManager: the factories and the per-frame step of tweens (declared in tween.h).
#include <algorithm>

#include "platform/anim/property_tween.h"
#include "platform/anim/sequence.h"
#include "platform/anim/shake_tween.h"
#include "platform/anim/tween.h"
#include "platform/core/paint_marks.h"
#include "platform/ui/graphic.h"

namespace qe {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// The reference is taken before the move and stays good, since the tween lives on the heap and
// only its unique_ptr travels from pending_ to active_ or into a sequence.
Tween& TweenManager::add(std::unique_ptr<Tween> tween) {
  Tween& ref = *tween;
  pending_.push_back(std::move(tween));
  return ref;
}

// Gives callers with a null target something to chain on. Killed at once, it is refused by adopt,
// skipped by count, and erased at the end of the next tick that takes it over from pending_.
Tween& TweenManager::inert() {
  Tween& t = add(std::make_unique<Tween>());
  t.kill();
  return t;
}

// Object tweens read and write through handles, so a setter never touches a dead object even
// when a callback destroys it halfway through a tick.
template <class T, class Get, class Set>
static std::unique_ptr<Tween> objectTween(GameObject* target, Get get, Set set, T to, float duration) {
  // The lambdas hold the handle rather than the raw pointer. With the object gone the getter
  // yields a default T and the setter does nothing.
  Handle<GameObject> h(target);
  return std::make_unique<PropertyTween<T>>(
      target, nullptr, [h, get]() { return h ? get(*h.get()) : T{}; },
      [h, set](T v) {
        if (GameObject* o = h.get()) set(*o, v);
      },
      to, duration);
}

Tween& TweenManager::scale(GameObject* target, Vec3 to, float duration) {
  if (!target) return inert();
  return add(objectTween(
      target, [](GameObject& o) { return o.localScale(); }, [](GameObject& o, Vec3 v) { o.setLocalScale(v); }, to,
      duration));
}

Tween& TweenManager::localMove(GameObject* target, Vec3 to, float duration) {
  if (!target) return inert();
  return add(objectTween(
      target, [](GameObject& o) { return o.localPosition(); }, [](GameObject& o, Vec3 v) { o.setLocalPosition(v); }, to,
      duration));
}

Tween& TweenManager::move(GameObject* target, Vec3 worldTo, float duration) {
  if (!target) return inert();
  return add(objectTween(
      target, [](GameObject& o) { return o.position(); }, [](GameObject& o, Vec3 v) { o.setPosition(v); }, worldTo,
      duration));
}

Tween& TweenManager::anchorMove(GameObject* target, Vec2 to, float duration) {
  if (!target) return inert();
  return add(objectTween(
      target, [](GameObject& o) { return o.anchoredPosition(); },
      [](GameObject& o, Vec2 v) { o.setAnchoredPosition(v); }, to, duration));
}

Tween& TweenManager::rotate(GameObject* target, float degrees, float duration) {
  if (!target) return inert();
  return add(objectTween(
      target, [](GameObject& o) { return o.localRotation(); }, [](GameObject& o, float v) { o.setLocalRotation(v); },
      degrees, duration));
}

Tween& TweenManager::color(Graphic* graphic, Color to, float duration) {
  if (!graphic || !graphic->gameObject()) return inert();
  Handle<Graphic> h(graphic);
  // Passing the graphic as the subject makes bindingsHold check the component too, so the tween is
  // dropped when the graphic goes even if its object lives on.
  return add(std::make_unique<PropertyTween<Color>>(
      graphic->gameObject(), graphic, [h] { return h ? h->color : Color{}; },
      [h](Color c) {
        if (h) h->color = c;
      },
      to, duration));
}

Tween& TweenManager::fade(Graphic* graphic, float alpha, float duration) {
  if (!graphic || !graphic->gameObject()) return inert();
  Handle<Graphic> h(graphic);
  return add(std::make_unique<PropertyTween<float>>(
      graphic->gameObject(), graphic, [h] { return h ? h->color.a : 0.f; },
      [h](float a) {
        // Only alpha is written, so red, green and blue keep whatever other code sets while the
        // fade runs.
        if (h) h->color.a = a;
      },
      alpha, duration));
}

Tween& TweenManager::value(GameObject* target, std::function<float()> get, std::function<void(float)> set, float to,
                           float duration) {
  // A null target is accepted here, unlike in the object tweens. The manager puts no handle around
  // the two callables, so whatever they capture must outlive the tween or be tied to its target or
  // owner.
  return add(std::make_unique<PropertyTween<float>>(target, nullptr, std::move(get), std::move(set), to, duration));
}

Tween& TweenManager::color(GameObject* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                           float duration) {
  return add(std::make_unique<PropertyTween<Color>>(target, nullptr, std::move(get), std::move(set), to, duration));
}

Tween& TweenManager::shakeRotation(GameObject* target, float duration, float strength, float vibrato, float randomness,
                                   bool fadeOut) {
  if (!target) return inert();
  return add(std::make_unique<ShakeTween>(target, duration, strength, vibrato, randomness, fadeOut));
}

// The cast holds because add returns the very object made here.
Sequence& TweenManager::sequence() { return static_cast<Sequence&>(add(std::make_unique<Sequence>(*this))); }

std::unique_ptr<Tween> TweenManager::adopt(Tween* tween) {
  if (!tween || tween->hasStarted() || tween->finished()) return nullptr;
  // Only tweens made since the last tick began can be waiting here; they have not run yet.
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.get() == tween; });
  if (it == pending_.end()) return nullptr;
  // Ownership leaves the slot before the erase, which would otherwise destroy the tween.
  // References and handles to it remain valid in the sequence.
  std::unique_ptr<Tween> owned = std::move(*it);
  pending_.erase(it);
  return owned;
}

template <class F>
int TweenManager::killWhere(F matches, bool complete) {
  // Completion callbacks may make or kill tweens: work from handles taken beforehand.
  std::vector<Handle<Tween>> hits;
  // Both lists are searched so that a tween made this frame, still waiting for its first tick, is
  // hit as well.
  for (auto* list : {&active_, &pending_})
    for (auto& t : *list)
      if (t && !t->finished() && matches(*t)) hits.emplace_back(t.get());
  int killed = 0;
  for (auto& h : hits) {
    Tween* t = h.get();
    // An earlier callback in this loop may have ended or freed this one. With three hits, where
    // completing the first kills the second, the result is 2.
    if (!t || t->finished()) continue;
    t->kill(complete);
    ++killed;
  }
  return killed;
}

int TweenManager::killAll(GameObject* target, bool complete) {
  if (!target) return 0;
  // The test is made on top-level tweens, so one matching tween inside a sequence takes the whole
  // sequence with it.
  return killWhere([target](const Tween& t) { return t.involves(target); }, complete);
}

int TweenManager::killByOwner(Component* owner, bool complete) {
  if (!owner) return 0;
  return killWhere([owner](const Tween& t) { return t.involvesOwner(owner); }, complete);
}

int TweenManager::completeAll() {
  // Tweens made by the callbacks are not among the handles already taken, so they stay pending and
  // the loop ends. A tween whose target is inactive is dropped without its callback, as kill does.
  return killWhere([](const Tween&) { return true; }, true);
}

size_t TweenManager::count() const {
  size_t n = 0;
  for (auto* list : {&active_, &pending_})
    for (auto& t : *list)
      if (t && !t->finished()) ++n;
  return n;
}

void TweenManager::tick(float scaledDt, float realDt) {
  if (ticking_) return;
  for (auto& t : pending_) active_.push_back(std::move(t));
  pending_.clear();
  ticking_ = true;
  // New tweens go to pending_ meanwhile, so active_ keeps its size and its objects.
  for (size_t i = 0; i < active_.size(); ++i) {
    Tween* t = active_[i].get();
    if (t->finished()) continue;
    if (!t->bindingsHold(true)) {
      t->kill();  // silently: no end value, no callback
      continue;
    }
    t->advance(t->isRealtime() ? realDt : scaledDt);
    // A step may write any field, through a setter or not (a colour's alpha): the frame it
    // runs in is looked at again.
    paint_marks::mark();
  }
  ticking_ = false;
  std::erase_if(active_, [](const auto& t) { return t->finished(); });
}

void TweenManager::clear() {
  // Marked tweens in active_ go when this tick ends, and those in pending_ on the next one.
  if (ticking_) {
    // Called from a callback: the tick is still walking the list, so only mark.
    for (auto* list : {&active_, &pending_})
      for (auto& t : *list) t->kill();
    return;
  }
  active_.clear();
  pending_.clear();
}

}  // namespace qe
