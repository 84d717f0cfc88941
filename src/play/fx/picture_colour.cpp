/*
 * Works out one colour for a picture and remembers it. The cache holds its pictures weakly, so it
 * does not keep a sprite loaded, and each lookup first drops the entries whose sprite is gone.
 */
#include "play/fx/picture_colour.h"

#include <algorithm>
#include <initializer_list>

qe::Color AveragePictureColour(const qe::Sprite& a_oPicture) {
  const qe::PixelData* pixels = a_oPicture.pixels.get();
  if (!pixels) return qe::Color::white();
  // Edges fade out over a pixel or two; below a quarter of full alpha a pixel is the background.
  constexpr int kShowsFrom = 64;
  double r = 0, g = 0, b = 0, weight = 0;
  const std::vector<uint8_t>& rgba = pixels->rgba;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const int alpha = rgba[i + 3];
    if (alpha < kShowsFrom) continue;
    r += rgba[i] * alpha;
    g += rgba[i + 1] * alpha;
    b += rgba[i + 2] * alpha;
    weight += alpha;
  }
  if (weight <= 0) return qe::Color::white();
  // The sums hold channel times alpha, so this divides by the alpha and brings 0 to 255 down to 0
  // to 1. Red 200 at alpha 255 and red 100 at alpha 85 give 59500 / 340 = 175, about 0.69.
  const double scale = 1.0 / (255.0 * weight);
  return {static_cast<float>(r * scale), static_cast<float>(g * scale), static_cast<float>(b * scale), 1.0f};
}

qe::Color VividColour(qe::Color a_stColour) {
  const float strongest = std::max({a_stColour.r, a_stColour.g, a_stColour.b});
  if (strongest <= 0) return a_stColour;
  // Dividing all three by the same number keeps their ratio: 0.4, 0.2, 0.1 becomes 1, 0.5, 0.25.
  return {a_stColour.r / strongest, a_stColour.g / strongest, a_stColour.b / strongest, a_stColour.a};
}

qe::Color PictureColours::Of(const qe::SpritePtr& a_oPicture) {
  if (!a_oPicture) return qe::Color::white();
  std::erase_if(m_oColours, [](const auto& entry) { return entry.first.expired(); });
  for (const auto& [picture, colour] : m_oColours)
    if (picture.lock() == a_oPicture) return colour;
  const qe::Color colour = AveragePictureColour(*a_oPicture);
  m_oColours.emplace_back(a_oPicture, colour);
  return colour;
}
