#pragma once
// A tween of one value read and written through a getter and a setter. The manager builds
// every object tween from it with setters that go through handles.
#include <functional>
#include <utility>

#include "platform/anim/tween.h"
#include "platform/core/math.h"

namespace qe {

template <class T>
class PropertyTween : public Tween {
 public:
  PropertyTween(GameObject* target, Component* subject, std::function<T()> get, std::function<void(T)> set, T to,
                float duration)
      : Tween(target, subject, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

 protected:
  void onStart() override {
    if (get_) from_ = get_();
  }
  void apply(float p) override {
    if (!set_) return;
    // The ends are assigned rather than interpolated: a + (b - a) * 1 need not equal b.
    if (p == 0)
      set_(from_);
    else if (p == 1)
      set_(to_);
    else
      set_(lerp(from_, to_, p));
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T from_{};
  T to_;
};

}  // namespace qe
