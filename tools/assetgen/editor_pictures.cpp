// The stage editor's pictures. The editor is a designer's tool on a calm dark workspace, so its
// pictures are mostly white shapes that the scene or the code tints (the ten layer colours on the
// cell faces and the layer swatches) and faint light lines that stay behind the work.
//
// Sizes are the sizes the scene shows them at, so thin lines stay one pixel sharp: the cell
// pitch is 80, a cell's face 72, a layer button 68.
#include "editor_pictures.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "picture_files.h"

namespace fs = std::filesystem;

namespace {

constexpr Rgba kWhite{1, 1, 1, 1};

// The board: 8 x 9 cells at a pitch of 80 per layer; odd layers sit half a cell right and down.
constexpr int kPitch = 80;
constexpr int kCols = 8, kRows = 9;
constexpr int kMargin = 8;                                         // frame around the cells of both layer kinds
constexpr int kGridW = kCols * kPitch + kPitch / 2 + 2 * kMargin;  // 696
constexpr int kGridH = kRows * kPitch + kPitch / 2 + 2 * kMargin;  // 776

// Signed distance from a pixel centre to the edge of a rounded rectangle (negative inside).
float roundRectDistance(float px, float py, float x, float y, float w, float h, float radius) {
  const float cx = std::clamp(px, x + radius, x + w - radius);
  const float cy = std::clamp(py, y + radius, y + h - radius);
  const float dx = px - cx, dy = py - cy;
  const float inside = std::min(std::min(px - x, x + w - px), std::min(py - y, y + h - py));
  if (dx == 0 && dy == 0) return -inside;
  return std::sqrt(dx * dx + dy * dy) - radius;
}

// The outline of a rounded rectangle, `stroke` wide inside its edge, with a soft edge.
void roundFrame(Canvas& c, float x, float y, float w, float h, float radius, float stroke, Rgba col) {
  for (int py = int(y) - 1; py <= int(y + h) + 1; ++py)
    for (int px = int(x) - 1; px <= int(x + w) + 1; ++px) {
      const float d = roundRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius);
      const float band = std::abs(d + stroke / 2) - stroke / 2;  // 0 on the band's edges
      c.blend(px, py, col, std::clamp(0.5f - band, 0.0f, 1.0f));
    }
}

// A face to be tinted: white at the top shading to light grey, a darker rim along the bottom and
// a soft gloss across the top, so a tinted face reads as a little block of that colour.
void tintableFace(Canvas& c, float inset, float radius) {
  const float s = float(c.width()) - 2 * inset;
  c.roundRect(inset, inset + 2, s, s - 2, radius, {0.72f, 0.72f, 0.72f, 1}, {0.62f, 0.62f, 0.62f, 1});
  c.roundRect(inset, inset, s, s - 4, radius, {1, 1, 1, 1}, {0.86f, 0.86f, 0.86f, 1});
  c.roundRect(inset + s * 0.12f, inset + 3, s * 0.76f, s * 0.2f, s * 0.1f, {1, 1, 1, 0.55f}, {1, 1, 1, 0});
}

// The faint grid behind the board: a dark plate with the 8 x 9 cells of the even layers drawn as
// fine lines and those of the odd layers, half a cell right and down, as fainter dashed lines, so
// both offsets can be read and the plate looks even on every side.
void boardGrid(Canvas& c) {
  c.roundRect(0, 0, kGridW, kGridH, 18, {0.14f, 0.17f, 0.24f, 1}, {0.12f, 0.15f, 0.21f, 1});
  roundFrame(c, 0, 0, kGridW, kGridH, 18, 1.5f, {0.42f, 0.5f, 0.66f, 0.55f});
  const float w = kCols * kPitch, h = kRows * kPitch;
  const Rgba even{1, 1, 1, 0.09f};
  for (int i = 0; i <= kCols; ++i) c.line(kMargin + i * kPitch, kMargin, kMargin + i * kPitch, kMargin + h, 1, even);
  for (int j = 0; j <= kRows; ++j) c.line(kMargin, kMargin + j * kPitch, kMargin + w, kMargin + j * kPitch, 1, even);
  const Rgba odd{0.55f, 0.75f, 1, 0.1f};
  const float o = kMargin + kPitch / 2.0f;
  constexpr float kDash = 6;  // dash and gap; 80 / 12 leaves a dash across every line crossing
  for (int i = 0; i <= kCols; ++i)
    for (float y = 0; y < h; y += 2 * kDash) c.line(o + i * kPitch, o + y, o + i * kPitch, o + y + kDash, 1, odd);
  for (int j = 0; j <= kRows; ++j)
    for (float x = 0; x < w; x += 2 * kDash) c.line(o + x, o + j * kPitch, o + x + kDash, o + j * kPitch, 1, odd);
}

// The square pattern of a cell being edited: an outlined square a little inside the cell, so the
// 8 x 9 cells of the edit layer stand out as places to paint.
void cellPattern(Canvas& c) {
  c.roundRect(4, 4, kPitch - 8, kPitch - 8, 12, {1, 1, 1, 0.06f}, {1, 1, 1, 0.03f});
  roundFrame(c, 4, 4, kPitch - 8, kPitch - 8, 12, 2, {1, 1, 1, 0.3f});
}

// A chevron pointing left (or right when mirrored), drawn as two round-ended strokes.
void chevron(Canvas& c, bool right) {
  const float s = float(c.width());
  const float tip = right ? s * 0.68f : s * 0.32f, back = right ? s * 0.38f : s * 0.62f;
  c.line(back, s * 0.22f, tip, s * 0.5f, s * 0.13f, kWhite);
  c.line(tip, s * 0.5f, back, s * 0.78f, s * 0.13f, kWhite);
}

}  // namespace

bool makeEditorPictures(const fs::path& out) {
  const fs::path dir = out / "Images/Editor";
  fs::create_directories(dir);
  bool ok = true;
  {
    Canvas c(kGridW, kGridH);
    boardGrid(c);
    ok &= save(c, dir / "BoardGrid.png");
  }
  {
    Canvas c(kPitch, kPitch);
    cellPattern(c);
    ok &= save(c, dir / "CellPattern.png");
  }
  {
    Canvas c(72, 72);  // the cell's face, 8 smaller than the pitch: neighbours keep a gap
    tintableFace(c, 1, 14);
    ok &= save(c, dir / "TileFace.png");
  }
  {
    Canvas c(68, 68);  // the layer button's state frame, tinted black or magenta by the code
    roundFrame(c, 1, 1, 66, 66, 17, 5, kWhite);
    ok &= save(c, dir / "LayerFrame.png");
  }
  {
    Canvas c(50, 50);  // the layer's colour inside the frame
    tintableFace(c, 1, 12);
    ok &= save(c, dir / "LayerSwatch.png");
  }
  {
    Canvas c(32, 32);  // the dark disc that keeps the layer number readable on every colour
    c.circle(16, 16, 15, kWhite);
    ok &= save(c, dir / "Badge.png");
  }
  {
    Canvas l(40, 40), r(40, 40);
    chevron(l, false);
    chevron(r, true);
    ok &= save(l, dir / "ArrowL.png") && save(r, dir / "ArrowR.png");
  }
  return ok;
}
