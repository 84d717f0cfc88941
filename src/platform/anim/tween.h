#pragma once
// Tweens (owner-bound animations of scale, position, anchored position, colour, rotation).
#include <memory>
#include <vector>

namespace qe {

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  void tick(float scaledDt, float realDt);
  void clear();
};

}  // namespace qe
