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
  keepInsets(std::max(left, 0.0f), std::max(top, 0.0f), std::max(right, 0.0f), std::max(bottom, 0.0f), false);
  const float s = scaleFactor();
  const float w = float(width_), h = float(height_);
  const float yTop = insets_[1] * s, yBottom = h - insets_[3] * s;  // screen y, down
  safeArea_ = {insets_[0] * s, h - yBottom, w - (insets_[0] + insets_[2]) * s, yBottom - yTop};
}

void Screen::setSafeAreaPixelInsets(float left, float top, float right, float bottom) {
  keepInsets(left, top, right, bottom, true);
  // Insets wider than the screen (a bad report) leave an empty safe area, never a negative one.
  const float w = float(width_), h = float(height_);
  const float x0 = std::clamp(left, 0.0f, w), x1 = std::clamp(w - right, x0, w);
  const float yTop = std::clamp(top, 0.0f, h), yBottom = std::clamp(h - bottom, yTop, h);  // screen y, down
  safeArea_ = {x0, h - yBottom, x1 - x0, yBottom - yTop};
}

float Screen::plainScaleFactor() const { return std::min(width_ / kDesignWidth, height_ / kDesignHeight); }

float Screen::scaleFactor() const {
  const float plain = plainScaleFactor();
  // The design area is centred, so the larger inset of each pair sets its margin on both sides.
  const float sideX = std::max(insets_[0], insets_[2]), sideY = std::max(insets_[1], insets_[3]);
  if (sideX <= 0 && sideY <= 0) return plain;
  float fitted;
  if (insetsInPixels_)
    fitted = std::min((width_ - 2 * sideX) / kDesignWidth, (height_ - 2 * sideY) / kDesignHeight);
  else  // design pixels: the design area and twice the margin fill the screen's pixels
    fitted = std::min(width_ / (kDesignWidth + 2 * sideX), height_ / (kDesignHeight + 2 * sideY));
  // A report of insets as wide as the screen must not shrink the game to nothing: half its size
  // is the least it keeps, still playable, and what is cut then lies under the insets.
  return std::clamp(fitted, plain / 2, plain);
}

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
