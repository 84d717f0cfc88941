#pragma once
// Owner-bound interval timers: call a function every `interval` seconds, a given number of
// times or until removed, on scaled or real time.
//
// A timer belongs to a component. When the component is destroyed or its object is no longer
// active in the hierarchy, the timer is dropped silently on the next tick.
//
// Removal: callbacks are std::function values, which cannot be compared, so a timer is named
// in one of two ways: by the TimerId that add returns, or by a key the caller chooses when
// adding (any address that stands for the callback: the owner, a member, a static tag);
// removeTimers(key) removes every timer added with that key. Removing is safe anywhere,
// including from inside the timer's own callback (it is not called again).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace qe {

using TimerId = uint64_t;  // 0 is never a timer

class TimerManager {
 public:
  TimerManager();
  ~TimerManager();
  TimerManager(const TimerManager&) = delete;
  TimerManager& operator=(const TimerManager&) = delete;

  // Calls `callback` every `interval` seconds of scaled time, exactly `repeat` times.
  // Returns 0 (and adds nothing) without an owner, a callback or with repeat 0.
  // An interval of 0 or less fires once per tick.
  TimerId addTimer(Component* owner, float interval, unsigned repeat, std::function<void()> callback,
                   const void* key = nullptr);
  // The same on real time, unaffected by the time scale.
  TimerId addRealtimeTimer(Component* owner, float interval, unsigned repeat, std::function<void()> callback,
                           const void* key = nullptr);
  // Scaled time, until removed (or its owner goes).
  TimerId addRepeatTimer(Component* owner, float interval, std::function<void()> callback, const void* key = nullptr);

  bool removeTimer(TimerId id);       // false when no such timer runs
  int removeTimers(const void* key);  // how many were removed; a null key removes none
  int removeTimersOf(const Component* owner);
  bool isActive(TimerId id) const;
  size_t count() const;  // timers running or waiting for their first tick

  // Called by the engine once a frame. A tick fires every interval that came due in it (a
  // long frame may fire a timer several times, never more than its remaining count).
  // Timers added during a tick start counting with the next one.
  void tick(float scaledDt, float realDt);
  void clear();

 private:
  struct Timer {
    TimerId id = 0;
    Handle<Component> owner;
    const void* key = nullptr;
    std::function<void()> callback;
    double interval = 0;
    double elapsed = 0;
    unsigned remaining = 0;  // unused when endless
    bool endless = false;
    bool realtime = false;
    bool removed = false;
  };
  TimerId add(Component* owner, float interval, unsigned repeat, bool endless, bool realtime,
              std::function<void()> callback, const void* key);
  void fire(size_t index, double dt);
  template <class F>
  int removeWhere(F matches);

  std::vector<Timer> active_;
  std::vector<Timer> pending_;  // added since the last tick began
  TimerId nextId_ = 1;
  bool ticking_ = false;
};

}  // namespace qe
