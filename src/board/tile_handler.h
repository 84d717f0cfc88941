#pragma once
// The component on every tile object: the tile's place on the board, the cells of the tiles
// that cover it, its blind state and its motion state. Presses, releases and flights are added
// by the tile's behaviour; what is here is what building a board, the cover rule and the pool
// need.
#include <string_view>
#include <vector>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/res/sprite.h"

namespace qe {
class Image;
}
class StageTileHandler;

class TileHandler : public CComponent {
 public:
  // Children of the tile template, looked up by name.
  static constexpr std::string_view kTileImgName = "TileImg";
  static constexpr std::string_view kBlockImgName = "BlockImg";
  static constexpr std::string_view kClickZoneName = "ClickZone";
  static constexpr std::string_view kStopClickName = "StopClick";

  std::string_view typeName() const override { return "TileHandler"; }

  // --- references, filled by the pool when it makes the tile
  qe::Handle<StageTileHandler> stageHandle;
  qe::Handle<qe::GameObject> tileRect;   // the tile's own object: it carries its rectangle
  qe::Handle<qe::Image> tileImg;         // the picture
  qe::Handle<qe::Image> blockImg;        // the tile face under the picture
  qe::Handle<qe::GameObject> clickZone;  // receives touches; active exactly while not blind
  qe::Handle<qe::GameObject> stopClick;  // the blocking overlay; active exactly while blind

  // --- place on the board
  std::vector<int> blindSearchList;  // cells of the higher tiles that cover this one, in the order found
  int layerDepth = -1;
  int tileIdx = -1;   // cell computed when the tile is pressed
  int fieldIdx = -1;  // cell on the board, set when the layer is laid out
  bool isField = false;

  // --- motion towards a destination (the bar or, on an undo, back to the cell)
  bool isMove = false;
  qe::Vec2 moveDestination;
  qe::Vec2 totalDistance;
  qe::Vec2 moveDirection;
  qe::Vec2 moveDistance;
  qe::Handle<qe::GameObject> moveParent;
  int invenIdx = -1;

  // --- press state and the template's timings
  float aniScaleX = 1.0f;  // scale of a pressed tile
  float aniScaleY = 1.0f;
  float hilightDuration = 0.1f;
  float moveDuration = 0.5f;
  bool isPressed = false;
  qe::Handle<qe::GameObject> parentLayer;
  int siblingIdx = -1;

  // Looks up the children of the template that are not known yet (or have gone).
  void FindParts();
  // Blind: the overlay shows and touches are not received.
  void SetTileBlind(bool isBlind);
  bool IsBlind() const;
  // Back to no motion: no destination, no step, no direction, no parent, no bar slot.
  void ClearMotion();

  qe::SpritePtr GetTileImg() const;
  void SetTileImg(qe::SpritePtr picture);
  void SetBlockImg(qe::SpritePtr block);

  void Awake() override;
  void readFields(const qe::FieldReader& fields) override;
};
