#pragma once
// The input cover over the board ("UIRoot/Canvas/GameCover"): while it is up every touch on the
// board is swallowed. It covers the whole screen however tall the phone is.
#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class Image;
}

class GameCoverHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "GameCoverHandler"; }

  qe::Handle<qe::GameObject> cover_obj;
  qe::Handle<qe::GameObject> cover_rect;
  qe::Handle<qe::Image> cover_img;

  void Awake() override;
};
