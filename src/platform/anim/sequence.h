#pragma once
// A sequence: tweens and callbacks on one timeline, played as one tween.
//
//   auto& tweens = Engine::get().tweens();
//   tweens.sequence()
//       .append(tweens.scale(obj, {1.2f, 1.2f, 1}, 0.1f))
//       .join(tweens.fade(image, 1, 0.1f))      // alongside the scale
//       .appendInterval(0.5f)
//       .append(tweens.scale(obj, {1, 1, 1}, 0.1f))
//       .appendCallback([] { ... })
//       .realtime();
//
// Fill a sequence in the frame it is made, with tweens made in that frame: once it has started
// it takes nothing more, and a tween that has started on its own stays on its own (the call is
// then ignored). The sequence's clock (scaled or real) drives every tween in it; their own
// `realtime` setting is ignored. Tweens in a sequence read their start values when the
// timeline reaches them. Killing the sequence kills what is in it; kill(true) plays every
// remaining tween to its end and runs every remaining callback, in timeline order.
// The sequence is dropped silently when its owner goes, when the target of a tween that is
// playing or still to play is destroyed, or when a tween's target is inactive while the tween
// plays (a callback earlier in the timeline may activate the target of a later tween).
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/tween.h"

namespace qe {

class Sequence : public Tween {
 public:
  explicit Sequence(TweenManager& manager) : manager_(manager) {}
  ~Sequence() override;

  // At the end of the timeline.
  Sequence& append(Tween& tween);
  // At the same time as the last appended (or inserted) tween.
  Sequence& join(Tween& tween);
  // At `time` seconds into the timeline.
  Sequence& insert(float time, Tween& tween);
  // A gap at the end of the timeline.
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> callback);
  Sequence& insertCallback(float time, std::function<void()> callback);

  // Settings as on any tween, chainable as a sequence. A sequence has no easing or loops.
  Sequence& delay(float seconds) {
    Tween::delay(seconds);
    return *this;
  }
  Sequence& realtime(bool on = true) {
    Tween::realtime(on);
    return *this;
  }
  Sequence& onComplete(std::function<void()> callback) {
    Tween::onComplete(std::move(callback));
    return *this;
  }
  Sequence& owner(Component* component) {
    Tween::owner(component);
    return *this;
  }

  double totalDuration() const override { return delay_ + length_; }
  bool bindingsHold(bool needActive) const override;
  bool involves(const GameObject* object) const override;
  bool involvesOwner(const Component* component) const override;
  bool contains(const Tween* tween) const override;

 private:
  void goTo(double time) override;
  void forceComplete() override;
  struct Item {
    double at = 0;
    std::unique_ptr<Tween> tween;    // a tween, or
    std::function<void()> callback;  // a callback
    bool called = false;
  };
  bool accepting() const { return !hasStarted() && !finished(); }
  void place(double at, std::unique_ptr<Tween> tween, std::function<void()> callback);
  bool addTween(double at, Tween& tween);
  static void callOnce(Item& item);

  TweenManager& manager_;    // the owner of this sequence
  std::vector<Item> items_;  // ordered by time, then by order of addition
  double length_ = 0;
  double lastStart_ = 0;
};

}  // namespace qe
