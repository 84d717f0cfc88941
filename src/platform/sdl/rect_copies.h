#pragma once
// The software renderer's fast path for pictures drawn as upright rectangles (tiles, buttons,
// panels: nearly everything a board shows). SDL draws such a quad as a copy, but when its size
// differs from the picture's it stretches the picture anew into a temporary surface on every
// frame, which costs more than blending it onto the screen. These copies keep each picture
// stretched once per size it is drawn at, so a frame only blends. The stretch is the one SDL
// does (linear, into the same whole-pixel size), so the picture is the same. Pictures without a
// transparent pixel (backgrounds, panels) drawn without a fade are copied without blending.
// Internal to the SDL painter.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/res/sprite.h"

namespace qe::sdl {

// An upright rectangle of a triangles command, as SDL copies it: the picture's part (pixels)
// and where it goes (screen pixels, relative to the viewport).
struct RectCopy {
  SDL_Rect source;
  SDL_FRect target;
};

// The two triangles at `indices[first .. first + 6)` as an upright rectangle showing an upright,
// unflipped part of a `width` x `height` picture; false for anything else (turned, flipped,
// cut, fans).
bool asRectCopy(const DrawList& list, int first, int width, int height, RectCopy& out);

class RectCopies {
 public:
  explicit RectCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~RectCopies();
  RectCopies(const RectCopies&) = delete;
  RectCopies& operator=(const RectCopies&) = delete;

  // Draws `whole` of `pixels` (whose texture is `texture`) tinted by `color`, with the
  // picture stretched once per size and kept; what sticks out of the screen is cut first.
  void draw(const std::shared_ptr<const PixelData>& pixels, SDL_Texture* texture, const RectCopy& whole,
            SDL_Color color, int64_t frame);
  // Lets go of sizes not drawn for a while and of pictures that are gone.
  void evict(int64_t frame);
  size_t count() const { return stretched_.size(); }

 private:
  struct Key {
    const PixelData* pixels;
    int x, y, w, h;  // the part of the picture
    int tw, th;      // the size it is drawn at
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Stretched {
    std::weak_ptr<const PixelData> pixels;
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
    int64_t area = 0;  // pixels counted in heldPixels_
  };

  struct Opacity {
    std::weak_ptr<const PixelData> pixels;
    bool opaque = false;
  };

  SDL_Texture* stretch(const PixelData& px, const SDL_Rect& part, int w, int h);
  bool opaque(const std::shared_ptr<const PixelData>& pixels);
  bool keeps(const SDL_FRect& target, int w, int h, const SDL_Rect& viewport) const;

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Stretched, KeyHash> stretched_;
  int64_t heldPixels_ = 0;
  std::unordered_map<const PixelData*, Opacity> opacity_;
};

}  // namespace qe::sdl
