// The play scene's pictures: background, back board, bar, buttons and icons, stars, timer,
// coins, badges, panel frames and the tutorial illustrations. One calm palette: mint and sky
// behind, cream boards, navy for bars and ink, and a few bright accents (coral, gold, green,
// violet) for what the player should press.
#include "play_pictures.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "picture_files.h"

namespace fs = std::filesystem;

namespace {

constexpr float kPi = 3.14159265f;
constexpr Rgba kNavy{0.2f, 0.26f, 0.42f, 1};
constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kShadow{0.08f, 0.12f, 0.25f, 0.28f};
constexpr Rgba kGold{1.0f, 0.82f, 0.28f, 1};
constexpr Rgba kGoldDark{0.86f, 0.55f, 0.12f, 1};
constexpr Rgba kCoral{0.96f, 0.45f, 0.45f, 1};

// Scales the colour and keeps the alpha. A k below 1 darkens; above 1 it lightens, as with
// shade(kNavy, 1.6f), which gives 0.32, 0.416, 0.672. Nothing is clamped here, so a large k can
// push a channel past 1.
Rgba shade(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The first angle
// is -90 degrees, which is up because y grows downwards: corner 0 is the tip at (cx, cy - outer),
// and corner 5 is the notch at (cx, cy + inner).
std::vector<Vec> star(float cx, float cy, float outer, float inner) {
  std::vector<Vec> p;
  for (int i = 0; i < 10; ++i) {
    const float a = -kPi / 2 + i * kPi / 5, r = i % 2 ? inner : outer;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return p;
}

// An arc of round-ended strokes from angle a0 to a1 (radians, clockwise on screen).
void arc(Canvas& c, float cx, float cy, float r, float a0, float a1, float w, Rgba col) {
  // Straight strokes stand in for the curve; each begins where the last one ended, so the round
  // ends close the joints. The widest sweep here, the 306 degrees of the restart icon, gets
  // strokes of 12.75 degrees, short enough to look round.
  const int n = 24;
  for (int i = 0; i < n; ++i) {
    const float s = a0 + (a1 - a0) * i / n, e = a0 + (a1 - a0) * (i + 1) / n;
    c.line(cx + r * std::cos(s), cy + r * std::sin(s), cx + r * std::cos(e), cy + r * std::sin(e), w, col);
  }
}

// An arrow head pointing along angle a, its tip at (x, y).
void arrowHead(Canvas& c, float x, float y, float a, float size, Rgba col) {
  // b looks back from the tip, and the two rear corners lie 0.6 radians to either side of it. The
  // head is therefore about 0.83 * size long and 1.13 * size wide: with a = 0 the rear corners are
  // at x - 0.83 * size and y plus or minus 0.56 * size.
  const float b = a + kPi;
  c.polygon({{x, y},
             {x + size * std::cos(b - 0.6f), y + size * std::sin(b - 0.6f)},
             {x + size * std::cos(b + 0.6f), y + size * std::sin(b + 0.6f)}},
            col);
}

// ---- faces --------------------------------------------------------------------------------

void background(Canvas& c) {
  c.roundRect(0, 0, 720, 1280, 0.5f, {0.80f, 0.93f, 0.90f, 1}, {0.64f, 0.82f, 0.92f, 1});
  // A few large, faint circles near the edges: some life without crowding the tiles.
  const struct {
    float x, y, r, a;
  } spots[] = {{40, 120, 150, 0.16f},  {690, 300, 120, 0.12f},  {-20, 760, 110, 0.1f},
               {740, 980, 170, 0.14f}, {120, 1250, 140, 0.12f}, {560, 1180, 60, 0.1f}};
  for (const auto& s : spots) c.circle(s.x, s.y, s.r, {1, 1, 1, s.a});
  // The scatter comes from arithmetic on i, not from random numbers, so the picture is the same on
  // each run. Odd i fall on the left (x from 20 to 79), even i on the right (641 to 700): i = 1
  // gives (57, 128), i = 2 gives (642, 196) with radius 5.
  for (int i = 0; i < 18; ++i) {  // small sparkles along the sides
    const float x = (i % 2) ? 20 + (i * 37) % 60 : 700 - (i * 29) % 60, y = 60 + i * 68.0f;
    c.circle(x, y, 3 + (i % 3), {1, 1, 1, 0.35f});
  }
}

// Sizes come from the width alone, so the canvas must be square. The layers go from back to front:
// shadow, darker disc, face, then a highlight that fades out. At 96 px the disc reaches down to y
// = 92 and the face to 88, which leaves a 4 px lip that gives the button its thickness.
void roundButton(Canvas& c, Rgba top, Rgba bottom) {
  const float s = float(c.width());
  c.shadow(6, 10, s - 12, s - 12, (s - 12) / 2, 8, kShadow);
  c.circle(s / 2, s / 2 + 2, s / 2 - 6, shade(bottom, 0.8f));
  c.roundRect(6, 4, s - 12, s - 12, (s - 12) / 2, top, bottom);
  c.roundRect(s * 0.25f, 9, s * 0.5f, s * 0.16f, s * 0.08f, {1, 1, 1, 0.45f}, {1, 1, 1, 0});
}

// Measured in fractions of r, so it can be drawn at another size. The dark disc goes first and
// sits 8% of r lower, showing as a thin edge below the face: 2.2 px at r = 28.
void coin(Canvas& c, float cx, float cy, float r) {
  c.circle(cx, cy + r * 0.08f, r, kGoldDark);
  c.circle(cx, cy, r, kGold);
  c.ring(cx, cy, r * 0.72f, r * 0.1f, shade(kGold, 0.85f));
  c.polygon(star(cx, cy, r * 0.45f, r * 0.2f), kGoldDark);
  c.circle(cx - r * 0.35f, cy - r * 0.4f, r * 0.14f, {1, 1, 1, 0.7f});
}

// Lit and unlit use the same two outlines, so one picture can take the other's place without the
// star seeming to move or change size. Only the colours differ, and the lit star has a third,
// paler star inside.
void starShape(Canvas& c, bool lit) {
  const float s = float(c.width()), m = s / 2;
  if (lit) {
    c.polygon(star(m, m + 3, m - 2, m * 0.48f), {0.9f, 0.5f, 0.1f, 1});
    c.polygon(star(m, m, m - 4, m * 0.46f), {1.0f, 0.86f, 0.25f, 1});
    c.polygon(star(m, m - 2, m * 0.55f, m * 0.26f), {1.0f, 0.95f, 0.6f, 0.6f});
  } else {
    c.polygon(star(m, m + 3, m - 2, m * 0.48f), {0.3f, 0.36f, 0.5f, 0.55f});
    c.polygon(star(m, m, m - 4, m * 0.46f), {0.62f, 0.68f, 0.8f, 0.85f});
  }
}

// Order matters: the lid covers the top of the box, the ribbon then runs over both (from 0.3 to
// 0.9 of the size), and the knot comes last to hide where the two loops of the bow meet.
void giftBox(Canvas& c) {
  const float s = float(c.width());
  c.shadow(s * 0.14f, s * 0.4f, s * 0.72f, s * 0.52f, 8, 8, kShadow);
  c.roundRect(s * 0.16f, s * 0.42f, s * 0.68f, s * 0.48f, 8, {0.98f, 0.42f, 0.45f, 1}, {0.85f, 0.3f, 0.36f, 1});
  c.roundRect(s * 0.1f, s * 0.3f, s * 0.8f, s * 0.18f, 7, {1.0f, 0.55f, 0.55f, 1}, {0.92f, 0.4f, 0.42f, 1});
  c.roundRect(s * 0.44f, s * 0.3f, s * 0.12f, s * 0.6f, 3, kGold, shade(kGold, 0.9f));
  c.circle(s * 0.36f, s * 0.24f, s * 0.11f, kGold);
  c.circle(s * 0.64f, s * 0.24f, s * 0.11f, kGold);
  c.circle(s * 0.5f, s * 0.29f, s * 0.07f, kGoldDark);
}

// ---- icons (drawn in one colour, centred in a square) -------------------------------------

void iconPause(Canvas& c, Rgba col) {
  const float s = float(c.width());
  c.roundRect(s * 0.26f, s * 0.2f, s * 0.17f, s * 0.6f, s * 0.06f, col, col);
  c.roundRect(s * 0.57f, s * 0.2f, s * 0.17f, s * 0.6f, s * 0.06f, col, col);
}

// The triangle's box is centred at 0.56 of the width, right of the middle, because its mass lies
// towards the flat side: the centroid is at 0.47, so the sign looks centred.
void iconPlay(Canvas& c, Rgba col) {
  const float s = float(c.width());
  c.polygon({{s * 0.3f, s * 0.18f}, {s * 0.82f, s * 0.5f}, {s * 0.3f, s * 0.82f}}, col);
}

// The ring runs clockwise from -63 to 243 degrees, leaving a gap of 54 degrees centred on the top.
// The head sits at the start of the arc and points back against the sweep, along the tangent
// turned by 0.2 radians; its tip is moved a little beyond the stroke so the stroke's end lies
// under the head.
void iconRestart(Canvas& c, Rgba col) {
  const float s = float(c.width());
  arc(c, s / 2, s / 2, s * 0.3f, -kPi * 0.35f, kPi * 1.35f, s * 0.12f, col);
  arrowHead(c, s / 2 + s * 0.3f * std::cos(-kPi * 0.35f) + s * 0.04f,
            s / 2 + s * 0.3f * std::sin(-kPi * 0.35f) - s * 0.1f, -kPi * 0.35f - kPi / 2 + 0.2f, s * 0.26f, col);
}

void iconHome(Canvas& c, Rgba col) {
  const float s = float(c.width());
  c.polygon({{s * 0.5f, s * 0.14f}, {s * 0.88f, s * 0.5f}, {s * 0.12f, s * 0.5f}}, col);
  // The wall begins at 0.44, above the roof's lower edge at 0.5, so the two shapes overlap and no
  // seam shows between them.
  c.roundRect(s * 0.24f, s * 0.44f, s * 0.52f, s * 0.42f, s * 0.04f, col, col);
  c.roundRect(s * 0.43f, s * 0.6f, s * 0.14f, s * 0.26f, s * 0.03f, {0, 0, 0, 0}, {0, 0, 0, 0});
}

void iconClose(Canvas& c, Rgba col) {
  const float s = float(c.width());
  c.line(s * 0.28f, s * 0.28f, s * 0.72f, s * 0.72f, s * 0.14f, col);
  c.line(s * 0.72f, s * 0.28f, s * 0.28f, s * 0.72f, s * 0.14f, col);
}

// The wide white stroke goes first and the narrower coral one over it, leaving a white edge of
// 0.03 of the size on both sides that keeps the slash apart from the icon. It must be drawn after
// the icon it crosses.
void slash(Canvas& c) {
  const float s = float(c.width());
  c.line(s * 0.18f, s * 0.18f, s * 0.82f, s * 0.82f, s * 0.14f, kWhite);
  c.line(s * 0.18f, s * 0.18f, s * 0.82f, s * 0.82f, s * 0.08f, kCoral);
}

void iconMusic(Canvas& c, Rgba col, bool off) {
  const float s = float(c.width());
  c.circle(s * 0.32f, s * 0.72f, s * 0.13f, col);
  c.circle(s * 0.7f, s * 0.64f, s * 0.13f, col);
  c.line(s * 0.43f, s * 0.72f, s * 0.43f, s * 0.22f, s * 0.07f, col);
  c.line(s * 0.81f, s * 0.64f, s * 0.81f, s * 0.16f, s * 0.07f, col);
  // The beam spans 0.4 to 0.84, about the outer edges of the two stems, and covers their round
  // upper ends.
  c.polygon({{s * 0.4f, s * 0.18f}, {s * 0.84f, s * 0.1f}, {s * 0.84f, s * 0.24f}, {s * 0.4f, s * 0.32f}}, col);
  if (off) slash(c);
}

void iconSound(Canvas& c, Rgba col, bool off) {
  const float s = float(c.width());
  c.polygon({{s * 0.14f, s * 0.38f},
             {s * 0.3f, s * 0.38f},
             {s * 0.52f, s * 0.18f},
             {s * 0.52f, s * 0.82f},
             {s * 0.3f, s * 0.62f},
             {s * 0.14f, s * 0.62f}},
            col);
  // Both waves are centred on the speaker's mouth at 0.52 and open 0.8 radians (46 degrees) above
  // and below the horizontal, so they read as sound going to the right.
  arc(c, s * 0.52f, s * 0.5f, s * 0.16f, -0.8f, 0.8f, s * 0.07f, col);
  arc(c, s * 0.52f, s * 0.5f, s * 0.3f, -0.8f, 0.8f, s * 0.07f, col);
  if (off) slash(c);
}

void iconVibrate(Canvas& c, Rgba col, bool off) {
  const float s = float(c.width());
  c.roundRect(s * 0.34f, s * 0.16f, s * 0.32f, s * 0.68f, s * 0.07f, col, col);
  c.roundRect(s * 0.39f, s * 0.24f, s * 0.22f, s * 0.46f, s * 0.03f, {1, 1, 1, 0.85f}, {1, 1, 1, 0.85f});
  // side mirrors one zigzag onto both sides of the phone. It starts 0.27 from the middle, clear of
  // the body's edge at 0.16, and swings outwards by 0.06; four strokes take it from 0.34 to 0.66
  // of the height.
  for (float side : {-1.0f, 1.0f}) {
    const float x = s * 0.5f + side * s * 0.27f;
    c.line(x, s * 0.34f, x + side * s * 0.06f, s * 0.42f, s * 0.05f, col);
    c.line(x + side * s * 0.06f, s * 0.42f, x, s * 0.5f, s * 0.05f, col);
    c.line(x, s * 0.5f, x + side * s * 0.06f, s * 0.58f, s * 0.05f, col);
    c.line(x + side * s * 0.06f, s * 0.58f, x, s * 0.66f, s * 0.05f, col);
  }
  if (off) slash(c);
}

// The triangle is painted in `hole`, not cut out, so the caller picks a colour that stands out
// against `col`. The two ad icons swap the same pair of colours.
void iconAd(Canvas& c, Rgba col, Rgba hole) {
  const float s = float(c.width());
  c.roundRect(s * 0.12f, s * 0.22f, s * 0.76f, s * 0.56f, s * 0.12f, col, col);
  c.polygon({{s * 0.42f, s * 0.36f}, {s * 0.64f, s * 0.5f}, {s * 0.42f, s * 0.64f}}, hole);
}

// The canvas is taller than wide (88 by 104), so widths and heights are scaled apart. The shackle
// is the upper half circle, as angles from pi to 2 pi lie above the centre when y grows downwards;
// the legs carry on from its ends at 0.26 and 0.74 of the width and end behind the body, which is
// drawn over them.
void iconLock(Canvas& c) {
  const float w = float(c.width()), h = float(c.height());
  arc(c, w / 2, h * 0.4f, w * 0.24f, kPi, 2 * kPi, w * 0.1f, kWhite);
  c.line(w * 0.26f, h * 0.4f, w * 0.26f, h * 0.48f, w * 0.1f, kWhite);
  c.line(w * 0.74f, h * 0.4f, w * 0.74f, h * 0.48f, w * 0.1f, kWhite);
  c.roundRect(w * 0.14f, h * 0.46f, w * 0.72f, h * 0.46f, w * 0.1f, kWhite, {0.9f, 0.92f, 0.96f, 1});
  c.circle(w / 2, h * 0.66f, w * 0.07f, kNavy);
}

// d mirrors the arrow about the middle. The shaft ends at 0.18 from the centre while the head
// reaches from about 0.05 to 0.3, so the shaft's round end stays hidden in the head.
void iconArrow(Canvas& c, bool left) {
  const float s = float(c.width()), d = left ? -1.0f : 1.0f;
  c.line(s / 2 - d * s * 0.24f, s / 2, s / 2 + d * s * 0.18f, s / 2, s * 0.12f, kNavy);
  arrowHead(c, s / 2 + d * s * 0.3f, s / 2, left ? kPi : 0, s * 0.3f, kNavy);
}

// The well-known parametric heart curve, taken at 64 points. Its x runs from -16 to 16, so
// dividing by 36 makes the heart 32/36 of the width: about 107 px on a 120 px canvas. The curve
// has y upwards, hence the minus sign when it is put on the canvas.
void heart(Canvas& c) {
  const float s = float(c.width());
  std::vector<Vec> p;
  for (int i = 0; i < 64; ++i) {
    const float t = i * 2 * kPi / 64;
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    p.push_back({s / 2 + x * s / 36, s * 0.46f - y * s / 36});
  }
  c.polygon(p, {0.95f, 0.36f, 0.44f, 1});
  c.circle(s * 0.34f, s * 0.34f, s * 0.07f, {1, 1, 1, 0.6f});
}

// ---- the three item icons, keyed by name for the little shop --------------------------------

void itemUndo(Canvas& c) {
  const float s = float(c.width());
  const Rgba col{0.3f, 0.55f, 0.95f, 1};
  // The arc runs clockwise from -162 to 135 degrees, which leaves the gap at the lower left; the
  // head belongs to the start of the arc, so the arrow reads as turning back.
  arc(c, s * 0.54f, s * 0.56f, s * 0.26f, -kPi * 0.9f, kPi * 0.75f, s * 0.13f, col);
  arrowHead(c, s * 0.14f, s * 0.46f, -kPi * 0.6f, s * 0.3f, col);
}

void itemHint(Canvas& c) {
  const float s = float(c.width());
  for (int i = 0; i < 8; ++i) {  // rays
    // Steps of 0.36 radians centred on straight up. With the first and last left out, six rays
    // remain, the outermost 0.9 radians (about 52 degrees) from the vertical, so none comes near
    // the neck of the bulb.
    const float a = -kPi / 2 + (i - 3.5f) * 0.36f;
    if (i == 0 || i == 7) continue;
    c.line(s / 2 + s * 0.38f * std::cos(a), s * 0.42f + s * 0.38f * std::sin(a), s / 2 + s * 0.46f * std::cos(a),
           s * 0.42f + s * 0.46f * std::sin(a), s * 0.05f, {1.0f, 0.78f, 0.2f, 1});
  }
  c.circle(s / 2, s * 0.42f, s * 0.26f, {1.0f, 0.82f, 0.25f, 1});
  // The neck has the bulb's own flat colour and starts inside the disc (0.58, while the disc ends
  // at 0.68), so the two merge into one outline.
  c.roundRect(s * 0.37f, s * 0.58f, s * 0.26f, s * 0.16f, s * 0.03f, {1.0f, 0.82f, 0.25f, 1}, {1.0f, 0.82f, 0.25f, 1});
  c.roundRect(s * 0.38f, s * 0.74f, s * 0.24f, s * 0.08f, s * 0.03f, {0.55f, 0.6f, 0.72f, 1}, {0.45f, 0.5f, 0.62f, 1});
  c.roundRect(s * 0.41f, s * 0.83f, s * 0.18f, s * 0.06f, s * 0.03f, {0.45f, 0.5f, 0.62f, 1}, {0.45f, 0.5f, 0.62f, 1});
  c.circle(s * 0.42f, s * 0.34f, s * 0.07f, {1, 1, 1, 0.7f});
}

void itemShuffle(Canvas& c) {
  const float s = float(c.width());
  const Rgba col{0.25f, 0.72f, 0.45f, 1};
  // y0 and y1 are in pixels, while x is worked out in fractions of s. The cosine easing is flat at
  // both ends, so the head can point straight right without a kink. The curve stops at 0.72 and
  // the head's back is at about 0.70, so the stroke ends inside it. The two calls cross at 0.42 of
  // the width, halfway up.
  auto curve = [&](float y0, float y1) {  // an S from the left to the right
    const int n = 20;
    for (int i = 0; i < n; ++i) {
      const float t0 = float(i) / n, t1 = float(i + 1) / n;
      auto y = [&](float t) { return y0 + (y1 - y0) * (0.5f - 0.5f * std::cos(t * kPi)); };
      c.line(s * (0.12f + 0.6f * t0), y(t0), s * (0.12f + 0.6f * t1), y(t1), s * 0.11f, col);
    }
    arrowHead(c, s * 0.9f, y1, 0, s * 0.24f, col);
  };
  curve(s * 0.3f, s * 0.7f);
  curve(s * 0.7f, s * 0.3f);
}

// ---- panels and bars -------------------------------------------------------------------------

bool panels(const fs::path& ui) {
  bool ok = true;
  {
    Canvas c(160, 160);  // a window: 12 px of shadow round a 40 px corner
    c.shadow(12, 16, 136, 136, 40, 14, kShadow);
    c.roundRect(12, 12, 136, 136, 40, {1, 1, 1, 1}, {0.96f, 0.97f, 1, 1});
    c.ring(80, 80, 0, 0, kWhite);
    // 12 px of margin and a 40 px radius make 52, which the 56 px border covers; 48 px are left in
    // the middle to stretch.
    ok &= saveSliced(c, ui / "G_Panel.png", 56, 56, 56, 56);
  }
  {
    Canvas c(200, 96);  // the title ribbon
    c.roundRect(8, 14, 184, 76, 34, shade(kCoral, 0.75f), shade(kCoral, 0.75f));
    c.roundRect(8, 8, 184, 74, 34, {1.0f, 0.58f, 0.5f, 1}, {0.93f, 0.42f, 0.42f, 1});
    c.roundRect(28, 12, 144, 16, 8, {1, 1, 1, 0.35f}, {1, 1, 1, 0});
    // The corners need 42 px at the top (8 + 34) and 40 at the bottom (6 + 34), so borders of 44
    // hold them and leave 8 rows to stretch.
    ok &= saveSliced(c, ui / "G_Ribbon.png", 48, 44, 48, 44);
  }
  {
    Canvas c(128, 128);  // the back board under the tiles
    c.shadow(10, 14, 108, 108, 34, 14, kShadow);
    c.roundRect(10, 10, 108, 108, 34, {1.0f, 0.98f, 0.93f, 0.96f}, {0.97f, 0.93f, 0.85f, 0.96f});
    c.roundRect(18, 18, 92, 92, 28, {1, 1, 1, 0.25f}, {1, 1, 1, 0.0f});
    ok &= saveSliced(c, ui / "G_BackBoard.png", 48, 48, 48, 48);
  }
  {
    Canvas c(96, 96);  // a light cell for rewards and previews
    c.roundRect(4, 6, 88, 88, 24, {0.78f, 0.82f, 0.92f, 1}, {0.78f, 0.82f, 0.92f, 1});
    c.roundRect(4, 4, 88, 86, 24, {0.95f, 0.97f, 1, 1}, {0.9f, 0.93f, 0.99f, 1});
    ok &= saveSliced(c, ui / "G_Cell.png", 30, 30, 30, 30);
  }
  {
    Canvas c(96, 64);  // the dark pill behind counters and the stage
    c.roundRect(0, 0, 96, 64, 32, {0.18f, 0.26f, 0.42f, 0.82f}, {0.14f, 0.2f, 0.34f, 0.82f});
    c.roundRect(14, 4, 68, 12, 6, {1, 1, 1, 0.16f}, {1, 1, 1, 0});
    // The ends are half circles of radius 32. The side borders of 33 keep them whole, and 31 above
    // and below leave two rows in the middle of the 64.
    ok &= saveSliced(c, ui / "G_Pill.png", 33, 31, 33, 31);
  }
  {
    Canvas c(64, 64);  // the shade of a disabled button
    c.roundRect(0, 0, 64, 64, 26, {0.1f, 0.13f, 0.24f, 0.55f}, {0.1f, 0.13f, 0.24f, 0.6f});
    ok &= saveSliced(c, ui / "G_BtnShade.png", 28, 28, 28, 28);
  }
  {
    Canvas c(72, 38);
    c.roundRect(0, 0, 72, 38, 19, kWhite, kWhite);
    c.roundRect(3, 3, 66, 32, 16, {0.45f, 0.85f, 0.5f, 1}, {0.28f, 0.7f, 0.38f, 1});
    // The top and bottom borders add up to the full 38 px, so no row is left between them: this
    // badge is made to grow in width.
    ok &= saveSliced(c, ui / "G_BadgeGreen.png", 20, 19, 20, 19);
  }
  {
    Canvas c(48, 48);
    c.circle(24, 24, 23, kWhite);
    c.circle(24, 24, 20, {0.95f, 0.32f, 0.35f, 1});
    ok &= save(c, ui / "G_BadgeRed.png");
  }
  {
    // The bar's fill is G_TimerFgTint (feel_pictures.cpp), a light picture the timer tints.
    Canvas bg(456, 38);
    bg.roundRect(0, 0, 456, 38, 19, {0.14f, 0.2f, 0.34f, 0.85f}, {0.2f, 0.27f, 0.42f, 0.85f});
    ok &= save(bg, ui / "G_TimerBg.png");
  }
  {
    Canvas c(624, 118);  // the bar: seven wells at the tile pitch of 80
    c.shadow(6, 10, 612, 100, 30, 10, kShadow);
    c.roundRect(6, 6, 612, 100, 30, {0.24f, 0.38f, 0.55f, 1}, {0.17f, 0.28f, 0.44f, 1});
    c.roundRect(20, 9, 584, 10, 5, {1, 1, 1, 0.18f}, {1, 1, 1, 0});
    for (int i = 0; i < 7; ++i) {
      // The centres run from 72 to 552. Each well is 72 px wide at a pitch of 80, so 8 px show
      // between neighbours, and the first and last wells both end 36 px from the canvas edge.
      const float cx = 72 + i * 80.0f, cy = 55;  // slot i; the slots' row sits 4 px above the middle
      c.roundRect(cx - 36, cy - 40, 72, 82, 14, {0.11f, 0.19f, 0.3f, 1}, {0.14f, 0.24f, 0.36f, 1});
      c.roundRect(cx - 36, cy + 36, 72, 6, 3, {1, 1, 1, 0.08f}, {1, 1, 1, 0.08f});
    }
    ok &= save(c, ui / "G_InvenBar.png");
  }
  return ok;
}

bool faces(const fs::path& ui) {
  bool ok = true;
  {
    Canvas c(96, 96);
    roundButton(c, {1, 1, 1, 1}, {0.9f, 0.92f, 0.98f, 1});
    ok &= save(c, ui / "G_RoundBtn.png");
  }
  {
    Canvas c(96, 96);
    roundButton(c, {1.0f, 0.56f, 0.52f, 1}, {0.9f, 0.38f, 0.4f, 1});
    ok &= save(c, ui / "G_RoundBtnCoral.png");
  }
  {
    Canvas c(96, 96);
    // Radius 44 about the middle just takes in both the face and the lip of a round button of the
    // same 96 px, whose circles have radius 42 and lie 2 px above and below the centre.
    c.circle(48, 48, 44, {0.1f, 0.13f, 0.24f, 0.5f});
    ok &= save(c, ui / "G_RoundShade.png");
  }
  {
    Canvas c(128, 128);  // the item button: a rounded square with a soft rim
    c.shadow(10, 14, 108, 108, 30, 10, kShadow);
    // The darker shape lies 6 px below the face and has the same size, so only its lower edge
    // shows, as the button's thickness.
    c.roundRect(8, 12, 112, 108, 30, {0.72f, 0.78f, 0.92f, 1}, {0.62f, 0.68f, 0.85f, 1});
    c.roundRect(8, 6, 112, 108, 30, {1, 1, 1, 1}, {0.92f, 0.94f, 1, 1});
    ok &= save(c, ui / "G_ItemBtn.png");
  }
  {
    Canvas c(64, 64);
    coin(c, 32, 31, 28);
    ok &= save(c, ui / "G_Coin.png");
  }
  {
    Canvas on(96, 96), off(96, 96);
    starShape(on, true);
    starShape(off, false);
    // With && the unlit star isn't written when saving the lit one fails.
    ok &= save(on, ui / "G_StarOn.png") && save(off, ui / "G_StarOff.png");
  }
  {
    Canvas c(96, 96);
    giftBox(c);
    ok &= save(c, ui / "G_GiftBox.png");
  }
  {
    Canvas c(24, 24);
    c.circle(12, 12, 11, kWhite);
    ok &= save(c, ui / "G_Dot.png");
  }
  {
    Canvas c(120, 110);
    heart(c);
    ok &= save(c, ui / "G_Heart.png");
  }
  return ok;
}

// A table of file names and drawing calls. The lambdas fix the colours, so functions with
// different parameters fit one signature. The "off" icons use a paler navy as well as the slash,
// so they differ from the "on" ones in two ways.
bool icons(const fs::path& ui) {
  struct Icon {
    const char* name;
    std::function<void(Canvas&)> draw;
  };
  const Icon list[] = {
      {"G_IconPause", [](Canvas& c) { iconPause(c, kNavy); }},
      {"G_IconPlay", [](Canvas& c) { iconPlay(c, kWhite); }},
      {"G_IconRestart", [](Canvas& c) { iconRestart(c, kWhite); }},
      {"G_IconHome", [](Canvas& c) { iconHome(c, kWhite); }},
      {"G_IconClose", [](Canvas& c) { iconClose(c, kWhite); }},
      {"G_IconMusicOn", [](Canvas& c) { iconMusic(c, kNavy, false); }},
      {"G_IconMusicOff", [](Canvas& c) { iconMusic(c, shade(kNavy, 1.6f), true); }},
      {"G_IconSoundOn", [](Canvas& c) { iconSound(c, kNavy, false); }},
      {"G_IconSoundOff", [](Canvas& c) { iconSound(c, shade(kNavy, 1.6f), true); }},
      {"G_IconVibOn", [](Canvas& c) { iconVibrate(c, kNavy, false); }},
      {"G_IconVibOff", [](Canvas& c) { iconVibrate(c, shade(kNavy, 1.6f), true); }},
      {"G_IconAd",
       [](Canvas& c) {
         iconAd(c, kWhite, {0.6f, 0.45f, 0.9f, 1});
       }},
      {"G_IconAdBig",
       [](Canvas& c) {
         iconAd(c, {0.6f, 0.45f, 0.9f, 1}, kWhite);
       }},
      {"G_IconArrowL", [](Canvas& c) { iconArrow(c, true); }},
      {"G_IconArrowR", [](Canvas& c) { iconArrow(c, false); }},
  };
  bool ok = true;
  for (const Icon& i : list) {
    // A new canvas for each icon, so nothing of the last one shows through.
    Canvas c(96, 96);
    i.draw(c);
    ok &= save(c, ui / (std::string(i.name) + ".png"));
  }
  Canvas lock(88, 104);
  iconLock(lock);
  // The lock stands outside the table because its canvas isn't square. It is not saved when an
  // icon before it failed.
  return ok && save(lock, ui / "G_IconLock.png");
}

// ---- tutorial illustrations -------------------------------------------------------------------

SDL_Surface* loadTile(const fs::path& out, int i) {
  char name[64];
  std::snprintf(name, sizeof name, "Images/TileSets/TileSet_A%02d.png", i);
  return IMG_Load((out / name).string().c_str());
}

// A tile as the board draws it: the block face with its picture, at (x, y) top-left, size s.
void tile(Canvas& c, SDL_Surface* block, SDL_Surface* pic, float x, float y, float s, bool dim = false) {
  if (block) c.paste(block, x + s / 2, y + s / 2, s);
  if (pic) c.paste(pic, x + s / 2, y + s / 2, s);
  if (dim) c.roundRect(x + 1, y + 1, s - 2, s - 6, s * 0.14f, {0.12f, 0.1f, 0.16f, 0.5f}, {0.12f, 0.1f, 0.16f, 0.5f});
}

// The corner radius follows the height, so bars of different heights keep the same look: 64 px
// high gives 19 px.
void miniBar(Canvas& c, float x, float y, float w, float h) {
  c.shadow(x, y + 4, w, h, h * 0.3f, 8, kShadow);
  c.roundRect(x, y, w, h, h * 0.3f, {0.24f, 0.38f, 0.55f, 1}, {0.17f, 0.28f, 0.44f, 1});
}

// (x, y) is the point being tapped, the centre of the ring; the finger hangs below it and to the
// right, so it leaves the tapped tile visible.
void finger(Canvas& c, float x, float y) {  // a round fingertip with a tap ring
  c.ring(x, y, 26, 5, {1, 1, 1, 0.9f});
  c.circle(x + 10, y + 30, 18, {0.98f, 0.8f, 0.66f, 1});
  c.roundRect(x + 2, y + 30, 34, 60, 16, {0.98f, 0.8f, 0.66f, 1}, {0.95f, 0.74f, 0.6f, 1});
}

// Needs the block and four tile pictures on disk. If one is missing, or a save fails, the steps
// after it are skipped, but control still reaches the end, where the surfaces are freed and the
// error is printed.
bool tutorials(const fs::path& out, const fs::path& ui) {
  SDL_Surface* block = IMG_Load((out / "Images/Blocks/Block_A.png").string().c_str());
  SDL_Surface* t[4] = {loadTile(out, 0), loadTile(out, 2), loadTile(out, 4), loadTile(out, 14)};
  bool ok = block && t[0] && t[1] && t[2] && t[3];
  const Rgba bgTop{0.86f, 0.95f, 0.93f, 1}, bgBottom{0.74f, 0.88f, 0.94f, 1};
  if (ok) {
    Canvas c(500, 312);  // 1: a free tile, tapped, flies to the bar
    c.roundRect(0, 0, 500, 312, 28, bgTop, bgBottom);
    // The two dimmed tiles go first so that the free one, drawn next, overlaps them and is seen to
    // lie on top.
    tile(c, block, t[1], 120, 40, 86, true);
    tile(c, block, t[2], 190, 40, 86, true);
    tile(c, block, t[0], 155, 74, 86);
    finger(c, 200, 120);
    c.line(270, 130, 360, 200, 8, {1, 1, 1, 0.9f});
    // 0.66 radians is the slope of the line before it (70 down over 90 across), and the tip lies a
    // little beyond the line's end, so head and shaft form one arrow.
    arrowHead(c, 372, 210, 0.66f, 26, {1, 1, 1, 0.9f});
    miniBar(c, 60, 228, 380, 64);
    tile(c, block, t[0], 330, 232, 56);
    ok &= save(c, ui / "G_Tuto_1.png");
  }
  if (ok) {
    Canvas c(500, 312);  // 2: three of a kind in the bar clear
    c.roundRect(0, 0, 500, 312, 28, bgTop, bgBottom);
    miniBar(c, 40, 150, 420, 88);
    // Three copies of one tile side by side; the different tile after them stands apart at x =
    // 300, so the triple reads as a group.
    for (int i = 0; i < 3; ++i) tile(c, block, t[0], 70 + i * 66.0f, 158, 72);
    tile(c, block, t[1], 300, 158, 72);
    for (int i = 0; i < 6; ++i) {  // sparkles over the triple
      // Six stars, 60 degrees apart on a flat ellipse 110 px wide and 40 px high to each side of
      // (175, 120), about the middle of the triple.
      const float a = i * kPi / 3;
      c.polygon(star(175 + 110 * std::cos(a), 120 + 40 * std::sin(a), 14, 6), {1.0f, 0.86f, 0.3f, 1});
    }
    c.polygon(star(175, 70, 30, 13), {1.0f, 0.86f, 0.3f, 1});
    ok &= save(c, ui / "G_Tuto_2.png");
  }
  if (ok) {
    Canvas c(500, 312);  // 3: seven tiles fill the bar: lost
    c.roundRect(0, 0, 500, 312, 28, bgTop, bgBottom);
    miniBar(c, 24, 110, 452, 92);
    // i % 4 gives 0, 1, 2, 3, 0, 1, 2: no kind comes up three times, so the picture shows a full
    // bar in which nothing can clear.
    for (int i = 0; i < 7; ++i) tile(c, block, t[i % 4], 36 + i * 61.0f, 122, 66);
    c.roundRect(20, 106, 460, 100, 30, {0.95f, 0.35f, 0.4f, 0.0f}, {0.95f, 0.35f, 0.4f, 0.0f});
    c.ring(250, 62, 30, 7, kCoral);
    c.line(250, 46, 250, 66, 8, kCoral);
    c.circle(250, 80, 5, kCoral);
    // 69 is the first tile's left edge plus half its size (36 + 33), so with the same pitch of 61
    // there is a dot under the middle of each tile.
    for (int i = 0; i < 7; ++i) c.circle(69 + i * 61.0f, 236, 6, kCoral);
    ok &= save(c, ui / "G_Tuto_3.png");
  }
  if (ok) {
    Canvas c(500, 312);  // 4: the items and the stars
    c.roundRect(0, 0, 500, 312, 28, bgTop, bgBottom);
    // The same functions draw the shop's item pictures, so a change to an item shows up here too.
    void (*items[3])(Canvas&) = {itemUndo, itemHint, itemShuffle};
    for (int i = 0; i < 3; ++i) {
      Canvas face(128, 128), icon(128, 128);
      c.shadow(70 + i * 130.0f, 40, 104, 104, 28, 10, kShadow);
      c.roundRect(70 + i * 130.0f, 36, 104, 104, 28, kWhite, {0.92f, 0.94f, 1, 1});
      items[i](icon);
      // The icon is drawn at 128 px and pasted at 74, centred in its 104 px card: 70 + 52 = 122
      // and 36 + 52 = 88.
      c.paste(icon.surface(), 122 + i * 130.0f, 88, 74);
    }
    for (int i = 0; i < 3; ++i) {
      Canvas s(96, 96);
      starShape(s, true);
      // The middle star is larger and 14 px higher, so the three form an arch centred on the 500
      // px picture.
      c.paste(s.surface(), 170 + i * 80.0f, 226 - (i == 1 ? 14 : 0), i == 1 ? 86 : 70);
    }
    ok &= save(c, ui / "G_Tuto_4.png");
  }
  if (ok) {
    Canvas c(300, 84);  // the lose panel's picture: a full bar
    miniBar(c, 6, 6, 288, 70);
    for (int i = 0; i < 7; ++i) tile(c, block, t[i % 4], 14 + i * 39.0f, 16, 46);
    ok &= save(c, ui / "G_InvenFull.png");
  }
  // Some pictures may have loaded even when another didn't, so each pointer is tested before it is
  // freed.
  if (block) SDL_FreeSurface(block);
  for (SDL_Surface* s : t)
    if (s) SDL_FreeSurface(s);
  if (!ok) std::fprintf(stderr, "assetgen: cannot draw the tutorial pictures\n");
  return ok;
}

}  // namespace

// Makes the output folders first, since the pictures are saved into them; folders that already
// exist are fine, and one that can't be made throws. The tile and block pictures are only read
// here, so they must be under `out` before the call.
bool makePlayPictures(const fs::path& out) {
  fs::create_directories(out / "Images/Backgrounds");
  fs::create_directories(out / "Images/UI");
  const fs::path ui = out / "Images/UI";
  bool ok = true;
  {
    Canvas bg(720, 1280);
    background(bg);
    ok &= save(bg, out / "Images/Backgrounds/G_Bg_0.png");
  }
  // The little shop asks the resource manager for the item pictures by these bare keys, and a
  // key is a resource path: so they live at the root of the resources.
  const struct {
    const char* key;
    void (*draw)(Canvas&);
  } items[] = {{"G_Button_RePlay", itemUndo}, {"G_Button_Hint", itemHint}, {"G_Button_Shuffle", itemShuffle}};
  for (const auto& i : items) {
    Canvas c(128, 128);
    i.draw(c);
    ok &= save(c, out / (std::string(i.key) + ".png"));
  }
  // The groups run in this order and stop at the first that fails, so a false result can leave
  // later pictures unwritten or old.
  return ok && panels(ui) && faces(ui) && icons(ui) && tutorials(out, ui);
}
