#include "platform/sdl/rect_copies.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace qe::sdl {
namespace {

// A size not drawn for this long (a second at 60 fps) is dropped: sizes that pass by in a
// scale tween would otherwise pile up, and stretching one again costs no more than SDL's own
// copy of it.
constexpr int64_t kStretchedIdleFrames = 60;
// Stretched copies may hold as many pixels as this many screens: a board's tiles take a
// fraction of one, a full-screen background one.
constexpr int64_t kScreensKept = 3;

}  // namespace

bool asRectCopy(const DrawList& list, int first, int width, int height, RectCopy& out) {
  const int* idx = list.indices.data() + first;
  // The second triangle must share exactly the two ends of a diagonal with the first.
  int shared = 0, corners[4], n = 0;
  for (int i = 0; i < 6; ++i) {
    bool seen = false;
    for (int k = 0; k < n; ++k) seen = seen || corners[k] == idx[i];
    if (seen) continue;
    if (n == 4) return false;
    corners[n++] = idx[i];
  }
  if (n != 4) return false;
  for (int i = 3; i < 6; ++i) shared += (idx[i] == idx[0] || idx[i] == idx[1] || idx[i] == idx[2]) ? 1 : 0;
  if (shared != 2) return false;

  const DrawVertex& a = list.vertices[corners[0]];
  Vec2 lo = a.position, hi = a.position, uvLo = a.uv, uvHi = a.uv;
  for (int k = 1; k < 4; ++k) {
    const DrawVertex& v = list.vertices[corners[k]];
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  // Every corner of the box once, its texture coordinates growing with x and y.
  bool hit[4] = {};
  for (int k = 0; k < 4; ++k) {
    const DrawVertex& v = list.vertices[corners[k]];
    const bool right = v.position.x == hi.x, bottom = v.position.y == hi.y;
    if (!(right || v.position.x == lo.x) || !(bottom || v.position.y == lo.y)) return false;
    hit[(right ? 1 : 0) + (bottom ? 2 : 0)] = true;
    if (!right && !bottom) uvLo = v.uv;
    if (right && bottom) uvHi = v.uv;
  }
  if (!(hit[0] && hit[1] && hit[2] && hit[3]) || lo.x == hi.x || lo.y == hi.y) return false;
  for (int k = 0; k < 4; ++k) {
    const DrawVertex& v = list.vertices[corners[k]];
    const bool right = v.position.x == hi.x, bottom = v.position.y == hi.y;
    if (v.uv.x != (right ? uvHi.x : uvLo.x) || v.uv.y != (bottom ? uvHi.y : uvLo.y)) return false;
  }
  if (!(uvLo.x >= 0 && uvLo.y >= 0 && uvHi.x <= 1 && uvHi.y <= 1 && uvLo.x < uvHi.x && uvLo.y < uvHi.y)) return false;

  // The part of the picture as SDL takes it from a quad's texture coordinates, fractions
  // dropped: the same pixels as SDL's own copy of the quad.
  const int x0 = int(uvLo.x * width), y0 = int(uvLo.y * height);
  const int x1 = x0 + int(uvHi.x * width - x0), y1 = y0 + int(uvHi.y * height - y0);
  if (x1 <= x0 || y1 <= y0) return false;
  out.source = {x0, y0, x1 - x0, y1 - y0};
  out.target = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return true;
}

size_t RectCopies::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.pixels);
  for (int v : {k.x, k.y, k.w, k.h, k.tw, k.th}) h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

RectCopies::~RectCopies() {
  for (auto& [k, s] : stretched_) SDL_DestroyTexture(s.texture);
}

SDL_Texture* RectCopies::stretch(const PixelData& px, const SDL_Rect& part, int w, int h) {
  // The picture's bytes as a surface, without copying them (SDL only reads them here).
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.rgba.data()), px.width, px.height, 32,
                                                        px.width * 4, SDL_PIXELFORMAT_ABGR8888);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Texture* texture = nullptr;
  if (src && dst && SDL_SoftStretchLinear(src, &part, dst, nullptr) == 0) {
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture) {
      SDL_UpdateTexture(texture, nullptr, dst->pixels, dst->pitch);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  if (src) SDL_FreeSurface(src);
  if (dst) SDL_FreeSurface(dst);
  return texture;
}

namespace {

// Cuts a stretched copy that sticks out of a `width` x `height` screen down to the picture's
// pixels that reach the screen, with one more on each cut side so that the interpolation at
// the screen's edge still sees its neighbours. SDL stretches a copy that sticks out into a
// temporary surface of its whole size: 14 MB on every frame for a dimming panel of a few
// pixels drawn over the screen and beyond. False when nothing of it is on screen.
bool cutToScreen(RectCopy& c, int width, int height) {
  auto cut = [](int& from, int& count, float& at, float& size, int screen) {
    const float scale = size / float(count);
    const float first = std::max(0.0f, -at) / scale, last = (std::min(float(screen), at + size) - at) / scale;
    if (!(last > first)) return false;
    const int a = std::max(0, int(std::floor(first)) - 1), b = std::min(count, int(std::ceil(last)) + 1);
    from += a;
    count = b - a;
    at += float(a) * scale;
    size = float(count) * scale;
    return true;
  };
  const bool inside = c.target.x >= 0 && c.target.y >= 0 && c.target.x + c.target.w <= float(width) &&
                      c.target.y + c.target.h <= float(height);
  if (inside) return true;
  return cut(c.source.x, c.source.w, c.target.x, c.target.w, width) &&
         cut(c.source.y, c.source.h, c.target.y, c.target.h, height);
}
}  // namespace

void RectCopies::draw(const std::shared_ptr<const PixelData>& pixels, SDL_Texture* texture, const RectCopy& whole,
                      SDL_Color color, int64_t frame) {
  SDL_Rect vp{};
  SDL_RenderGetViewport(renderer_, &vp);
  RectCopy copy = whole;
  if ((int(copy.target.w) != copy.source.w || int(copy.target.h) != copy.source.h) && !cutToScreen(copy, vp.w, vp.h))
    return;
  // To whole pixels by rounding both edges, so that the parts of a sliced picture at a scale
  // other than 1 meet without a seam (dropping the fractions of the corner and of the size
  // apart leaves a column of background between them); the stretched size is that one, so
  // SDL's copy does not stretch again.
  const float left = std::round(copy.target.x), top = std::round(copy.target.y);
  const int w = int(std::round(copy.target.x + copy.target.w) - left);
  const int h = int(std::round(copy.target.y + copy.target.h) - top);
  copy.target.x = left;
  copy.target.y = top;
  if (w <= 0 || h <= 0) return;
  SDL_Texture* drawn = texture;
  const SDL_Rect* part = &copy.source;
  if ((w != copy.source.w || h != copy.source.h) && keeps(copy.target, w, h, vp)) {
    Stretched& s = stretched_[Key{pixels.get(), copy.source.x, copy.source.y, copy.source.w, copy.source.h, w, h}];
    const bool same =
        s.texture && !s.pixels.expired() && !s.pixels.owner_before(pixels) && !pixels.owner_before(s.pixels);
    if (!same) {
      if (s.texture) SDL_DestroyTexture(s.texture);
      heldPixels_ += int64_t(w) * h - s.area;
      s.area = int64_t(w) * h;
      s.texture = stretch(*pixels, copy.source, w, h);
      s.pixels = pixels;
    }
    s.lastUsed = frame;
    if (s.texture) {
      drawn = s.texture;
      part = nullptr;
    }
  }
  if (!drawn) return;
  SDL_SetTextureColorMod(drawn, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(drawn, color.a);
  // Blending an opaque pixel gives the pixel: such copies skip it. SDL takes the blend mode
  // into the copy when it is queued, so the picture's own texture gets its mode back at once.
  const bool plain = color.a == 255 && opaque(pixels);
  if (plain) SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_NONE);
  const SDL_FRect target{copy.target.x, copy.target.y, float(w), float(h)};
  SDL_RenderCopyF(renderer_, drawn, part, &target);
  if (plain) SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_BLEND);
}

bool RectCopies::opaque(const std::shared_ptr<const PixelData>& pixels) {
  Opacity& o = opacity_[pixels.get()];
  if (o.pixels.expired() || o.pixels.owner_before(pixels) || pixels.owner_before(o.pixels)) {
    o.pixels = pixels;
    o.opaque = true;
    const std::vector<uint8_t>& rgba = pixels->rgba;
    for (size_t i = 3; i < rgba.size() && o.opaque; i += 4) o.opaque = rgba[i] == 255;
  }
  return o.opaque;
}

// Only what lies wholly on screen is kept stretched, within a budget of a few screens: a huge
// panel mostly off screen, or a screen full of distinct sizes, is left to SDL's own stretch.
bool RectCopies::keeps(const SDL_FRect& target, int w, int h, const SDL_Rect& vp) const {
  if (target.x < 0 || target.y < 0 || int(target.x) + w > vp.w || int(target.y) + h > vp.h) return false;
  return heldPixels_ + int64_t(w) * h <= kScreensKept * int64_t(vp.w) * vp.h;
}

void RectCopies::evict(int64_t frame) {
  std::erase_if(opacity_, [](const auto& entry) { return entry.second.pixels.expired(); });
  for (auto it = stretched_.begin(); it != stretched_.end();) {
    if (it->second.pixels.expired() || frame - it->second.lastUsed > kStretchedIdleFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      heldPixels_ -= it->second.area;
      it = stretched_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace qe::sdl
