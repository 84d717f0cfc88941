#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/fonts.h"
#include "platform/sdl/rect_copies.h"
#include "platform/sdl/text_raster.h"

namespace qe::sdl {
namespace {

// A picture not drawn for this many frames (ten seconds at 60 fps) gives its texture back;
// drawing it again costs one upload.
constexpr int64_t kTextureIdleFrames = 600;
// Texts change often (counters, timers): one not drawn for a second is dropped.
constexpr int64_t kTextIdleFrames = 60;
// Labels larger than this are broken data, not text anyone reads.
constexpr int kMaxPixelSize = 1024;

Uint8 byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255));
}
SDL_Color toSdl(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

int lineAlign(Text::Align a) { return static_cast<int>(a) % 3; }  // left, centre, right
int rowAlign(Text::Align a) { return static_cast<int>(a) / 3; }   // upper, middle, lower

std::string textKey(const TextDraw& t, int size, int wrap) {
  std::string k;
  k.reserve(t.text.size() + t.font.size() + 32);
  k += t.font;
  k += '\x1f';
  k += std::to_string(size) + (t.bold ? "b" : "r") + std::to_string(wrap) + ':' +
       std::to_string(lineAlign(t.alignment)) + ':' + std::to_string(std::lround(t.lineSpacing * 100));
  k += '\x1f';
  k += t.text;
  return k;
}

// The whole screen pixels whose centres lie inside `clip` turned by `degrees` about its centre.
SDL_Rect clipBounds(const Rect& clip, float degrees) {
  const float a = degrees * 3.14159265358979f / 180;
  const float cs = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
  const float w = clip.w * cs + clip.h * sn, h = clip.w * sn + clip.h * cs;
  const float cx = clip.x + clip.w / 2, cy = clip.y + clip.h / 2;
  const int x0 = static_cast<int>(std::lround(cx - w / 2)), y0 = static_cast<int>(std::lround(cy - h / 2));
  const int x1 = static_cast<int>(std::lround(cx + w / 2)), y1 = static_cast<int>(std::lround(cy + h / 2));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::vector<std::string> fontRoots)
    : renderer_(renderer), fonts_(std::make_unique<FontLibrary>(std::move(fontRoots))) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    rectCopies_ = std::make_unique<RectCopies>(renderer);
}

Painter::~Painter() {
  rectCopies_.reset();
  for (auto& [k, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
}

SDL_Texture* Painter::textureFor(const SpritePtr& sprite) {
  if (!sprite || !sprite->pixels) return nullptr;
  const std::shared_ptr<const PixelData>& px = sprite->pixels;
  if (px->width <= 0 || px->height <= 0 || px->rgba.size() < size_t(px->width) * px->height * 4) return nullptr;
  CachedTexture& c = textures_[px.get()];
  // The same address may now hold a different buffer: only the same owner counts.
  const bool same = c.texture && !c.pixels.owner_before(px) && !px.owner_before(c.pixels) && !c.pixels.expired();
  if (!same) {
    if (c.texture) SDL_DestroyTexture(c.texture);
    // Bytes R, G, B, A in memory, rows top to bottom, straight alpha.
    c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, px->width, px->height);
    if (c.texture) {
      SDL_UpdateTexture(c.texture, nullptr, px->rgba.data(), px->width * 4);
      SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
    }
    c.pixels = px;
  }
  c.lastUsed = frame_;
  return c.texture;
}

void Painter::flush() {
  if (batch_.empty()) return;
  if (!batchTexture_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
  batch_.clear();
}

// Draws a command whose quads are all upright rectangles as copies; false (nothing drawn) for
// any other shape.
bool Painter::copyRects(const DrawList& list, const DrawCommand& c, SDL_Texture* texture) {
  if (c.indexCount == 0 || c.indexCount % 6 != 0) return false;
  const PixelData& px = *c.sprite->pixels;
  copies_.clear();
  for (int i = 0; i < c.indexCount; i += 6) {
    RectCopy r;
    if (!asRectCopy(list, c.firstIndex + i, px.width, px.height, r)) return false;
    copies_.push_back(r);
  }
  flush();
  batchTexture_ = nullptr;
  for (const RectCopy& r : copies_) rectCopies_->draw(c.sprite->pixels, texture, r, toSdl(c.color), frame_);
  return true;
}

void Painter::paint(const DrawList& list) {
  ++frame_;
  batchTexture_ = nullptr;
  for (const DrawCommand& c : list.commands) {
    switch (c.kind) {
      case DrawCommand::Kind::Clear: {
        flush();
        const SDL_Color col = toSdl(c.color);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRect(renderer_, nullptr);
        break;
      }
      case DrawCommand::Kind::Triangles: {
        SDL_Texture* tex = textureFor(c.sprite);
        if (rectCopies_ && tex && copyRects(list, c, tex)) break;
        // Consecutive commands with the same picture go out as one call.
        if (tex != batchTexture_) {
          flush();
          batchTexture_ = tex;
        }
        const SDL_Color col = toSdl(c.color);
        for (int i = 0; i < c.indexCount; ++i) {
          const DrawVertex& v = list.vertices[list.indices[c.firstIndex + i]];
          batch_.push_back({{v.position.x, v.position.y}, col, {v.uv.x, v.uv.y}});
        }
        break;
      }
      case DrawCommand::Kind::Text:
        flush();
        drawText(list.text(c));
        break;
    }
  }
  flush();
  evict();
}

void Painter::drawText(const TextDraw& t) {
  const int requested = static_cast<int>(std::lround(t.pixelSize));
  if (requested < 1 || requested > kMaxPixelSize) return;
  const int wrap = t.wrap ? std::clamp(static_cast<int>(std::floor(t.rect.w)), 1, 16384) : 0;
  const SDL_Color col = toSdl(t.color);
  // A text that may shrink is looked up by the box it must fit as well; the size it settles on
  // is its texture, so the fitting runs once per text and box, not once per frame.
  const bool fit = t.minPixelSize > 0 && t.minPixelSize < t.pixelSize;
  std::string key = textKey(t, requested, wrap);
  if (fit)
    key += '\x1f' + std::to_string(std::lround(t.minPixelSize)) + ':' + std::to_string(std::lround(t.rect.w)) + 'x' +
           std::to_string(std::lround(t.rect.h));
  CachedText& c = texts_[key];
  const bool stale = c.colorBaked && (c.bakedColor.r != col.r || c.bakedColor.g != col.g || c.bakedColor.b != col.b);
  if (!c.texture || stale) {
    if (c.texture) SDL_DestroyTexture(c.texture);
    c.texture = nullptr;
    TextStyle style;
    style.font = t.font;
    style.pixelSize = requested;
    style.bold = t.bold;
    style.lineSpacing = t.lineSpacing;
    style.wrapWidth = wrap;
    style.align = lineAlign(t.alignment);
    style.color = {col.r, col.g, col.b, col.a};
    if (fit)
      style.pixelSize =
          fitPixelSize(*fonts_, t.text, style, t.rect.w, t.rect.h, static_cast<int>(std::ceil(t.minPixelSize)));
    RasterText r = rasterizeText(*fonts_, t.text, style);
    if (r.surface) {
      c.texture = SDL_CreateTextureFromSurface(renderer_, r.surface);
      c.w = r.surface->w;
      c.h = r.surface->h;
      SDL_FreeSurface(r.surface);
      if (c.texture) {
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
      }
    }
    c.colorBaked = r.colorBaked;
    c.bakedColor = col;
  }
  c.lastUsed = frame_;
  if (!c.texture) return;

  if (c.colorBaked)
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
  else
    SDL_SetTextureColorMod(c.texture, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(c.texture, col.a);

  // The block of lines sits in the box by the alignment and turns about the box's centre.
  const Rect& r = t.rect;
  const int h = lineAlign(t.alignment), v = rowAlign(t.alignment);
  const float x = h == 0 ? r.x : h == 1 ? r.x + (r.w - c.w) / 2 : r.x + r.w - c.w;
  const float y = v == 0 ? r.y : v == 1 ? r.y + (r.h - c.h) / 2 : r.y + r.h - c.h;
  // What lies outside the clip is cut from the texture in the box's own frame, whole pixels
  // of it, so a turned label is cut along its own edges.
  const Rect& k = t.clip;
  const int sx0 = std::clamp(static_cast<int>(std::ceil(k.x - x)), 0, c.w);
  const int sy0 = std::clamp(static_cast<int>(std::ceil(k.y - y)), 0, c.h);
  const int sx1 = std::clamp(static_cast<int>(std::floor(k.x + k.w - x)), sx0, c.w);
  const int sy1 = std::clamp(static_cast<int>(std::floor(k.y + k.h - y)), sy0, c.h);
  if (sx1 <= sx0 || sy1 <= sy0) return;
  const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
  const SDL_FRect dst{x + sx0, y + sy0, float(src.w), float(src.h)};
  const SDL_FPoint centre{r.x + r.w / 2 - dst.x, r.y + r.h / 2 - dst.y};
  const bool cut = src.w < c.w || src.h < c.h;
  // The renderer rounds where a copy lands; a cut copy is held inside the clip's bounds on
  // screen as well so that rounding cannot spill a row of letters over the edge.
  SDL_Rect previous{};
  const bool hadClip = cut && SDL_RenderIsClipEnabled(renderer_);
  if (hadClip) SDL_RenderGetClipRect(renderer_, &previous);
  if (cut) {
    SDL_Rect bounds = clipBounds(k, t.rotation);
    // Inside a clip already set (the part of the frame being painted again) as well.
    if (hadClip && !SDL_IntersectRect(&bounds, &previous, &bounds)) return;
    SDL_RenderSetClipRect(renderer_, &bounds);
  }
  SDL_RenderCopyExF(renderer_, c.texture, &src, &dst, t.rotation, &centre, SDL_FLIP_NONE);
  if (cut) SDL_RenderSetClipRect(renderer_, hadClip ? &previous : nullptr);
}

void Painter::evict() {
  if (rectCopies_) rectCopies_->evict(frame_);
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.pixels.expired() || frame_ - it->second.lastUsed > kTextureIdleFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kTextIdleFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace qe::sdl
