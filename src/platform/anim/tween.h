#pragma once
// Tweens: owner-bound animations of an object's scale, position, anchored position, rotation and
// colour, of any float or colour through a getter and a setter, and rotation shakes; sequences
// of them (sequence.h). The manager owns every tween and steps them once a frame.
//
//   TweenHandle h = Engine::get().tweens().scale(obj, {1, 1, 1}, 0.15f)
//                       .ease(Ease::OutExpo).realtime().onComplete([] { ... });
//   h.kill();  // later: a no-op when the tween has ended meanwhile
//
// Only keep a TweenHandle; the Tween& of the builder is for chaining within one statement.
// A tween is bound to its target object (and to an owner component when one is set): when
// either is destroyed or no longer active in the hierarchy the tween is dropped on the next
// tick, without its completion callback. Start values are read when the delay has passed.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/easing.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace qe {

class Graphic;
class Sequence;
class TweenHandle;

enum class LoopType {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // every other loop runs backwards
};

class Tween : public Tracked {
 public:
  Tween() = default;  // a bare tween animates nothing (sequences and inert builders)
  ~Tween() override;

  // --- settings (chainable)
  Tween& ease(Ease e) {
    ease_ = e;
    return *this;
  }
  Tween& delay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
  }
  // Real time runs on while the time scale is 0 (a paused game, a shown popup).
  Tween& realtime(bool on = true) {
    realtime_ = on;
    return *this;
  }
  // count < 0 loops until killed; 0 is taken as 1. An even count of yoyo loops ends on the
  // start value. Inside a sequence endless loops play once.
  Tween& loops(int count, LoopType type = LoopType::Restart);
  // Called once, after the end value is set (not when the tween is killed or dropped).
  Tween& onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
  }
  // Binds the tween to a component as well: it dies with the component or its object.
  Tween& owner(Component* component) {
    owner_ = Handle<Component>(component);
    return *this;
  }

  // --- state
  // Stops the tween. With `complete` it first jumps to its end and calls onComplete (unless
  // its target or owner is already gone). No-op on a tween that has ended.
  void kill(bool complete = false);
  bool isActive() const { return !killed_ && !completed_; }
  bool isComplete() const { return completed_; }
  GameObject* target() const { return target_.get(); }
  float duration() const { return duration_; }
  // Delay plus all loops; infinite for endless loops.
  virtual double totalDuration() const;
  TweenHandle handle();

  bool finished() const { return killed_ || completed_; }
  bool hasStarted() const { return started_; }
  bool isRealtime() const { return realtime_; }
  // Whether the target, a component it animates and the owner are there (not destroyed);
  // with `needActive` also active in the hierarchy.
  virtual bool bindingsHold(bool needActive) const;
  // Whether this tween (or one in it, for sequences) is still to animate `object`.
  virtual bool involves(const GameObject* object) const;
  virtual bool involvesOwner(const Component* component) const;
  virtual bool contains(const Tween* tween) const { return tween == this; }

 protected:
  friend class TweenManager;
  friend class Sequence;
  // `subject`: the component whose property is animated (a graphic's colour), if any.
  Tween(GameObject* target, Component* subject, float duration);
  // Reads the start value.
  virtual void onStart() {}
  // Sets the animated value at eased progress p (p may leave [0, 1] for back easings).
  // p == 0 and p == 1 must give the exact start and end values.
  virtual void apply(float /*p*/) {}
  void start();
  void complete();  // marks completed and calls the callback once

  // The clock, driven by the manager (top-level tweens) or by a sequence.
  void advance(float dt) {
    elapsed_ += dt;
    goTo(elapsed_);
  }
  // Moves to `time` seconds since the tween began (delay included); never goes backwards.
  virtual void goTo(double time);
  // Jumps to the end and completes (end value, then the callback).
  virtual void forceComplete();

  float delay_ = 0;
  float duration_ = 0;

 private:
  Handle<GameObject> target_;
  Handle<Component> subject_;
  Handle<Component> owner_;
  Ease ease_ = Ease::Linear;
  LoopType loopType_ = LoopType::Restart;
  int loops_ = 1;
  bool realtime_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  double elapsed_ = 0;
  std::function<void()> onComplete_;
};

// A weak reference to a tween: every call is safe after the tween has ended or was dropped.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween& tween) : tween_(&tween) {}  // NOLINT: builders convert to handles
  void kill(bool complete = false) {
    if (Tween* t = tween_.get()) t->kill(complete);
  }
  bool isActive() const {
    const Tween* t = tween_.get();
    return t && t->isActive();
  }
  Tween* get() const { return tween_.get(); }

 private:
  Handle<Tween> tween_;
};

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Object tweens. A null target gives an inert tween (chainable, never runs or calls back).
  Tween& scale(GameObject* target, Vec3 to, float duration);         // local scale
  Tween& localMove(GameObject* target, Vec3 to, float duration);     // local position
  Tween& move(GameObject* target, Vec3 worldTo, float duration);     // world position
  Tween& anchorMove(GameObject* target, Vec2 to, float duration);    // RectLayout anchoredPosition
  Tween& rotate(GameObject* target, float degrees, float duration);  // local z rotation
  Tween& color(Graphic* graphic, Color to, float duration);
  Tween& fade(Graphic* graphic, float alpha, float duration);  // colour alpha only
  // Any value through a getter and a setter. `target` binds the tween (it may be null for
  // a tween bound only by owner(), or for a free one).
  Tween& value(GameObject* target, std::function<float()> get, std::function<void(float)> set, float to,
               float duration);
  Tween& color(GameObject* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
               float duration);
  // Shakes the local z rotation about its start value and comes back to it exactly.
  // `strength` in degrees; `vibrato` shakes per second; `randomness` (0..180 degrees) varies
  // each swing; with `fadeOut` the swings shrink towards the end. Random draws come from the
  // engine's seeded source.
  Tween& shakeRotation(GameObject* target, float duration, float strength, float vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
  // An empty sequence; fill it in the same frame (see sequence.h).
  Sequence& sequence();

  // Kills every tween (sequences included) still to animate `target` / bound to `owner`.
  // Returns how many top-level tweens were killed.
  int killAll(GameObject* target, bool complete = false);
  int killByOwner(Component* owner, bool complete = false);
  // Every tween jumps to its end, with its callbacks (the app is quitting).
  int completeAll();
  // Top-level tweens running or waiting for their first tick.
  size_t count() const;

  // Called by the engine once a frame. Tweens made during a tick start with the next one.
  void tick(float scaledDt, float realDt);
  // Drops every tween without callbacks (shutdown).
  void clear();

 private:
  friend class Sequence;
  // Hands a tween made this frame over to a sequence; null when it has already started,
  // ended, or is not a top-level tween of this manager.
  std::unique_ptr<Tween> adopt(Tween* tween);
  Tween& add(std::unique_ptr<Tween> tween);
  Tween& inert();
  template <class F>
  int killWhere(F matches, bool complete);

  std::vector<std::unique_ptr<Tween>> active_;
  std::vector<std::unique_ptr<Tween>> pending_;  // made since the last tick began
  bool ticking_ = false;
};

}  // namespace qe
