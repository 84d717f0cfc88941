/*
 * Draws anti-aliased shapes in software onto one SDL surface that the object owns. Each shape
 * walks the pixels of its bounding box, widened to take in the soft edge, and works out how much
 * of each pixel it covers. Most get that from the distance between the pixel centre and the
 * outline; the polygon counts samples and the pasted picture averages source pixels. All of them
 * hand colour and coverage to blend(), which clips to the surface, so shapes may overhang it and
 * later calls paint over earlier ones.
 */
#include "canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

Canvas::Canvas(int w, int h) : w_(w), h_(h) {
  // On a little-endian machine this format lies in memory as R, G, B, A, the byte order blend()
  // and paste() index.
  s_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s_, nullptr, 0);
}

// A pointer obtained from surface() dangles from here on.
Canvas::~Canvas() { SDL_FreeSurface(s_); }

void Canvas::blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
  uint8_t* p = static_cast<uint8_t*>(s_->pixels) + y * s_->pitch + x * 4;
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  const float da = p[3] / 255.0f;
  // Source-over with colour stored unmultiplied, hence the division by oa in mix. White at 0.5
  // over opaque black gives 128 with alpha 255; over an empty pixel it stays 255 with alpha 128.
  const float oa = a + da * (1 - a);
  auto mix = [&](int i, float v) {
    const float d = p[i] / 255.0f;
    const float o = oa > 0 ? (v * a + d * da * (1 - a)) / oa : 0;
    p[i] = static_cast<uint8_t>(std::lround(std::clamp(o, 0.0f, 1.0f) * 255));
  };
  mix(0, c.r);
  mix(1, c.g);
  mix(2, c.b);
  p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

void Canvas::roundRect(float x, float y, float w, float h, float radius, Rgba top, Rgba bottom) {
  for (int py = int(y) - 1; py <= int(y + h) + 1; ++py) {
    const float t = std::clamp((py + 0.5f - y) / h, 0.0f, 1.0f);
    const Rgba c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                 top.a + (bottom.a - top.a) * t};
    for (int px = int(x) - 1; px <= int(x + w) + 1; ++px) {
      // Signed distance to the rounded rectangle, for a one-pixel soft edge.
      const float cx = std::clamp(px + 0.5f, x + radius, x + w - radius);
      // The nearest point of the rectangle shrunk by the radius. std::clamp needs ordered bounds,
      // so the radius may not exceed half of either side.
      const float cy = std::clamp(py + 0.5f, y + radius, y + h - radius);
      const float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy) - radius;
      // Coverage is 1 at d = -0.5, 0.5 on the edge and 0 at d = 0.5. Deep inside, d is -radius, so
      // a solid fill needs a radius of at least 0.5.
      blend(px, py, c, std::clamp(0.5f - d, 0.0f, 1.0f));
    }
  }
}

void Canvas::circle(float cx, float cy, float r, Rgba c) {
  for (int py = int(cy - r) - 1; py <= int(cy + r) + 1; ++py)
    for (int px = int(cx - r) - 1; px <= int(cx + r) + 1; ++px) {
      const float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
      blend(px, py, c, std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f));
    }
}

void Canvas::ring(float cx, float cy, float r, float width, Rgba c) {
  const float outer = r + width / 2;
  for (int py = int(cy - outer) - 1; py <= int(cy + outer) + 1; ++py)
    for (int px = int(cx - outer) - 1; px <= int(cx + outer) + 1; ++px) {
      const float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
      // Distance from the stroke's centre line less half its width: with r 10 and width 4, a point
      // 12 from the centre gives 0.
      const float d = std::abs(std::sqrt(dx * dx + dy * dy) - r) - width / 2;
      blend(px, py, c, std::clamp(0.5f - d, 0.0f, 1.0f));
    }
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, Rgba c) {
  // The floor on len2 avoids dividing by zero when both ends coincide; the stroke then becomes a
  // dot.
  const float half = width / 2, vx = x1 - x0, vy = y1 - y0, len2 = std::max(vx * vx + vy * vy, 1e-6f);
  for (int py = int(std::min(y0, y1) - half) - 1; py <= int(std::max(y0, y1) + half) + 1; ++py)
    for (int px = int(std::min(x0, x1) - half) - 1; px <= int(std::max(x0, x1) + half) + 1; ++px) {
      const float qx = px + 0.5f - x0, qy = py + 0.5f - y0;
      // Clamping the projection to the segment makes the ends round.
      const float t = std::clamp((qx * vx + qy * vy) / len2, 0.0f, 1.0f);
      const float dx = qx - t * vx, dy = qy - t * vy;
      blend(px, py, c, std::clamp(half - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f));
    }
}

void Canvas::polygon(const std::vector<Vec>& pts, Rgba c) {
  if (pts.size() < 3) return;
  float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (const Vec& p : pts) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  auto inside = [&](float x, float y) {  // even-odd rule
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Vec& a = pts[i];
      const Vec& b = pts[j];
      // An edge counts only when its ends lie on different sides of y, so horizontal edges never
      // reach the division and a shared corner is not counted twice.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  };
  for (int py = int(minY) - 1; py <= int(maxY) + 1; ++py)
    for (int px = int(minX) - 1; px <= int(maxX) + 1; ++px) {
      int n = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) n += inside(px + (sx + 0.5f) / 4, py + (sy + 0.5f) / 4);
      blend(px, py, c, n / 16.0f);
    }
}

void Canvas::shadow(float x, float y, float w, float h, float radius, float blur, Rgba c) {
  for (int py = int(y - blur) - 1; py <= int(y + h + blur) + 1; ++py)
    for (int px = int(x - blur) - 1; px <= int(x + w + blur) + 1; ++px) {
      const float cx = std::clamp(px + 0.5f, x + radius, x + w - radius);
      const float cy = std::clamp(py + 0.5f, y + radius, y + h - radius);
      const float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy) - radius;  // 0 at the edge, blur outside
      // The fade is centred on the edge: with blur 10, t is 1 at d = -5, 0.5 at 0 and 0 at 5. Blur
      // must be above 0.
      const float t = std::clamp(1 - (d + blur / 2) / blur, 0.0f, 1.0f);
      blend(px, py, c, t * t * (3 - 2 * t));  // smoothstep: no visible rim
    }
}

void Canvas::paste(SDL_Surface* src, float cx, float cy, float size) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!rgba) return;
  // The longer side becomes size: 200 x 100 into 50 gives 50 x 25.
  const float scale = size / float(std::max(rgba->w, rgba->h));
  const int dw = std::max(1, int(std::lround(rgba->w * scale))), dh = std::max(1, int(std::lround(rgba->h * scale)));
  const int x0 = int(std::lround(cx - dw / 2.0f)), y0 = int(std::lround(cy - dh / 2.0f));
  // Box filter: each destination pixel averages the source pixels it covers.
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) {
      // At scale 0.25, x = 1 covers source columns 4 to 7. When enlarging, the range could be
      // empty, so at least one column is taken.
      const int sx0 = int(x / scale), sx1 = std::max(sx0 + 1, int((x + 1) / scale));
      const int sy0 = int(y / scale), sy1 = std::max(sy0 + 1, int((y + 1) / scale));
      float r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int sy = sy0; sy < sy1 && sy < rgba->h; ++sy)
        for (int sx = sx0; sx < sx1 && sx < rgba->w; ++sx) {
          const uint8_t* p = static_cast<uint8_t*>(rgba->pixels) + sy * rgba->pitch + sx * 4;
          // Weighting by alpha keeps the hidden colour of transparent pixels out of the average.
          // One opaque red pixel among three clear ones yields pure red at coverage 0.25.
          const float pa = p[3] / 255.0f;
          r += p[0] / 255.0f * pa;
          g += p[1] / 255.0f * pa;
          b += p[2] / 255.0f * pa;
          a += pa;
          ++n;
        }
      if (n == 0 || a <= 0) continue;
      blend(x0 + x, y0 + y, {r / a, g / a, b / a, 1}, a / n);
    }
  // Only the converted copy is freed; src stays with the caller.
  SDL_FreeSurface(rgba);
}

bool Canvas::save(const std::string& path) const { return IMG_SavePNG(s_, path.c_str()) == 0; }
