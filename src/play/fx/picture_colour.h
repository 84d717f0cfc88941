#pragma once
// The colour a tile picture reads as: the average of its pixels that show (alpha weighted, the
// nearly transparent ones left out), worked out once per picture and kept while it is in use.
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/res/sprite.h"

// White for a picture without pixels or without any pixel that shows.
qe::Color AveragePictureColour(const qe::Sprite& a_oPicture);

// The same hue at full brightness (its strongest channel at 1), as a spark that glows: an
// average of many pixels comes out dull next to the picture. Black stays black.
qe::Color VividColour(qe::Color a_stColour);

class PictureColours {
 public:
  // The colour of the picture, from the cache after its first time.
  qe::Color Of(const qe::SpritePtr& a_oPicture);
  size_t CachedCount() const { return m_oColours.size(); }

 private:
  // A tile set has 23 pictures: a short list searched in order beats a map.
  std::vector<std::pair<std::weak_ptr<const qe::Sprite>, qe::Color>> m_oColours;
};
