#include "platform/ui/canvas.h"

#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/screen_mapping.h"
#include "platform/scene/field_reader.h"

namespace qe {

bool Canvas::isRootCanvas() const {
  const GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
  return !p || !p->getComponentInParent<Canvas>();
}

float Canvas::canvasScale() const {
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return gameObject()->lossyScale().x;
  const Vec2 size = Engine::get().screen().canvasSize();
  return Screen::kWorldHeight / size.y;
}

void Canvas::refreshLayout() {
  GameObject* o = gameObject();
  if (!o) return;
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) {
    // Back to the object's own placement (the mode may be changed after the canvas woke).
    if (screenPlaced_) {
      o->setRectSizeOverride(false);
      o->setLocalPosition(authoredPosition_);
      o->setLocalScale(authoredScale_);
      o->setLocalRotation(authoredRotation_);
      screenPlaced_ = false;
    }
    return;
  }
  if (!screenPlaced_) {
    authoredPosition_ = o->localPosition();
    authoredScale_ = o->localScale();
    authoredRotation_ = o->localRotation();
    screenPlaced_ = true;
  }
  const Vec2 size = Engine::get().screen().canvasSize();
  o->setRectSizeOverride(true, size);
  o->layout().pivot = {0.5f, 0.5f};
  const float s = Screen::kWorldHeight / size.y;
  o->setLocalRotation(0);
  o->setLocalScale({s, s, s});
  // The canvas faces the camera that shows it at the plane distance; an overlay canvas, or one
  // with no camera at all, sits at the origin, where the default view looks.
  Vec3 at{0, 0, 0};
  if (const Camera* cam = cameraForCanvas(*this)) at = cam->gameObject()->position() + Vec3{0, 0, planeDistance};
  if (o->parent()) {
    o->setPosition(at);
  } else {
    o->setLocalPosition(at);
  }
}

void Canvas::readFields(const FieldReader& f) {
  if (auto m = f.getString("renderMode")) {
    if (*m == "ScreenSpaceOverlay") renderMode = RenderMode::ScreenSpaceOverlay;
    else if (*m == "ScreenSpaceCamera") renderMode = RenderMode::ScreenSpaceCamera;
    else if (*m == "WorldSpace") renderMode = RenderMode::WorldSpace;
    else f.error("renderMode: unknown render mode \"" + *m + "\"");
  }
  f.read("sortingLayerName", sortingLayerName);
  f.read("sortingOrder", sortingOrder);
  f.read("planeDistance", planeDistance);
  f.read("referenceResolution", referenceResolution);
}

void Canvas::resolveReferences(const FieldReader& f) {
  if (f.has("worldCamera"))
    if (GameObject* o = f.getObject("worldCamera")) worldCamera = o->getComponent<Camera>();
}

}  // namespace qe
