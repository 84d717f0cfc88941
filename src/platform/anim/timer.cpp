/*
 * Keeps interval timers and calls them from a tick. A new timer waits in a pending list until the
 * next tick moves it to the active one, so the active list keeps its size while callbacks run.
 * Removing only marks a timer; the end of a tick erases the marked ones from the active list.
 * Callbacks may therefore add, remove or clear timers freely.
 */
#include "platform/anim/timer.h"

#include <algorithm>

#include "platform/anim/time_tolerance.h"

namespace qe {
namespace {

// Checked only during a tick: an object switched off and on again between two ticks keeps its
// timers, but one found inactive loses them for good.
bool ownerAlive(const Handle<Component>& h) {
  const Component* c = h.get();
  if (!c || c->isDestroyMarked()) return false;
  const GameObject* o = c->gameObject();
  return o && !o->isDestroyed() && o->activeInHierarchy();
}

}  // namespace

TimerManager::TimerManager() = default;
TimerManager::~TimerManager() = default;

TimerId TimerManager::add(Component* owner, float interval, unsigned repeat, bool endless, bool realtime,
                          std::function<void()> callback, const void* key) {
  // Ids start at 1, so 0 can stand for "nothing added".
  if (!owner || !callback || (!endless && repeat == 0)) return 0;
  Timer t;
  t.id = nextId_++;
  t.owner = Handle<Component>(owner);
  t.key = key;
  t.callback = std::move(callback);
  t.interval = interval > 0 ? interval : 0;
  t.remaining = repeat;
  t.endless = endless;
  t.realtime = realtime;
  pending_.push_back(std::move(t));
  return pending_.back().id;
}

TimerId TimerManager::addTimer(Component* owner, float interval, unsigned repeat, std::function<void()> callback,
                               const void* key) {
  return add(owner, interval, repeat, false, false, std::move(callback), key);
}

TimerId TimerManager::addRealtimeTimer(Component* owner, float interval, unsigned repeat,
                                       std::function<void()> callback, const void* key) {
  return add(owner, interval, repeat, false, true, std::move(callback), key);
}

TimerId TimerManager::addRepeatTimer(Component* owner, float interval, std::function<void()> callback,
                                     const void* key) {
  return add(owner, interval, 0, true, false, std::move(callback), key);
}

template <class F>
int TimerManager::removeWhere(F matches) {
  int n = 0;
  for (auto* list : {&active_, &pending_})
    for (Timer& t : *list)
      if (!t.removed && matches(t)) {
        // Only marked: a tick may be inside this timer's callback right now.
        t.removed = true;
        ++n;
      }
  return n;
}

bool TimerManager::removeTimer(TimerId id) {
  return id != 0 && removeWhere([id](const Timer& t) { return t.id == id; }) > 0;
}

int TimerManager::removeTimers(const void* key) {
  if (!key) return 0;
  return removeWhere([key](const Timer& t) { return t.key == key; });
}

// Matches by the component the handle still resolves to, in both lists.
int TimerManager::removeTimersOf(const Component* owner) {
  if (!owner) return 0;
  return removeWhere([owner](const Timer& t) { return t.owner.get() == owner; });
}

// False already inside a timer's last callback, because that timer is marked before the call.
bool TimerManager::isActive(TimerId id) const {
  for (auto* list : {&active_, &pending_})
    for (const Timer& t : *list)
      if (t.id == id && !t.removed) return true;
  return false;
}

size_t TimerManager::count() const {
  size_t n = 0;
  for (auto* list : {&active_, &pending_})
    for (const Timer& t : *list) n += t.removed ? 0 : 1;
  return n;
}

void TimerManager::fire(size_t index, double dt) {
  // active_ is not resized during a tick (additions wait in pending_), so index stays valid
  // across callbacks; the callback itself is moved to a local while it runs, so removing or
  // clearing from inside it cannot destroy the function being executed.
  active_[index].elapsed += dt;
  while (true) {
    Timer& t = active_[index];
    // Tested again before each call, since the previous callback may have removed the timer or
    // switched its owner off.
    if (t.removed || !ownerAlive(t.owner)) return;
    if (t.interval > 0) {
      if (t.elapsed + kAnimTimeEpsilon < t.interval) return;
      // Subtracting instead of resetting keeps the remainder: with interval 0.5 and a step of 1.2
      // the timer fires twice and carries 0.2 into the next tick.
      t.elapsed -= t.interval;
    }
    // Endless timers hold a remaining count of 0, so they must skip the decrement, which would
    // wrap the unsigned value.
    if (!t.endless && --t.remaining == 0) t.removed = true;
    auto callback = std::move(t.callback);
    callback();
    Timer& after = active_[index];
    if (after.removed) return;
    // The function goes back only if the timer lives on; a removed one is released with the local.
    after.callback = std::move(callback);
    if (after.interval <= 0) return;  // once per tick
  }
}

void TimerManager::tick(float scaledDt, float realDt) {
  // A tick called from a callback does nothing, as it would resize the list being walked.
  if (ticking_) return;
  for (Timer& t : pending_) active_.push_back(std::move(t));
  pending_.clear();
  ticking_ = true;
  for (size_t i = 0; i < active_.size(); ++i) {
    Timer& t = active_[i];
    if (t.removed) continue;
    if (!ownerAlive(t.owner)) {
      t.removed = true;  // silently
      continue;
    }
    fire(i, t.realtime ? realDt : scaledDt);
  }
  ticking_ = false;
  // Erased only after the loop, because erasing inside it would shift the indexes in use.
  std::erase_if(active_, [](const Timer& t) { return t.removed; });
}

void TimerManager::clear() {
  // During a tick the lists must keep their entries, so everything is marked: active timers go at
  // the end of this tick, pending ones at the end of the next.
  if (ticking_) {
    for (auto* list : {&active_, &pending_})
      for (Timer& t : *list) t.removed = true;
    return;
  }
  active_.clear();
  pending_.clear();
}

}  // namespace qe
