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

namespace {

// An SDL stream that collects what is written into a string: SDL_image does not check its own
// writes, so the PNG is made in memory and then written to the file with every step checked.
SDL_RWops* openStringWriter(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

bool savePng(const PixelData& pixels, const std::string& path, std::string& error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                                      pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  std::string png;
  SDL_RWops* rw = openStringWriter(png);
  const bool encoded = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
  SDL_FreeSurface(s);
  if (!encoded) {
    error = std::string("cannot encode ") + path + ": " + IMG_GetError();
    return false;
  }
  // Encoded in memory first: SDL_image does not report its own write errors, so a full disk
  // would leave a cut picture behind a success.
  const io::WriteResult written = io::writeFile(path, png);
  if (!written) error = written.error;
  return written.ok;
}

}  // namespace qe::sdl
