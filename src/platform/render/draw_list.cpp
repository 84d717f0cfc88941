#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/image_geometry.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace qe {
namespace {

// Geometry further out than this is broken data, not something on screen; painting it would
// only make the rasteriser walk huge spans.
constexpr float kMaxCoordinate = 1e6f;

bool sees(unsigned cullingMask, int layer) { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

// World to screen for an orthographic camera looking down -z: its position is the screen's
// centre and its half-height covers half the screen.
Affine cameraView(Vec2 cameraPos, float orthographicSize, const Screen& screen) {
  const float w = float(screen.width()), h = float(screen.height());
  const float ppu = orthographicSize > 0 ? h / (2 * orthographicSize) : 0;
  return {ppu, 0, 0, -ppu, w / 2 - cameraPos.x * ppu, h / 2 + cameraPos.y * ppu};
}

Affine cameraView(const Camera& cam, const Screen& screen) {
  return cameraView(cam.gameObject()->position().xy(), cam.orthographicSize, screen);
}

// With no camera the world is seen as the game's cameras see it: centred, 12.8 units high.
Affine defaultView(const Screen& screen) { return cameraView({0, 0}, Screen::kWorldHeight / 2, screen); }

// A screen overlay canvas maps its own units straight to the screen (the design area scaled
// to fit), whatever its object's transform in the world.
Affine overlayView(const GameObject& canvasObject, const Screen& screen) {
  const float s = screen.scaleFactor();
  const Affine canvasToScreen{s, 0, 0, -s, screen.width() / 2.0f, screen.height() / 2.0f};
  return canvasToScreen * canvasObject.worldMatrix().inverse();
}

// A camera-space canvas without a camera draws as an overlay, as in common engines.
bool drawsAsOverlay(const Canvas& c) {
  return c.renderMode == Canvas::RenderMode::ScreenSpaceOverlay ||
         (c.renderMode == Canvas::RenderMode::ScreenSpaceCamera && !c.worldCamera);
}

bool isEnabledCamera(const Camera* c) { return c && c->isActiveAndEnabled(); }

// Something drawn as one unit among the world's renderers: a root canvas or a world sprite.
struct Drawable {
  Component* component;
  bool isCanvas;
  int sortingOrder;
  int layer;
};

void collect(GameObject* o, std::vector<Drawable>& out, std::vector<Camera*>& cameras) {
  if (!o->activeInHierarchy()) return;  // nothing below an inactive object is active either
  for (auto& c : o->components()) {
    if (!c->enabled()) continue;
    if (auto* canvas = dynamic_cast<Canvas*>(c.get())) {
      if (canvas->isRootCanvas()) out.push_back({canvas, true, canvas->sortingOrder, o->layer()});
    } else if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get())) {
      if (sr->sprite) out.push_back({sr, false, sr->sortingOrder, o->layer()});
    } else if (auto* cam = dynamic_cast<Camera*>(c.get())) {
      cameras.push_back(cam);
    }
  }
  for (auto& ch : o->children()) collect(ch.get(), out, cameras);
}

bool finite(Vec2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < kMaxCoordinate && std::fabs(p.y) < kMaxCoordinate;
}

class Builder {
 public:
  // With `graphics`, nothing is drawn: every graphic that would be considered is listed.
  Builder(const Screen& screen, DrawList& out, std::vector<const Graphic*>* graphics = nullptr)
      : screen_(screen), out_(out), graphics_(graphics) {}

  void clearCommand(Color c) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Clear;
    cmd.color = c;
    out_.commands.push_back(std::move(cmd));
  }

  void drawable(const Drawable& d, const Affine& view) {
    if (d.isCanvas) {
      auto* canvas = static_cast<Canvas*>(d.component);
      GameObject* o = canvas->gameObject();
      const Affine v = drawsAsOverlay(*canvas) ? overlayView(*o, screen_) : view;
      object(*o, v, o->worldMatrix());
    } else if (!graphics_) {
      sprite(*static_cast<SpriteRenderer*>(d.component), view);
    }
  }

 private:
  // One object of a canvas and, depth first in sibling order, everything below it.
  void object(const GameObject& o, const Affine& view, const Affine& world) {
    const Affine m = view * world;
    for (auto& c : o.components()) {
      if (!c->enabled()) continue;
      if (graphics_) {
        if (auto* g = dynamic_cast<const Graphic*>(c.get())) graphics_->push_back(g);
        continue;
      }
      if (auto* img = dynamic_cast<const Image*>(c.get())) {
        image(o, *img, m);
      } else if (auto* txt = dynamic_cast<const Text*>(c.get())) {
        text(o, *txt, m);
      }
    }
    for (auto& ch : o.children()) {
      if (!ch->activeInHierarchy()) continue;
      const Canvas* nested = ch->getComponent<Canvas>();
      if (nested && !nested->enabled()) continue;  // a switched-off nested canvas hides its content
      object(*ch, view, world * ch->localMatrix());
    }
  }

  void image(const GameObject& o, const Image& img, const Affine& m) {
    if (!(img.color.a > 0)) return;
    const Rect r = o.rect();
    if (r.w <= 0 || r.h <= 0) return;
    buildImageMesh(img, r, o.layout().pivot, mesh_);
    triangles(o, img.color, img.sprite, m);
  }

  void sprite(const SpriteRenderer& sr, const Affine& view) {
    if (!(sr.color.a > 0)) return;
    const GameObject& o = *sr.gameObject();
    const float w = sr.sprite->width / SpriteRenderer::kPixelsPerUnit;
    const float h = sr.sprite->height / SpriteRenderer::kPixelsPerUnit;
    if (w <= 0 || h <= 0) return;
    Image quad;  // a world sprite is a plain full quad centred on its object
    buildImageMesh(quad, {-w / 2, -h / 2, w, h}, {0.5f, 0.5f}, mesh_);
    triangles(o, sr.color, sr.sprite, view * o.worldMatrix());
  }

  void triangles(const GameObject& o, Color color, const SpritePtr& sprite, const Affine& m) {
    if (mesh_.indices.empty()) return;
    const int base = static_cast<int>(out_.vertices.size());
    for (const ImageVertex& v : mesh_.vertices) {
      const Vec2 p = m.apply(v.position);
      if (!finite(p)) {
        out_.vertices.resize(base);
        return;
      }
      out_.vertices.push_back({p, v.uv});
    }
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.objectId = o.instanceId();
    cmd.color = color;
    cmd.sprite = sprite;
    cmd.firstIndex = static_cast<int>(out_.indices.size());
    cmd.indexCount = static_cast<int>(mesh_.indices.size());
    for (int i : mesh_.indices) out_.indices.push_back(base + i);
    out_.commands.push_back(std::move(cmd));
  }

  void text(const GameObject& o, const Text& t, const Affine& m) {
    if (t.text.empty() || !(t.color.a > 0)) return;
    const Rect r = o.rect();
    const Vec2 topLeft = m.apply({r.x, r.y + r.h});
    const Vec2 topRight = m.apply({r.x + r.w, r.y + r.h});
    const Vec2 bottomLeft = m.apply({r.x, r.y});
    const Vec2 centre = m.apply(r.center());
    const Vec2 across = topRight - topLeft, down = bottomLeft - topLeft;
    // Canvas units to pixels along the label's height: the font grows with the object's scale.
    const float unitsToPixels = std::sqrt(m.c * m.c + m.d * m.d);
    const float pixelSize = t.fontSize * unitsToPixels;
    if (!(pixelSize >= 1) || !finite(centre) || !finite(across) || !finite(down)) return;

    TextDraw d;
    d.text = t.text;
    d.font = t.font;
    d.bold = t.bold;
    d.pixelSize = pixelSize;
    d.lineSpacing = t.lineSpacing;
    d.color = t.color;
    const float w = across.length(), h = down.length();
    d.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
    d.rotation = (w > 0 ? std::atan2(across.y, across.x) : 0) * 180 / 3.14159265358979f;
    d.alignment = t.alignment;
    d.wrap = t.wrap;
    d.clip = d.rect;
    if (t.bestFit && t.minFontSize < t.fontSize) d.minPixelSize = std::max(1.0f, t.minFontSize * unitsToPixels);

    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.objectId = o.instanceId();
    cmd.color = t.color;
    cmd.textIndex = static_cast<int>(out_.texts.size());
    out_.texts.push_back(std::move(d));
    out_.commands.push_back(std::move(cmd));
  }

  const Screen& screen_;
  DrawList& out_;
  std::vector<const Graphic*>* graphics_;
  ImageMesh mesh_;  // scratch, reused for every image
};

// The topmost canvas at or above an object, if any.
const Canvas* rootCanvasOf(const GameObject& object) {
  const Canvas* root = nullptr;
  for (const GameObject* o = &object; o; o = o->parent())
    if (const Canvas* c = o->getComponent<Canvas>()) root = c;
  return root;
}

// The view through which an object is seen. For the world (and world-space canvases) that is
// the last camera drawn that sees its layer, the one whose picture ends on top.
Affine viewOf(Engine& engine, const GameObject& object) {
  const Screen& screen = engine.screen();
  const Canvas* canvas = rootCanvasOf(object);
  if (canvas && drawsAsOverlay(*canvas)) return overlayView(*canvas->gameObject(), screen);
  if (canvas && canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera)
    return cameraView(*canvas->worldCamera.get(), screen);
  const int layer = canvas ? canvas->gameObject()->layer() : object.layer();
  const Camera* best = nullptr;
  for (Scene* s : engine.scenes().allScenes()) {
    for (auto& root : s->roots()) {
      std::vector<Camera*> cams;
      root->getComponentsInChildren(cams, false);
      for (Camera* c : cams)
        if (isEnabledCamera(c) && sees(c->cullingMask, layer) && (!best || c->depth >= best->depth)) best = c;
    }
  }
  return best ? cameraView(*best, screen) : defaultView(screen);
}

}  // namespace

void DrawList::clear() {
  commands.clear();
  vertices.clear();
  indices.clear();
  texts.clear();
}

std::vector<DrawVertex> DrawList::triangles(const DrawCommand& c) const {
  std::vector<DrawVertex> out;
  for (int i = 0; i < c.indexCount; ++i) out.push_back(vertices[indices[c.firstIndex + i]]);
  return out;
}

namespace {

void walkFrame(Engine& engine, DrawList& out, std::vector<const Graphic*>* graphics) {
  out.clear();
  const Screen& screen = engine.screen();
  out.width = screen.width();
  out.height = screen.height();

  // Everything drawable in scene load order, then tree order.
  std::vector<Drawable> drawables;
  std::vector<Camera*> cameras;
  for (Scene* s : engine.scenes().allScenes())
    for (auto& root : s->roots()) collect(root.get(), drawables, cameras);
  std::stable_sort(drawables.begin(), drawables.end(),
                   [](const Drawable& a, const Drawable& b) { return a.sortingOrder < b.sortingOrder; });
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  Builder b(screen, out, graphics);
  auto isOverlay = [](const Drawable& d) { return d.isCanvas && drawsAsOverlay(*static_cast<Canvas*>(d.component)); };

  if (cameras.empty()) {
    b.clearCommand(Color::black());
    const Affine view = defaultView(screen);
    for (const Drawable& d : drawables)
      if (!isOverlay(d)) b.drawable(d, view);
  }
  for (Camera* cam : cameras) {
    if (cam->clearFlags == Camera::ClearFlags::SolidColor) b.clearCommand(cam->backgroundColor);
    const Affine view = cameraView(*cam, screen);
    for (const Drawable& d : drawables) {
      if (isOverlay(d) || !sees(cam->cullingMask, d.layer)) continue;
      // A camera-space canvas is drawn by its own camera only.
      if (d.isCanvas) {
        auto* canvas = static_cast<Canvas*>(d.component);
        if (canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera && canvas->worldCamera.get() != cam) continue;
      }
      b.drawable(d, view);
    }
  }
  for (const Drawable& d : drawables)
    if (isOverlay(d)) b.drawable(d, {});
}

}  // namespace

void buildDrawList(Engine& engine, DrawList& out) { walkFrame(engine, out, nullptr); }

void graphicsInDrawOrder(Engine& engine, std::vector<const Graphic*>& out) {
  out.clear();
  DrawList unused;
  walkFrame(engine, unused, &out);
}

Affine screenMatrixOf(Engine& engine, const GameObject& object) {
  return viewOf(engine, object) * object.worldMatrix();
}

Affine screenMatrixOf(const GameObject& object) { return screenMatrixOf(Engine::get(), object); }

Rect screenRectOf(Engine& engine, const GameObject& object) {
  Rect local = object.rect();
  if (!object.isRect()) {
    local = {};
    if (auto* sr = object.getComponent<SpriteRenderer>(); sr && sr->sprite) {
      const float w = sr->sprite->width / SpriteRenderer::kPixelsPerUnit;
      const float h = sr->sprite->height / SpriteRenderer::kPixelsPerUnit;
      local = {-w / 2, -h / 2, w, h};
    }
  }
  const Affine m = screenMatrixOf(engine, object);
  const Vec2 corners[] = {m.apply(local.min()), m.apply({local.x + local.w, local.y}), m.apply(local.max()),
                          m.apply({local.x, local.y + local.h})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect screenRectOf(const GameObject& object) { return screenRectOf(Engine::get(), object); }

}  // namespace qe
