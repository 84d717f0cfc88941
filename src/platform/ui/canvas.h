#pragma once
// A UI canvas: the root of a UI tree. In screen-space modes it takes the whole screen, scaled
// so the 720 x 1280 design area stays visible ("expand"); one canvas unit is one design pixel
// and CanvasScale world units. Canvases draw in sorting order, then in load order.
#include <string>

#include "platform/core/component.h"
#include "platform/core/fields_seen.h"
#include "platform/core/handle.h"

namespace qe {

class Camera;

class Canvas : public Component {
 public:
  Canvas() { drawsPicture(); }
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
  std::string_view typeName() const override { return "Canvas"; }

  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  float planeDistance = 5;
  Handle<Camera> worldCamera;
  Vec2 referenceResolution{720, 1280};

  // A canvas below another canvas is nested: it draws as part of its parent canvas.
  bool isRootCanvas() const;
  // Places and sizes the canvas object for the current screen (screen-space modes).
  void refreshLayout();
  // World units per canvas unit.
  float canvasScale() const;

  void awake() override { refreshLayout(); }
  void lateUpdate() override { refreshLayout(); }
  void readFields(const FieldReader& f) override;
  void resolveReferences(const FieldReader& f) override;
  bool paintFieldsChanged() override;

 private:
  FieldsSeen<RenderMode, int, const Camera*> seen_;
  bool screenPlaced_ = false;  // placed for the screen; the object's own placement is kept below
  Vec3 authoredPosition_{};
  Vec3 authoredScale_{1, 1, 1};
  float authoredRotation_ = 0;
};

}  // namespace qe
