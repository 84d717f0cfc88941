#pragma once
// The play scene's pictures, drawn into OUT_DIR as resource paths. Needs the tile set and the
// block already drawn there (the tutorial pictures show real tiles).
#include <filesystem>

bool makePlayPictures(const std::filesystem::path& out);
