#pragma once
// PNG decoding and encoding through SDL_image (works without a window).
#include <memory>
#include <string>
#include <vector>

#include "platform/res/sprite.h"

namespace qe::sdl {

std::shared_ptr<PixelData> decodeImage(const std::vector<uint8_t>& bytes, std::string& error);
bool savePng(const PixelData& pixels, const std::string& path, std::string& error);

}  // namespace qe::sdl
