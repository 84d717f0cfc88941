#pragma once
// The component on every tile object: the tile's place on the board, the cells of the tiles
// that cover it, its blind state, its press and its flight. A press on the tile's "ClickZone"
// lifts it, a release on it hands it to the board controller, which gives it to the bar; each
// frame a flying tile moves towards the destination the bar or the undo gave it.
#include <string_view>
#include <vector>

#include "board/fx/tile_flip.h"
#include "board/fx/tile_shake.h"
#include "board/g_tile.h"
#include "board/tile_records.h"
#include "framework/core/c_component.h"
#include "platform/anim/tween.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/res/sprite.h"

namespace qe {
class Image;
}
class StageTileHandler;
class InventoryPort;
class FxSoundHandler;

class TileHandler : public CComponent {
 public:
  // Children of the tile template, looked up by name.
  static constexpr std::string_view kTileImgName = "TileImg";
  static constexpr std::string_view kBlockImgName = "BlockImg";
  static constexpr std::string_view kClickZoneName = "ClickZone";
  static constexpr std::string_view kStopClickName = "StopClick";
  static constexpr std::string_view kFlipFaceName = "FlipFace";

  // The play scene's object carrying the bar.
  static constexpr std::string_view kInventoryObjName = "Inventory";
  // The reference screen (720 x 1280): a tile further than this from its motion parent's origin
  // is off any screen and jumps to its destination.
  static constexpr int kMoveBoundX = 720;
  static constexpr int kMoveBoundY = 1280;
  // Seconds from landing in a bar slot to the triple test, and from landing back on the board to
  // the put-back of an undo.
  static constexpr float kMatchTestDelay = 0.5f;
  static constexpr float kUndoPutBackDelay = 0.3f;

  // A pending undo: the history record being undone and the tile going back.
  struct TempVar {
    GTile::TileInfo tileInfo;
    TileInstancePtr tileInstance;
    bool IsSet() const { return tileInstance != nullptr; }
  };

  std::string_view typeName() const override { return "TileHandler"; }

  // --- references, filled by the pool when it makes the tile
  qe::Handle<StageTileHandler> stageHandle;
  qe::Handle<InventoryPort> invenHandle;  // the bar, taken from the play scene when the tile starts
  qe::Handle<FxSoundHandler> fxSoundHandler;
  qe::Handle<qe::GameObject> tileRect;   // the tile's own object: it carries its rectangle
  qe::Handle<qe::Image> tileImg;         // the picture
  qe::Handle<qe::Image> blockImg;        // the tile face under the picture
  qe::Handle<qe::GameObject> clickZone;  // receives touches; active exactly while not blind
  qe::Handle<qe::GameObject> stopClick;  // the blocking overlay; active exactly while blind
  qe::Handle<qe::Image> flipFace;        // over the picture: the old one while a shuffle turns the tile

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
  TempVar tempVar;

  // --- press state and the template's timings
  float aniScaleX = 1.0f;  // scale of a pressed tile
  float aniScaleY = 1.0f;
  float hilightDuration = 0.1f;
  float moveDuration = 0.5f;
  bool isPressed = false;
  qe::Handle<qe::GameObject> parentLayer;
  int siblingIdx = -1;

  // --- motions that only show something: a covered tile's shake, a shuffle's turn
  board_fx::TileShake shake;
  board_fx::TileFlip flip;

  // --- touches (from the pointer events of the click zone)
  void LButtonDown();
  void LButtonUp();
  void LButtonEnter();
  void LButtonExit();
  // Highlight on: lifted above every layer and enlarged; off: back to size and to its layer.
  // Acts only while a press is under way.
  void ChangeTileAnimation(bool isOn);

  // --- flight
  // Starts a flight to `dest` in `parent`'s local space; invenIdx is the bar slot it ends in
  // (-1: none). The tile becomes a child of `parent` where it stands.
  void SetMoveDestination(qe::Vec2 dest, qe::GameObject* parent, int invenIdx);
  // Whether the step to arrivePos stays short of the destination.
  bool IsMoveOk(qe::Vec2 arrivePos, qe::Vec2 destinationPos) const;
  void OnUpdate(float a_fDeltaTime) override;

  // The bar of the play scene (looked up again when it is not known yet); null outside it.
  InventoryPort* Inventory();

  // Looks up the children of the template that are not known yet (or have gone).
  void FindParts();
  // Blind: the overlay shows and touches are not received.
  void SetTileBlind(bool isBlind);
  bool IsBlind() const;
  // Hidden: nothing of the tile is drawn, because a tile two layers up stands exactly on it (the
  // board draws only what can be seen; a tall board would otherwise draw every layer in full).
  void SetTileHidden(bool isHidden);
  bool IsHidden() const { return m_bIsHidden; }
  // Back to no motion: no destination, no step, no direction, no parent, no bar slot.
  void ClearMotion();

  qe::SpritePtr GetTileImg() const;
  void SetTileImg(qe::SpritePtr picture);
  void SetBlockImg(qe::SpritePtr block);

  void Awake() override;
  void Start() override;
  void readFields(const qe::FieldReader& fields) override;

  unsigned pointerEvents() const override;
  void onPointerEvent(qe::PointerEventKind kind, qe::PointerEventData& data) override;
  // Back in the pool (or a stage cleared away): no press, no pending undo.
  void onDisable() override;

 private:
  void OnArrive();
  // A tap on a covered tile of the board: it shakes and the blocked sound plays.
  void AnswerCoveredTap();

  qe::TweenHandle m_oHilightTween;
  qe::Vec3 m_stLayerLocalPos;  // where the tile lay in its layer when it was lifted
  bool m_bIsFlyingIn = false;  // this flight took it off the board into the bar (it lands there)
  bool m_bIsHidden = false;
};
