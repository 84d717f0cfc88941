#include "platform/device/screen.h"

#include <algorithm>

namespace qe {

void Screen::setSize(int width, int height) {
  width_ = width;
  height_ = height;
  if (insetsInPixels_)
    setSafeAreaPixelInsets(insets_[0], insets_[1], insets_[2], insets_[3]);
  else
    setSafeAreaInsets(insets_[0], insets_[1], insets_[2], insets_[3]);
}

void Screen::keepInsets(float left, float top, float right, float bottom, bool inPixels) {
  insets_[0] = left;
  insets_[1] = top;
  insets_[2] = right;
  insets_[3] = bottom;
  insetsInPixels_ = inPixels;
}

void Screen::setSafeAreaInsets(float left, float top, float right, float bottom) {
  keepInsets(left, top, right, bottom, false);
  const float s = scaleFactor();
  // Insets are measured from the design area's edges, which may lie inside the screen.
  const Vec2 origin = designToScreen({0, 0});
  const Vec2 far = designToScreen({kDesignWidth, kDesignHeight});
  const float x0 = left > 0 ? origin.x + left * s : 0;
  const float x1 = right > 0 ? far.x - right * s : float(width_);
  const float yTop = top > 0 ? origin.y + top * s : 0;  // screen y, down
  const float yBottom = bottom > 0 ? far.y - bottom * s : float(height_);
  safeArea_ = {x0, float(height_) - yBottom, x1 - x0, yBottom - yTop};
}

void Screen::setSafeAreaPixelInsets(float left, float top, float right, float bottom) {
  keepInsets(left, top, right, bottom, true);
  // Insets wider than the screen (a bad report) leave an empty safe area, never a negative one.
  const float w = float(width_), h = float(height_);
  const float x0 = std::clamp(left, 0.0f, w), x1 = std::clamp(w - right, x0, w);
  const float yTop = std::clamp(top, 0.0f, h), yBottom = std::clamp(h - bottom, yTop, h);  // screen y, down
  safeArea_ = {x0, h - yBottom, x1 - x0, yBottom - yTop};
}

float Screen::scaleFactor() const { return std::min(width_ / kDesignWidth, height_ / kDesignHeight); }

Vec2 Screen::canvasSize() const {
  const float s = scaleFactor();
  return {width_ / s, height_ / s};
}

Vec2 Screen::designToScreen(Vec2 d) const {
  const float s = scaleFactor();
  const Vec2 offset{(width_ - kDesignWidth * s) / 2, (height_ - kDesignHeight * s) / 2};
  return offset + d * s;
}

Vec2 Screen::screenToDesign(Vec2 p) const {
  const float s = scaleFactor();
  const Vec2 offset{(width_ - kDesignWidth * s) / 2, (height_ - kDesignHeight * s) / 2};
  return (p - offset) / s;
}

}  // namespace qe
