/*
 * Paints draw lists into an SDL surface through a software renderer and hands the result back as
 * pixels or a PNG. render() builds a list from the engine and passes it to paint(), which has
 * Impl::ensure() make or reuse the surface, renderer and Painter before drawing. pixels() and
 * saveScreenshot() read that same surface, so they need a completed paint() first; a change of
 * size or font roots discards the picture along with the caches.
 */
#include "platform/sdl/offscreen_renderer.h"

#include <SDL.h>

#include <cstring>

#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/sdl/image_codec.h"
#include "platform/sdl/painter.h"

namespace qe::sdl {

struct OffscreenRenderer::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Painter> painter;
  std::vector<std::string> fontRoots;
  bool painted = false;

  ~Impl() { release(); }
  void release() {
    painter.reset();  // its textures belong to the renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
    painted = false;
  }
  // A surface (and a renderer on it) of this size; recreated when the screen changes size.
  bool ensure(int w, int h, const std::vector<std::string>& roots, std::string& error) {
    // Font roots count too because the Painter is given them when it is built; a change of either
    // costs its cached textures and texts.
    if (surface && surface->w == w && surface->h == h && roots == fontRoots) return true;
    release();
    fontRoots = roots;
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);  // bytes R, G, B, A
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
      // The message is taken before release(), whose SDL calls could replace it.
      error = std::string("cannot create the offscreen renderer: ") + SDL_GetError();
      release();
      return false;
    }
    painter = std::make_unique<Painter>(renderer, fontRoots);
    return true;
  }
};

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OffscreenRenderer::~OffscreenRenderer() = default;

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(std::string& error) {
  auto impl = std::make_unique<Impl>();
  // Try once at a small size so a broken SDL is reported here rather than at the first frame.
  if (!impl->ensure(1, 1, {}, error)) return nullptr;
  return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(impl)));
}

void OffscreenRenderer::render(Engine& engine) {
  buildDrawList(engine, list_);
  paint(list_, engine.resources().roots());
}

void OffscreenRenderer::paint(const DrawList& list, const std::vector<std::string>& fontRoots) {
  std::string error;
  // An empty screen still gets a surface: 0 x 600 becomes 1 x 600.
  const int w = list.width > 0 ? list.width : 1, h = list.height > 0 ? list.height : 1;
  if (!impl_->ensure(w, h, fontRoots, error)) {
    SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "%s", error.c_str());
    return;
  }
  // A list that starts by clearing the whole screen needs no clear of its own before it.
  if (list.commands.empty() || list.commands.front().kind != DrawCommand::Kind::Clear) {
    // The surface keeps the last frame, which would otherwise show through wherever nothing is
    // drawn.
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
  }
  impl_->painter->paint(list);
  // SDL may queue draw calls; presenting runs them, so the surface is complete before painted says
  // so.
  SDL_RenderPresent(impl_->renderer);
  impl_->painted = true;
}

PixelData OffscreenRenderer::pixels() const {
  PixelData out;
  SDL_Surface* s = impl_->surface;
  if (!impl_->painted || !s) return out;
  out.width = s->w;
  out.height = s->h;
  out.rgba.resize(size_t(s->w) * s->h * 4);
  SDL_LockSurface(s);
  // Rows are copied one by one because a surface's pitch may exceed w * 4, while the output is
  // packed: at width 100, row 2 starts at byte 800.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(out.rgba.data() + size_t(y) * s->w * 4, static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch,
                size_t(s->w) * 4);
  SDL_UnlockSurface(s);
  return out;
}

size_t OffscreenRenderer::cachedTextures() const { return impl_->painter ? impl_->painter->textureCount() : 0; }
size_t OffscreenRenderer::cachedTexts() const { return impl_->painter ? impl_->painter->textCount() : 0; }

bool OffscreenRenderer::saveScreenshot(const std::string& path, std::string& error) {
  if (!impl_->painted) {
    error = "no frame has been rendered yet";
    return false;
  }
  return savePng(pixels(), path, error);
}

}  // namespace qe::sdl
