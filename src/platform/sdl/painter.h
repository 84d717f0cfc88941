#pragma once
// Paints a frame's draw list onto an SDL renderer: quads and fans with SDL_RenderGeometry
// (the tint as vertex colour, alpha blended), text through SDL_ttf. Pictures become textures
// once per pixel buffer and texts once per look; both caches let go of what is no longer
// drawn. The software renderer draws upright pictures as copies (see rect_copies.h). Internal to the SDL renderers.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/render/draw_list.h"
#include "platform/res/sprite.h"

namespace qe::sdl {

class FontLibrary;
class RectCopies;
struct RectCopy;

class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::vector<std::string> fontRoots);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Draws into the renderer's current viewport; the list's coordinates are relative to it.
  void paint(const DrawList& list);

  size_t textureCount() const { return textures_.size(); }
  size_t textCount() const { return texts_.size(); }

 private:
  struct CachedTexture {
    std::weak_ptr<const PixelData> pixels;
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
  };
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool colorBaked = false;
    SDL_Color bakedColor{};
    int64_t lastUsed = 0;
  };

  SDL_Texture* textureFor(const SpritePtr& sprite);
  bool copyRects(const DrawList& list, const DrawCommand& c, SDL_Texture* texture);
  void drawText(const TextDraw& t);
  void flush();
  void evict();

  SDL_Renderer* renderer_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<RectCopies> rectCopies_;  // only for the software renderer
  std::unordered_map<const PixelData*, CachedTexture> textures_;
  std::unordered_map<std::string, CachedText> texts_;
  std::vector<SDL_Vertex> batch_;
  std::vector<RectCopy> copies_;  // scratch of copyRects
  SDL_Texture* batchTexture_ = nullptr;
  int64_t frame_ = 0;
};

}  // namespace qe::sdl
