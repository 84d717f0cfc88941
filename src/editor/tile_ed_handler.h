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
  int idx = -1;  // -1 until computed from the position

  void OnLButtonDown();
  void OnMouseEnter();
  void OnLButtonUp();
  // Gives this cell the stroke's value (see EditorTilesHandler::SetActiveTile).
  void ChangeActiveTile();
  // The look of this cell: face alpha 0.6 when on, 0 when off; the index only when on and asked.
  void SetActiveTile(int layerDepth, bool isActive, bool isShowIdx);

  void Awake() override;
  unsigned pointerEvents() const override;
  void onPointerEvent(qe::PointerEventKind kind, qe::PointerEventData& data) override;
};
