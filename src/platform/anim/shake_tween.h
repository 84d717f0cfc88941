#pragma once
// A fading rotation shake: the local z rotation swings to alternating sides of its start value
// along random waypoints and ends exactly on the start value.
#include <vector>

#include "platform/anim/tween.h"

namespace qe {

class ShakeTween : public Tween {
 public:
  ShakeTween(GameObject* target, float duration, float strength, float vibrato, float randomness, bool fadeOut);

 protected:
  void onStart() override;
  void apply(float p) override;

 private:
  Handle<GameObject> object_;
  float strength_;
  float vibrato_;
  float randomness_;
  bool fadeOut_;
  float start_ = 0;
  std::vector<float> waypoints_;  // offsets from the start rotation; the last one is 0
};

}  // namespace qe
