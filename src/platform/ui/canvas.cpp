#include "platform/ui/canvas.h"

#include <utility>

#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/field_reader.h"

namespace qe {

namespace {
// The camera in front of which a screen-space canvas sits: its own. Without one it draws as an
// overlay, as in common engines, and sits at the origin where the default view looks.
const Camera* cameraOf(const Canvas& c) {
  if (c.renderMode != Canvas::RenderMode::ScreenSpaceCamera) return nullptr;
  const Camera* cam = c.worldCamera.get();
  return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}
}  // namespace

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
  if (std::as_const(*o).layout().pivot != Vec2{0.5f, 0.5f}) o->layout().pivot = {0.5f, 0.5f};
  const float s = Screen::kWorldHeight / size.y;
  o->setLocalRotation(0);
  o->setLocalScale({s, s, s});
  // The canvas faces its camera at the plane distance.
  Vec3 at{0, 0, 0};
  if (const Camera* cam = cameraOf(*this)) at = cam->gameObject()->position() + Vec3{0, 0, planeDistance};
  if (o->parent()) {
    o->setPosition(at);
  } else {
    o->setLocalPosition(at);
  }
}

bool Canvas::paintFieldsChanged() { return seen_.update(renderMode, sortingOrder, worldCamera.get()); }

void Canvas::readFields(const FieldReader& f) {
  if (auto m = f.getString("renderMode")) {
    if (*m == "ScreenSpaceOverlay")
      renderMode = RenderMode::ScreenSpaceOverlay;
    else if (*m == "ScreenSpaceCamera")
      renderMode = RenderMode::ScreenSpaceCamera;
    else if (*m == "WorldSpace")
      renderMode = RenderMode::WorldSpace;
    else
      f.error("renderMode: unknown render mode \"" + *m + "\"");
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
