#include "platform/render/image_geometry.h"

#include <algorithm>
#include <cmath>

namespace qe {
namespace {

constexpr float kPi = 3.14159265358979f;

// A point of the rect given in normalised coordinates (0..1 across, 0..1 up).
ImageVertex at(Rect r, float nx, float ny) { return {{r.x + nx * r.w, r.y + ny * r.h}, {nx, 1 - ny}}; }

// Corners from the top left, clockwise as seen on screen: SDL's software renderer recognises
// a quad given in this order as a plain rectangle and copies it about four times faster.
void addQuad(Rect r, float nx0, float ny0, float nx1, float ny1, ImageMesh& out) {
  const int base = static_cast<int>(out.vertices.size());
  out.vertices.push_back(at(r, nx0, ny1));
  out.vertices.push_back(at(r, nx1, ny1));
  out.vertices.push_back(at(r, nx1, ny0));
  out.vertices.push_back(at(r, nx0, ny0));
  for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
}

// A quad at `pos` (local, y up) showing the part `uv` of the picture, corners in the order
// addQuad uses.
void addQuad(Rect pos, Rect uv, ImageMesh& out) {
  const int base = static_cast<int>(out.vertices.size());
  const float x1 = pos.x + pos.w, y1 = pos.y + pos.h, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
  out.vertices.push_back({{pos.x, y1}, {uv.x, uv.y}});
  out.vertices.push_back({{x1, y1}, {u1, uv.y}});
  out.vertices.push_back({{x1, pos.y}, {u1, v1}});
  out.vertices.push_back({{pos.x, pos.y}, {uv.x, v1}});
  for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
}

// The three spans of one axis: the low border, the stretched middle, the high border. Borders
// that do not fit `length` together shrink in proportion.
std::array<float, 4> spans(float start, float length, float low, float high) {
  const float sum = low + high;
  if (sum > length && sum > 0) {
    low *= length / sum;
    high = length - low;
  }
  return {start, start + low, start + length - high, start + length};
}

// Where a ray from the centre at `deg` (counter-clockwise from +x) leaves the unit square
// [-1, 1]^2, in normalised 0..1 coordinates.
Vec2 squareEdge(float deg) {
  const float r = deg * kPi / 180;
  const float dx = std::cos(r), dy = std::sin(r);
  const float m = std::max(std::fabs(dx), std::fabs(dy));
  return {(dx / m + 1) / 2, (dy / m + 1) / 2};
}

// A fan from the centre sweeping `amount` of a full turn. The sweep is measured in the
// square's own normalised space, as engines do, so a quarter turn from the bottom always ends
// exactly at the middle of the next side whatever the rect's shape.
void addRadial(Rect r, int origin, bool clockwise, float amount, ImageMesh& out) {
  static constexpr float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float dir = clockwise ? -1.0f : 1.0f;
  const float sweep = amount * 360;

  const int centre = static_cast<int>(out.vertices.size());
  out.vertices.push_back(at(r, 0.5f, 0.5f));
  std::vector<float> angles{start};
  float done = 0;
  while (done < sweep) {
    // Distance to the next square corner (corners sit at 45 + 90k degrees) in the sweep's direction.
    const float a = start + dir * done;
    const float k = clockwise ? std::ceil((a - 45) / 90 - 1) : std::floor((a - 45) / 90 + 1);
    float toCorner = std::fabs(45 + 90 * k - a);
    if (toCorner < 1e-4f) toCorner = 90;
    done = std::min(sweep, done + toCorner);
    angles.push_back(start + dir * done);
  }
  for (float a : angles) {
    const Vec2 n = squareEdge(a);
    out.vertices.push_back(at(r, n.x, n.y));
  }
  const int n = static_cast<int>(angles.size());
  for (int i = 1; i < n; ++i)
    for (int v : {centre, centre + i, centre + i + 1}) out.indices.push_back(v);
}

}  // namespace

Rect preserveAspectRect(Rect r, Vec2 pivot, Vec2 sprite) {
  if (sprite.x <= 0 || sprite.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  const float spriteRatio = sprite.x / sprite.y;
  if (r.w / r.h > spriteRatio) {
    const float old = r.w;
    r.w = r.h * spriteRatio;
    r.x += (old - r.w) * pivot.x;
  } else {
    const float old = r.h;
    r.h = r.w / spriteRatio;
    r.y += (old - r.h) * pivot.y;
  }
  return r;
}

std::array<ImageSlice, 9> nineSlice(Rect rect, Vec2 size, const SpriteBorder& b) {
  // Local y grows upwards, so the top border sits at the high end of y; v grows downwards.
  const auto xs = spans(rect.x, rect.w, float(b.left), float(b.right));
  const auto ys = spans(rect.y, rect.h, float(b.bottom), float(b.top));
  const float sw = size.x > 0 ? size.x : 1, sh = size.y > 0 ? size.y : 1;
  const float us[4] = {0, b.left / sw, 1 - b.right / sw, 1};
  const float vs[4] = {0, b.top / sh, 1 - b.bottom / sh, 1};
  std::array<ImageSlice, 9> out;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const float y0 = ys[2 - row], y1 = ys[3 - row];
      out[row * 3 + col] = {{xs[col], y0, xs[col + 1] - xs[col], y1 - y0},
                            {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}};
    }
  return out;
}

void buildImageMesh(const Image& image, Rect rect, Vec2 pivot, ImageMesh& out) {
  out.clear();
  if (image.type == Image::Type::Sliced && image.sprite && !image.sprite->border.empty()) {
    const Vec2 size{float(image.sprite->width), float(image.sprite->height)};
    const auto slices = nineSlice(rect, size, image.sprite->border);
    for (int i = 0; i < 9; ++i) {
      // Parts squeezed to nothing are left out rather than sent to the rasteriser.
      if (!(slices[i].rect.w > 0 && slices[i].rect.h > 0) || (i == 4 && !image.fillCenter)) continue;
      addQuad(slices[i].rect, slices[i].uv, out);
    }
    return;
  }
  if (image.preserveAspect && image.sprite)
    rect = preserveAspectRect(rect, pivot, {float(image.sprite->width), float(image.sprite->height)});
  if (image.type != Image::Type::Filled || image.fillAmount >= 1) {
    addQuad(rect, 0, 0, 1, 1, out);
    return;
  }
  // NaN and negative amounts draw nothing, like an empty gauge.
  if (!(image.fillAmount > 0)) return;
  const float f = image.fillAmount;
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      if (image.fillOrigin == 1)
        addQuad(rect, 1 - f, 0, 1, 1, out);
      else
        addQuad(rect, 0, 0, f, 1, out);
      break;
    case Image::FillMethod::Vertical:
      if (image.fillOrigin == 1)
        addQuad(rect, 0, 1 - f, 1, 1, out);
      else
        addQuad(rect, 0, 0, 1, f, out);
      break;
    case Image::FillMethod::Radial360:
      addRadial(rect, image.fillOrigin, image.fillClockwise, f, out);
      break;
  }
}

}  // namespace qe
