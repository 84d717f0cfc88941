/*
 * Checks how a safe area in screen pixels becomes four edge offsets in canvas units, and what a
 * layout holds before it is computed. A table of canvas, screen and safe-area sizes goes through
 * ComputeScreenLayout, and offsets are compared with a small tolerance. Left and bottom offsets
 * are positive and right and top ones negative, so each points inwards.
 */
#include "framework/scene/screen_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenLayout, SafeAreaInsetsInCanvasUnits) {
  struct Case {
    const char* what;
    qe::Vec2 canvas, screen;
    // In pixels as x, y, width, height, with y counted from the bottom: {90, 0, 900, 1920} on a
    // 1080-wide screen leaves 90 on each side, or 60 canvas units.
    qe::Rect safe;
    float left, right, top, bottom;
  };
  const Case cases[] = {
      {"no insets", {720, 1280}, {1080, 1920}, {0, 0, 1080, 1920}, 0, 0, 0, 0},
      // 120 of 1920 pixels is 80 of 1280 canvas units.
      {"a notch at the top", {720, 1280}, {1080, 1920}, {0, 0, 1080, 1800}, 0, 0, -80, 0},
      {"a home bar at the bottom", {720, 1280}, {1080, 1920}, {0, 60, 1080, 1860}, 0, 0, 0, 40},
      {"both sides, as in landscape", {720, 1280}, {1080, 1920}, {90, 0, 900, 1920}, 60, -60, 0, 0},
      // A tall phone: the canvas expands to 1560 units high; 132 and 102 of 2340 pixels.
      {"every edge on a tall canvas", {720, 1560}, {1080, 2340}, {45, 102, 990, 2106}, 30, -30, -88, 68},
      {"a screen of a size other than the canvas's", {720, 1280}, {540, 960}, {0, 30, 540, 900}, 0, 0, -40, 40},
  };
  for (const Case& c : cases) {
    const qe::Vec3 scale{0.02f, 0.02f, 1};
    const ScreenLayout l = ComputeScreenLayout(c.canvas, scale, c.screen, c.safe);
    EXPECT_EQ(l.canvasSize, c.canvas) << c.what;
    EXPECT_EQ(l.canvasScale, scale) << c.what;
    EXPECT_NEAR(l.leftOffset, c.left, 1e-3) << c.what;
    EXPECT_NEAR(l.rightOffset, c.right, 1e-3) << c.what;
    EXPECT_NEAR(l.topOffset, c.top, 1e-3) << c.what;
    EXPECT_NEAR(l.bottomOffset, c.bottom, 1e-3) << c.what;
  }
}

TEST(ScreenLayout, BeforeItIsComputed) {
  const ScreenLayout l;
  EXPECT_EQ(l.canvasSize, qe::Vec2(0, 0));  // the controllers fall back to the canvas's own size
  EXPECT_EQ(l.canvasScale, qe::Vec3(0.01f, 0.01f, 0.01f));
  EXPECT_EQ(l, ComputeScreenLayout({0, 0}, {0.01f, 0.01f, 0.01f}, {1080, 1920}, {0, 0, 1080, 1920}));
}

}  // namespace
