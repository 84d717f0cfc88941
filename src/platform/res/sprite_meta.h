#pragma once
// A picture's own settings, kept beside it in a small JSON file named after the picture file
// plus ".json" ("Images/UI/Panel.png" -> "Images/UI/Panel.png.json"), so that whoever draws a
// picture states once how it may be stretched, and every image that uses it agrees:
//
//   {"border": [left, top, right, bottom]}
//
// The border is in pixels of the picture; left + right may not exceed its width, nor top +
// bottom its height. Unknown keys are errors, as in scene files.
#include <string>
#include <string_view>

#include "platform/res/sprite.h"

namespace qe {

// The suffix added to a picture's file name to find its settings.
inline constexpr std::string_view kSpriteMetaSuffix = ".json";

// Reads the settings of `sprite` (its width and height already known) into its fields. False
// with a message when the text is not valid settings for that picture; `sprite` is then unchanged.
bool readSpriteMeta(std::string_view json, Sprite& sprite, std::string& error);

}  // namespace qe
