/*
 * Reads a picture's settings from JSON text into its Sprite. readSpriteMeta walks the keys and
 * hands the border to readBorder, which checks its shape, its numbers and its fit against the
 * sprite's size. The result is gathered in a local and stored only once every key has passed.
 */
#include "platform/res/sprite_meta.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace qe {
namespace {

bool readBorder(const nlohmann::json& v, const Sprite& sprite, SpriteBorder& out, std::string& error) {
  if (!v.is_array() || v.size() != 4) {
    error = "border: expected [left, top, right, bottom]";
    return false;
  }
  int64_t side[4] = {};
  for (int i = 0; i < 4; ++i) {
    if (!v[i].is_number_integer() || v[i].get<int64_t>() < 0) {
      error = "border: expected whole numbers of pixels from 0 up";
      return false;
    }
    // Held to one past the picture's side: enough to fail the fit below, small enough to add.
    const int64_t limit = (i % 2 == 0 ? sprite.width : sprite.height) + int64_t(1);
    // On a picture 32 wide, a left of 5000 becomes 33 and fails as 33 + 0 > 32; the message then
    // shows 33. Margins that meet exactly, 16 + 16, pass.
    side[i] = std::min(v[i].get<int64_t>(), limit);
  }
  if (side[0] + side[2] > sprite.width || side[1] + side[3] > sprite.height) {
    error = "border: [" + std::to_string(side[0]) + ", " + std::to_string(side[1]) + ", " + std::to_string(side[2]) +
            ", " + std::to_string(side[3]) + "] does not fit a picture of " + std::to_string(sprite.width) + " x " +
            std::to_string(sprite.height) + " pixels";
    return false;
  }
  out = {int(side[0]), int(side[1]), int(side[2]), int(side[3])};
  return true;
}

}  // namespace

bool readSpriteMeta(std::string_view json, Sprite& sprite, std::string& error) {
  // The false turns exceptions off: broken text comes back as a discarded value.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "expected a JSON object";
    return false;
  }
  SpriteBorder border;
  for (const auto& [key, value] : doc.items()) {
    if (key == "border") {
      if (!readBorder(value, sprite, border, error)) return false;
    } else {
      error = "unknown key \"" + key + "\"";
      return false;
    }
  }
  sprite.border = border;
  return true;
}

}  // namespace qe
