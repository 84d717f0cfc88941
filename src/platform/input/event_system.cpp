#include "platform/input/event_system.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine_log.h"
#include "platform/core/game_object.h"
#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace qe {
namespace {

constexpr unsigned kAnyDrag = kBeginDrag | kDrag | kEndDrag;

bool usable(const Component* c) { return !c->isDestroyMarked() && c->isActiveAndEnabled(); }

bool handles(const Component* c, unsigned kinds) { return usable(c) && (c->pointerEvents() & kinds) != 0; }

bool objectHandles(const GameObject* o, unsigned kinds) {
  if (o->isDestroyed()) return false;
  for (auto& c : o->components())
    if (handles(c.get(), kinds)) return true;
  return false;
}

// The first object from `from` upwards with a component taking one of `kinds`.
GameObject* handlerFor(GameObject* from, unsigned kinds) {
  for (GameObject* o = from; o; o = o->parent())
    if (objectHandles(o, kinds)) return o;
  return nullptr;
}

bool alive(const Handle<GameObject>& h) { return h && !h->isDestroyed(); }

// Calls `f` on each select handler of the object. Handlers are components kept by handle, so
// one that a listener destroys on the way is skipped.
template <class F>
void eachSelectHandler(GameObject* object, bool activeOnly, F&& f) {
  if (!object || object->isDestroyed()) return;
  std::vector<Handle<Component>> comps;
  for (auto& c : object->components())
    if (dynamic_cast<SelectHandler*>(c.get())) comps.emplace_back(c.get());
  for (auto& h : comps) {
    Component* c = h.get();
    if (!c || c->isDestroyMarked() || (activeOnly && !c->isActiveAndEnabled())) continue;
    f(*dynamic_cast<SelectHandler*>(c));
  }
}

// --- hit testing

struct CanvasEntry {
  Canvas* canvas;
  size_t loadIndex;
};

struct Scan {
  std::vector<CanvasEntry> canvases;
  Camera* defaultCamera = nullptr;  // the active camera with the lowest depth
};

void scanTree(GameObject* o, Scan& out) {
  if (!o->activeInHierarchy() || o->isDestroyed()) return;
  for (auto& c : o->components()) {
    if (!usable(c.get())) continue;
    if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->isRootCanvas()) {
      canvas->refreshLayout();  // hit-test against where the canvas is now, not last frame
      out.canvases.push_back({canvas, out.canvases.size()});
    }
    if (auto* cam = dynamic_cast<Camera*>(c.get());
        cam && (!out.defaultCamera || cam->depth < out.defaultCamera->depth))
      out.defaultCamera = cam;
  }
  for (auto& ch : o->children()) scanTree(ch.get(), out);
}

// Graphics in drawing order: parents before children, siblings in order. A disabled canvas
// nested below draws nothing, so its subtree takes no hits either.
void collectTargets(GameObject* o, bool isRoot, std::vector<GameObject*>& out) {
  if (!o->activeInHierarchy() || o->isDestroyed()) return;
  if (!isRoot)
    if (auto* nested = o->getComponent<Canvas>(); nested && !nested->enabled()) return;
  for (auto& c : o->components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->raycastTarget && usable(g)) {
      out.push_back(o);
      break;
    }
  }
  for (auto& ch : o->children()) collectTargets(ch.get(), false, out);
}

// The screen point in world space as this canvas is drawn.
Vec2 screenToWorld(const Canvas& canvas, Vec2 screenPos, Camera* defaultCamera) {
  const Screen& screen = Engine::get().screen();
  const Vec2 fromCentre{screenPos.x - screen.width() / 2.0f, screen.height() / 2.0f - screenPos.y};
  Camera* own = canvas.worldCamera.get();
  const bool cameraCanvas = canvas.renderMode == Canvas::RenderMode::ScreenSpaceCamera;
  // A camera-space canvas without its camera draws as an overlay (as the renderer does).
  if (canvas.renderMode == Canvas::RenderMode::ScreenSpaceOverlay || (cameraCanvas && !(own && usable(own)))) {
    // Laid straight over the screen: one canvas unit is scaleFactor() screen pixels.
    const Vec2 canvasLocal = fromCentre / screen.scaleFactor();
    return canvas.gameObject()->worldMatrix().apply(canvasLocal);
  }
  Camera* cam = canvas.worldCamera.get();
  if (!cam || !usable(cam)) cam = defaultCamera;
  // Without any camera the view is the default one: 12.8 units high, centred on the origin.
  const Vec2 camPos = cam ? cam->gameObject()->position().xy() : Vec2{};
  const float halfHeight = cam && cam->orthographicSize > 0 ? cam->orthographicSize : Screen::kWorldHeight / 2;
  const float pixelsPerUnit = screen.height() / (2 * halfHeight);
  return camPos + fromCentre / pixelsPerUnit;
}

bool hits(const GameObject* o, Vec2 world) {
  const Rect r = o->rect();
  if (r.w <= 0 || r.h <= 0) return false;  // nothing to touch (also objects without a rectangle)
  const Affine m = o->worldMatrix();
  // An object scaled to nothing (a popup about to scale in) covers no point.
  if (m.a * m.d - m.b * m.c == 0) return false;
  return r.contains(m.inverse().apply(world));
}

}  // namespace

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

void EventSystem::queuePointerDown(Vec2 p) { queue_.push_back({Queued::Kind::Down, p}); }
void EventSystem::queuePointerMove(Vec2 p) { queue_.push_back({Queued::Kind::Move, p}); }
void EventSystem::queuePointerUp(Vec2 p) { queue_.push_back({Queued::Kind::Up, p}); }
void EventSystem::queueKey(Key k) { queue_.push_back({Queued::Kind::Key, {}, k}); }
void EventSystem::queueText(std::string t) { queue_.push_back({Queued::Kind::Text, {}, Key::Back, std::move(t)}); }

bool EventSystem::keyDown(Key k) const {
  return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), k) != keysThisFrame_.end();
}

std::vector<GameObject*> EventSystem::raycastAll(Vec2 screenPos) const {
  std::vector<GameObject*> result;
  if (!Engine::exists()) return result;
  Scan scan;
  for (Scene* s : Engine::get().scenes().allScenes())
    for (auto& r : s->roots()) scanTree(r.get(), scan);

  auto overlay = [](const Canvas* c) { return c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay; };
  std::sort(scan.canvases.begin(), scan.canvases.end(), [&](const CanvasEntry& a, const CanvasEntry& b) {
    if (overlay(a.canvas) != overlay(b.canvas)) return overlay(a.canvas);
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder > b.canvas->sortingOrder;
    return a.loadIndex > b.loadIndex;
  });

  std::vector<GameObject*> targets;
  for (const CanvasEntry& e : scan.canvases) {
    const Vec2 world = screenToWorld(*e.canvas, screenPos, scan.defaultCamera);
    targets.clear();
    collectTargets(e.canvas->gameObject(), true, targets);
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
      if (hits(*it, world)) result.push_back(*it);
  }
  return result;
}

GameObject* EventSystem::raycast(Vec2 screenPos) const {
  auto all = raycastAll(screenPos);
  return all.empty() ? nullptr : all.front();
}

// --- selection

void EventSystem::setSelected(GameObject* object) {
  if (object && object->isDestroyed()) object = nullptr;
  // A change asked for while the old selection is being told about the last one is dropped,
  // as engines do: the listeners would otherwise see the selection jump under them.
  if (changingSelection_ || selected_.get() == object) return;
  changingSelection_ = true;
  Handle<GameObject> old = selected_;
  selected_ = object;
  // The old selection hears of it even when it is being disabled: that is how it learns.
  eachSelectHandler(old.get(), false, [](SelectHandler& h) { h.onDeselect(); });
  eachSelectHandler(selected_.get(), true, [](SelectHandler& h) { h.onSelect(); });
  changingSelection_ = false;
}

bool EventSystem::textInputActive() const {
  bool wants = false;
  eachSelectHandler(selected_.get(), true, [&](SelectHandler& h) { wants = wants || h.wantsTextInput(); });
  return wants;
}

// --- applying input

void EventSystem::processInput() {
  keysThisFrame_.clear();
  pressedThisFrame_ = releasedThisFrame_ = false;
  // Input queued by the handlers themselves waits for the next frame.
  std::vector<Queued> batch;
  batch.swap(queue_);
  for (const Queued& q : batch) {
    switch (q.kind) {
      case Queued::Kind::Down:
        applyDown(q.pos);
        break;
      case Queued::Kind::Move:
        applyMove(q.pos);
        break;
      case Queued::Kind::Up:
        applyUp(q.pos);
        break;
      case Queued::Kind::Key:
        applyKey(q.key);
        break;
      case Queued::Kind::Text:
        applyText(q.text);
        break;
    }
  }
}

void EventSystem::clear() {
  queue_.clear();
  keysThisFrame_.clear();
  pointer_ = {};
  hovered_.clear();
  held_ = pressedThisFrame_ = releasedThisFrame_ = false;
  selected_.reset();
}

void EventSystem::send(GameObject* object, unsigned kind) {
  if (!object || object->isDestroyed()) return;
  std::vector<Handle<Component>> comps;
  for (auto& c : object->components())
    if (handles(c.get(), kind)) comps.emplace_back(c.get());
  Handle<GameObject> self(object);
  for (auto& h : comps) {
    Component* c = h.get();
    if (!c || !handles(c, kind)) continue;
    try {
      c->onPointerEvent(static_cast<PointerEventKind>(kind), pointer_);
    } catch (...) {
      // Logged first; only this event is lost to this component, and the game goes on.
      engine_log::WriteCurrentException("a pointer event of " + c->describe());
    }
    if (!alive(self)) break;
  }
}

void EventSystem::updateHovered(GameObject* target) {
  std::vector<Handle<GameObject>> now;
  for (GameObject* o = target; o; o = o->parent()) now.emplace_back(o);
  auto contains = [](const std::vector<Handle<GameObject>>& list, const Handle<GameObject>& h) {
    return std::find(list.begin(), list.end(), h) != list.end();
  };
  std::vector<Handle<GameObject>> before;
  before.swap(hovered_);
  pointer_.pointerEnter = target;
  for (auto& h : before)
    if (alive(h) && !contains(now, h)) send(h.get(), kPointerExit);
  for (auto& h : now)
    if (alive(h) && !contains(before, h)) send(h.get(), kPointerEnter);
  hovered_ = std::move(now);
}

void EventSystem::applyDown(Vec2 pos) {
  if (held_) {
    // The release of the last press was lost (outside the window): end that gesture where it
    // was, but without a click nobody meant.
    pointer_.eligibleForClick = false;
    applyUp(pointer_.position);
  }
  held_ = true;
  pressedThisFrame_ = true;
  pointer_.position = pos;
  pointer_.pressPosition = pos;
  pointer_.delta = {};
  pointer_.dragging = false;
  pointer_.eligibleForClick = true;
  pointer_.pointerPress.reset();
  pointer_.pointerDrag.reset();
  Handle<GameObject> hit = raycast(pos);
  pointer_.hit = hit;
  pointer_.pressHit = hit;

  updateHovered(hit.get());
  if (!alive(hit)) hit.reset();

  // Pressing anywhere but on the selected object ends its selection (and an edit under way).
  if (selected_) {
    GameObject* selectTarget = nullptr;
    for (GameObject* o = hit.get(); o && !selectTarget; o = o->parent())
      eachSelectHandler(o, true, [&](SelectHandler&) { selectTarget = o; });
    if (selectTarget != selected_.get()) setSelected(nullptr);
  }
  if (!alive(hit)) return;

  Handle<GameObject> press = handlerFor(hit.get(), kPointerDown);
  if (press)
    send(press.get(), kPointerDown);
  else
    press = handlerFor(hit.get(), kPointerClick);
  pointer_.pointerPress = press;
  if (alive(hit)) pointer_.pointerDrag = handlerFor(hit.get(), kAnyDrag);
}

void EventSystem::applyMove(Vec2 pos) {
  pointer_.delta = pos - pointer_.position;
  pointer_.position = pos;
  if (!held_) return;  // a hovering mouse: a finger that is not on the glass
  Handle<GameObject> hit = raycast(pos);
  pointer_.hit = hit;
  updateHovered(hit.get());

  if (!alive(pointer_.pointerDrag)) return;
  if (!pointer_.dragging && (pos - pointer_.pressPosition).length() >= dragThreshold) {
    pointer_.dragging = true;
    send(pointer_.pointerDrag.get(), kBeginDrag);
  }
  if (!pointer_.dragging) return;
  if (pointer_.pointerPress.get() != pointer_.pointerDrag.get()) {
    // The drag belongs to something else (a scroll area): the pressed control lets go.
    Handle<GameObject> press = pointer_.pointerPress;
    pointer_.pointerPress.reset();
    pointer_.eligibleForClick = false;
    if (alive(press)) send(press.get(), kPointerUp);
  }
  if (alive(pointer_.pointerDrag)) send(pointer_.pointerDrag.get(), kDrag);
}

void EventSystem::applyUp(Vec2 pos) {
  if (!held_) {
    pointer_.position = pos;
    return;
  }
  if (!(pos == pointer_.position)) applyMove(pos);
  held_ = false;
  releasedThisFrame_ = true;
  pointer_.delta = {};
  Handle<GameObject> hit = raycast(pos);
  pointer_.hit = hit;

  Handle<GameObject> press = pointer_.pointerPress;
  Handle<GameObject> drag = pointer_.pointerDrag;
  if (alive(press)) send(press.get(), kPointerUp);
  Handle<GameObject> clickHandler = alive(hit) ? handlerFor(hit.get(), kPointerClick) : nullptr;
  if (alive(press) && press == clickHandler && pointer_.eligibleForClick) send(press.get(), kPointerClick);
  if (alive(drag) && pointer_.dragging) send(drag.get(), kEndDrag);

  pointer_.eligibleForClick = false;
  pointer_.dragging = false;
  pointer_.pointerPress.reset();
  pointer_.pointerDrag.reset();
  // The finger has left the glass: nothing is under it any more.
  updateHovered(nullptr);
}

void EventSystem::applyKey(Key key) {
  keysThisFrame_.push_back(key);
  eachSelectHandler(selected_.get(), true, [&](SelectHandler& h) { h.onKeyInput(key); });
}

void EventSystem::applyText(const std::string& utf8) {
  eachSelectHandler(selected_.get(), true, [&](SelectHandler& h) { h.onTextInput(utf8); });
}

}  // namespace qe
