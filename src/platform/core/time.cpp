/*
 * Clamps each frame's real step to between zero and the maximum before scaling it, then
 * accumulates both clocks.
 */
#include "platform/core/time.h"

namespace qe {

void Time::beginFrame(float measuredRealDt) {
  float real = fixedDt_ > 0 ? fixedDt_ : measuredRealDt;
  if (real < 0) real = 0;
  if (real > maximumDelta_) real = maximumDelta_;
  realDelta_ = real;
  deltaTime_ = real * timeScale_;
  time_ += deltaTime_;
  realtime_ += real;
  ++frameCount_;
}

}  // namespace qe
