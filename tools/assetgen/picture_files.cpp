/*
 * Writes a finished canvas to disk, with a JSON sidecar of borders where asked; each failure is
 * reported on the standard error and returned as false.
 */
#include "picture_files.h"

#include <SDL_image.h>

#include <cstdio>
#include <string>

bool save(const Canvas& c, const std::filesystem::path& p) {
  if (c.save(p.string())) return true;
  std::fprintf(stderr, "assetgen: cannot write %s: %s\n", p.c_str(), IMG_GetError());
  return false;
}

bool saveSliced(const Canvas& c, const std::filesystem::path& p, int left, int top, int right, int bottom) {
  if (!save(c, p)) return false;
  const std::string meta = p.string() + ".json";
  std::FILE* f = std::fopen(meta.c_str(), "wb");
  bool ok = f && std::fprintf(f, "{\"border\": [%d, %d, %d, %d]}\n", left, top, right, bottom) > 0;
  // Closing flushes the buffered text, so a full disk may show only here.
  if (f && std::fclose(f) != 0) ok = false;
  if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", meta.c_str());
  return ok;
}
