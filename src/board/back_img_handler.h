#pragma once
// The play scene's background picture: the player's chosen background, else the first. Every
// picture under "Images/Backgrounds" whose name starts with "G_" is a background, in load order.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/res/sprite.h"

namespace qe {
class Image;
}

class BackImgHandler : public qe::Component {
 public:
  static constexpr const char* kBackgroundsFolder = "Images/Backgrounds";

  std::string_view typeName() const override { return "BackImgHandler"; }

  std::vector<qe::SpritePtr> backImgs;
  qe::Handle<qe::Image> backImg;
  qe::Handle<qe::GameObject> backImg_rect;

  // The backgrounds among a folder's pictures: those whose name's part before the first "_" is "G".
  static std::vector<qe::SpritePtr> SelectBackgrounds(const std::vector<qe::SpritePtr>& a_oPictures);
  // The entry shown for a background index of the player record (-1 or out of range: the first).
  static int ShownIndex(int a_nBgIdx, int a_nCount, bool a_bIsPlayScene);

  void awake() override;
  // A new screen (a phone turned): the picture covers it again.
  void onMessage(std::string_view a_oMethod) override;

 private:
  void Fit();
};
