#pragma once
// The game's screen: its size in pixels, the simulated safe area, and the mapping between
// screen pixels, design pixels (720 x 1280, origin top-left, y down) and the world.
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace qe {

class Screen {
 public:
  static constexpr float kDesignWidth = 720;
  static constexpr float kDesignHeight = 1280;
  static constexpr float kWorldHeight = 12.8f;  // the orthographic camera's view height

  Screen(int width, int height) : width_(width), height_(height) { safeArea_ = {0, 0, float(width), float(height)}; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setSize(int width, int height);
  // Safe area in screen pixels with the origin at the bottom-left, as engines report it.
  Rect safeArea() const { return safeArea_; }
  // Insets in design pixels (left, top, right, bottom) from the screen's edges, as --safe-area
  // gives them: canvas units of the layout they make (see scaleFactor).
  void setSafeAreaInsets(float left, float top, float right, float bottom);
  // Insets in screen pixels from the screen's own edges, as a phone reports its notch and home
  // bar (a page's env(safe-area-inset-*) times its pixel ratio). They replace the design
  // insets above, and the other way round; a new size keeps whichever was set last.
  void setSafeAreaPixelInsets(float left, float top, float right, float bottom);

  // "Expand": the whole design area stays visible and the canvas grows along the longer side.
  // The design area, centred on the screen, also keeps clear of the insets: on a screen too short
  // (or narrow) for the design area and its insets, the whole layout shrinks until the design area
  // fits between them, so the screens' parts keep their order and their gaps. Screen pixels per
  // canvas unit.
  float scaleFactor() const;
  Vec2 canvasSize() const;  // in canvas units (one per design pixel)
  Vec2 designToScreen(Vec2 design) const;
  Vec2 screenToDesign(Vec2 screen) const;
  float pixelsPerWorldUnit() const { return height_ / kWorldHeight; }

 private:
  // The insets given last, for a new size.
  void keepInsets(float left, float top, float right, float bottom, bool inPixels);
  // The design area over the whole screen, insets aside.
  float plainScaleFactor() const;

  int width_, height_;
  Rect safeArea_;
  float insets_[4] = {0, 0, 0, 0};
  bool insetsInPixels_ = false;
};

}  // namespace qe
