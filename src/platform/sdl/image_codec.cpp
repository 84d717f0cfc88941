#include "platform/sdl/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/io/safe_file.h"

namespace qe::sdl {

std::shared_ptr<PixelData> decodeImage(const std::vector<uint8_t>& bytes, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* raw = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!raw) {
    error = std::string("cannot decode image: ") + IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
  SDL_FreeSurface(raw);
  if (!rgba) {
    error = std::string("cannot convert image: ") + SDL_GetError();
    return nullptr;
  }
  auto out = std::make_shared<PixelData>();
  out->width = rgba->w;
  out->height = rgba->h;
  out->rgba.resize(size_t(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out->rgba.data() + size_t(y) * rgba->w * 4,
                static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

bool savePng(const PixelData& pixels, const std::string& path, std::string& error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                                      pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  // The encoder writes a temporary file of the crash-safe layer, which then replaces the target.
  const io::WriteResult written = io::writeFileWith(path, [s](const std::string& temp, std::string& why) {
    if (IMG_SavePNG(s, temp.c_str()) == 0) return true;
    why = IMG_GetError();
    return false;
  });
  SDL_FreeSurface(s);
  if (!written) error = written.error;
  return written.ok;
}

}  // namespace qe::sdl
