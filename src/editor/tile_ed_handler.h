#pragma once
// One cell of the editing board. Its children: "TileBg" (the square pattern, shown only while
// its layer is edited), "TileFg" (the tile face, tinted with its layer's colour) and "Index" (the
// cell index). Press starts a stroke, entering the cell while pressed continues it, release
// ends it; the board does the rest.
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class Image;
class Text;
}  // namespace qe
class EditorTilesHandler;

class TileEdHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "TileEdHandler"; }

  qe::Handle<EditorTilesHandler> editorTilesHandler;  // found on "EditorTiles"
  qe::Handle<qe::GameObject> tilerect;                // this cell's rectangle
  qe::Handle<qe::Image> tileimg;                      // "TileFg"
  bool isActive = false;
  int idx = -1;         // -1 until computed from the position
  int layerDepth = -1;  // the layer whose container holds this cell, set when the board makes it

  static constexpr std::string_view kTileBgName = "TileBg";
  static constexpr std::string_view kTileFgName = "TileFg";
  static constexpr std::string_view kIndexName = "Index";
  // The face's alpha of a switched-on cell while its layer is edited: the square pattern and
  // the layers below show through; on a layer that is only shown the face is opaque.
  static constexpr float kEditAlpha = 0.6f;
  static constexpr float kPlainAlpha = 1.0f;

  void OnLButtonDown();
  void OnMouseEnter();
  void OnLButtonUp();
  // Gives this cell the stroke's value (see EditorTilesHandler::SetActiveTile).
  void ChangeActiveTile();
  // The look of this cell: face alpha 0.6 when on, 0 when off; the index only when on and asked.
  void SetActiveTile(int layerDepth, bool isActive, bool isShowIdx);
  // The look of a switched-on cell: the edit look (alpha 0.6, index shown) or the plain one.
  void SetEditLook(bool isEditMode);
  // The square pattern: the cell's hit area, on only while its layer is edited.
  void SetPatternVisible(bool isVisible);
  // Looks up the board and the children that are not known yet (the cells of a hidden layer
  // have not woken up when the board first dresses them).
  void FindParts();

  void Awake() override;
  unsigned pointerEvents() const override;
  void onPointerEvent(qe::PointerEventKind kind, qe::PointerEventData& data) override;
};
