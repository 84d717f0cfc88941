#pragma once
// Writing the pictures the generator draws: plain, or with the border sidecar that keeps rounded
// corners whole when an image stretches the picture sliced.
#include <filesystem>

#include "canvas.h"

// Writes the picture as a PNG; false, with the reason on the standard error, when it cannot.
bool save(const Canvas& c, const std::filesystem::path& p);
// The same, and the sidecar "NAME.png.json" with the border (left, top, right, bottom) in pixels.
bool saveSliced(const Canvas& c, const std::filesystem::path& p, int left, int top, int right, int bottom);
