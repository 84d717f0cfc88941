#pragma once
// The tile counter on "TileCount": the count in green when it is a positive multiple of three
// (the stage can be test-played), red otherwise.
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class Text;
}
class OzSlpButtons;

class OzTileCount : public CComponent {
 public:
  std::string_view typeName() const override { return "OzTileCount"; }

  qe::Handle<OzSlpButtons> slpButtonHandler;  // "SLPButtons" under the same parent
  qe::Handle<qe::Text> tileCnt;               // "Num"

  void UpdateTileCount(int count);

  void Awake() override;
};
