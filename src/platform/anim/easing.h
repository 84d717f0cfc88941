#pragma once
// Easing curves for tweens: progress t in [0, 1] -> eased progress. Our own formulas (the usual
// Penner curves); every curve returns exactly 0 at t = 0 and exactly 1 at t = 1, so a tween
// never stops a hair short of its end.
namespace qe {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutSine,
  OutBack,  // overshoots the end slightly, then settles
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,  // draws back slightly past the start first (a pop before a shrink)
};

// t outside [0, 1] is clamped.
float evaluate(Ease ease, float t);

}  // namespace qe
