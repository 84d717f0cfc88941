/*
 * Works out which camera shows an object and turns that choice into a world-to-screen mapping. The
 * object's root canvas picks the camera, or the lowest-depth camera serves when there is no
 * canvas; that camera, or null, then sets centre and scale. Nothing is cached, so results hold
 * only for the moment of the call.
 */
#include "platform/render/screen_mapping.h"

#include <algorithm>

#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace qe {
namespace {

// Among equal depths the first camera met wins, because the comparison is strict.
const Camera* lowestDepthCamera() {
  const Camera* best = nullptr;
  for (Scene* s : Engine::get().scenes().allScenes())
    for (auto& root : s->roots()) {
      std::vector<Camera*> cams;
      root->getComponentsInChildren(cams, false);
      for (Camera* c : cams)
        if (c->isActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
    }
  return best;
}

}  // namespace

ScreenMapping mappingFor(const Camera* camera) {
  const Screen& screen = Engine::get().screen();
  const float h = float(screen.height());
  const float ortho = camera ? camera->orthographicSize : Screen::kWorldHeight / 2;
  const Vec2 c = camera ? camera->gameObject()->position().xy() : Vec2{};
  // A 720-pixel-high screen with orthographicSize 5 shows 10 units, so 72 pixels per unit.
  return {c, h / (2 * ortho), float(screen.width()), h};
}

const Camera* cameraForCanvas(const Canvas& canvas) {
  if (canvas.renderMode == Canvas::RenderMode::ScreenSpaceOverlay) return nullptr;
  // A bound camera that is inactive or disabled counts as missing.
  if (const Camera* cam = canvas.worldCamera.get(); cam && cam->isActiveAndEnabled()) return cam;
  return lowestDepthCamera();
}

ScreenMapping mappingForObject(const GameObject& object) {
  if (const Canvas* canvas = object.getComponentInParent<Canvas>()) {
    while (!canvas->isRootCanvas()) canvas = canvas->gameObject()->parent()->getComponentInParent<Canvas>();
    return mappingFor(cameraForCanvas(*canvas));
  }
  return mappingFor(lowestDepthCamera());
}

Rect screenRectOf(const GameObject& object) {
  const Rect r = object.rect();
  const Affine m = object.worldMatrix();
  const ScreenMapping map = mappingForObject(object);
  // All four corners are mapped because under rotation any of them can be the extreme.
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 c : corners) {
    const Vec2 s = map.worldToScreen(m.apply(c));
    x0 = std::min(x0, s.x); y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x); y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace qe
