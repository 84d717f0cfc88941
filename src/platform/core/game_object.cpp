/*
 * Implements the object tree: ownership of children and components, activity that flows down from
 * the parents, and transforms computed on demand. Reparenting takes the object's unique_ptr out
 * with detach and hands it to attachTo, which relinks it and recomputes activity. World values are
 * not stored but worked out along the parent chain at each call, so a moved parent needs no
 * invalidation below it. Depth is kept apart from the 2D matrix and summed over the parents.
 * Changes here that can alter the picture call paint_marks::mark.
 */
#include "platform/core/game_object.h"

#include <algorithm>
#include <atomic>

#include "platform/core/component.h"
#include "platform/core/engine_log.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace qe {

// Objects and components draw from this one counter, so their ids do not collide; it is atomic so
// that this also holds across threads.
int nextInstanceId() {
  static std::atomic<int> next{1};
  return next++;
}

GameObject::GameObject(std::string name) : name_(std::move(name)), id_(nextInstanceId()) {}

GameObject::~GameObject() {
  // Children first, then own components, so nothing outlives what it hangs on.
  children_.clear();
  // Each component is still alive when the engine is told to forget it. Objects can also be torn
  // down while no engine exists, hence the check.
  for (auto& c : components_)
    if (Engine::exists()) Engine::get().forgetComponent(c.get());
  components_.clear();
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  paint_marks::mark();
  activeSelf_ = active;
  // For a root, being in a scene counts as having an active parent; a root in no scene stays
  // inactive in the hierarchy whatever its own flag says.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
  updateHierarchyActive(parentActive);
}

void GameObject::updateHierarchyActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // Children depend on this object only through activeInHierarchy_, so the descent can stop here.
  // Switching an object on below an inactive parent thus changes its own flag and notifies nobody.
  if (now == activeInHierarchy_) return;
  // Set before the engine is told, so that code run from there already sees the new state.
  activeInHierarchy_ = now;
  // Activation runs top-down (awake/enable parents first); deactivation too, as engines do.
  if (Engine::exists()) Engine::get().onActiveChanged(this, now);
  // Handlers may have changed this object's state or moved children: each child that is still
  // here follows what this object is now.
  for (const Handle<GameObject>& ch : childHandles())
    if (ch && ch->parent_ == this) ch->updateHierarchyActive(activeInHierarchy_);
}

std::vector<Handle<GameObject>> GameObject::childHandles() const {
  std::vector<Handle<GameObject>> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.emplace_back(c.get());
  return out;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

GameObject* GameObject::findDescendant(std::string_view name) const {
  if (name_ == name) return const_cast<GameObject*>(this);
  for (auto& c : children_)
    if (auto* f = c->findDescendant(name)) return f;
  return nullptr;
}

// Takes one name per step: "a/b" looks for child a, then for b below it. An empty path gives this
// object itself, a trailing slash is ignored, and a missing name ends the loop with null.
GameObject* GameObject::findPath(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    cur = cur->findChild(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// The search starts at the parent, so an object is not its own descendant; setParent tests for
// that case separately.
bool GameObject::isDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// The object must be listed under its parent or, as a root, in its scene. The result owns the
// whole subtree, so dropping it destroys the object. parent_ and scene_ keep their old values
// until the caller changes them.
std::unique_ptr<GameObject> GameObject::detach() {
  paint_marks::mark();
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  return self;
}

void GameObject::setSceneTree(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->setSceneTree(scene);
}

// With a null parent the root list comes from scene_, which must therefore be set beforehand. A
// negative or too large index appends. Activity is updated last, because the callbacks it triggers
// may look at the new parent and scene.
void GameObject::attachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index) {
  paint_marks::mark();
  auto& list = parent ? parent->children_ : scene_->roots_;
  if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
  list.insert(list.begin() + index, std::move(self));
  parent_ = parent;
  if (parent) setSceneTree(parent->scene_);  // the subtree now belongs to the parent's scene
  updateHierarchyActive(parent ? parent->activeInHierarchy_ : scene_ != nullptr);
}

namespace {
std::string sceneName(const Scene* scene) { return scene ? "scene " + scene->name() : "no scene"; }

bool refuseParent(const GameObject& object, const std::string& why) {
  engine_log::Write(ELogType::ERROR, "setParent of " + object.path() + " refused: " + why, "");
  return false;
}
}  // namespace

bool GameObject::setParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return true;
  if (!scene_)
    return refuseParent(*this,
                        "it is in no scene yet (a tree still being built); place it first with Scene::addRoot, "
                        "or hang it with Scene::appendChild");
  // Hanging an object below itself would close an ownership cycle, and the loops that climb
  // parent_ would not end.
  if (parent == this || (parent && parent->isDescendantOf(this)))
    return refuseParent(*this, parent->path() + " is the object itself or below it; pick a parent outside its subtree");
  if (parent && parent->scene_ != scene_)
    return refuseParent(*this, parent->path() + " is in " + sceneName(parent->scene_) + ", the object in " +
                                   sceneName(scene_) + "; move its root with moveToScene or dontDestroyOnLoad first");
  // Both are computed through the old parents, so they must be read before detach.
  const Affine world = worldMatrix();
  const Vec3 worldPos = position();
  auto self = detach();
  attachTo(parent, std::move(self));
  if (worldPositionStays) {
    const Affine parentWorld = parent ? parent->worldMatrix() : Affine{};
    // Solves parentWorld * local = world. With an unrotated, unscaled parent at x 100 and the
    // object at world x 130, local.tx is 30.
    const Affine local = parentWorld.inverse() * world;
    float parentZ = 0;  // z is summed down the tree, apart from the 2D matrix
    for (const GameObject* o = parent_; o; o = o->parent_) parentZ += o->position_.z;
    setLocalPosition({local.tx, local.ty, worldPos.z - parentZ});
    const Vec2 s = local.scale();
    // A negative determinant means the transform mirrors; the y scale carries that sign. The z
    // scale is left as it was.
    const float det = local.a * local.d - local.b * local.c;
    scale_ = {s.x, det < 0 ? -s.y : s.y, scale_.z};
    rotation_ = local.rotationDeg();
  }
  return true;
}

void GameObject::moveToScene(Scene* scene) {
  if (parent_ || !scene || scene == scene_) return;
  auto self = scene_ ? detach() : nullptr;
  if (!self) return;
  // Has to come after detach, which finds the old root list through scene_, and before attachTo,
  // which finds the new one the same way.
  setSceneTree(scene);
  attachTo(nullptr, std::move(self));
}

int GameObject::siblingIndex() const {
  if (!parent_ && !scene_) return -1;  // a lone tree's root has no siblings
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::setSiblingIndex(int index) {
  const int from = siblingIndex();
  if (from < 0) return;
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  // The index is the place after the move, when the object itself has been taken out: moving a
  // from 0 to 2 in a, b, c, d gives b, c, a, d. Clamping is what lets setAsLastSibling pass a huge
  // number.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == from) return;
  paint_marks::mark();
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
  paint_marks::mark();
  Component* c = component.get();
  // The back pointer is set before the engine hears of the component, so gameObject() already
  // works in anything run from there.
  c->object_ = this;
  components_.push_back(std::move(component));
  if (Engine::exists()) Engine::get().onComponentAdded(c);
  return c;
}

// Compares the exact type name, unlike getComponent<T>, which also finds derived types.
Component* GameObject::componentByType(std::string_view typeName) const {
  for (auto& c : components_)
    if (c->typeName() == typeName) return c.get();
  return nullptr;
}

// --- transform

Vec2 GameObject::parentRectSize() const { return parent_ && parent_->isRect_ ? parent_->rect().size() : Vec2{}; }

Vec2 GameObject::parentRectMin() const { return parent_ && parent_->isRect_ ? parent_->rect().min() : Vec2{}; }

// The point in the parent's space from which the anchored position is measured: the pivot's
// place between the anchors.
Vec2 GameObject::anchorOrigin() const {
  // A parent without a rectangle counts as zero-sized at the origin, so anchors have no effect
  // there. Example: parent width 200 with min x -100, anchors 0 and 1, pivot 0.5: anchorAt.x is
  // 0.5 and the origin is -100 + 100 = 0.
  const Vec2 ps = parentRectSize();
  const Vec2 amin = layout_.anchorMin, amax = layout_.anchorMax;
  const Vec2 anchorAt{amin.x + (amax.x - amin.x) * layout_.pivot.x, amin.y + (amax.y - amin.y) * layout_.pivot.y};
  return parentRectMin() + anchorAt.scaled(ps);
}

Rect GameObject::rect() const {
  if (!isRect_) return {};
  Vec2 size = overrideSize_;
  if (!sizeOverride_) {
    const Vec2 ps = parentRectSize();
    // Equal anchors leave sizeDelta as the size; apart, they add their share of the parent.
    // Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give a width of 180.
    size = (layout_.anchorMax - layout_.anchorMin).scaled(ps) + layout_.sizeDelta;
  }
  // The pivot is the local origin: width 100 with pivot 0.25 spans -25 to 75.
  return {-layout_.pivot.x * size.x, -layout_.pivot.y * size.y, size.x, size.y};
}

void GameObject::setRectSizeOverride(bool on, Vec2 size) {
  if (!isRect_ || on != sizeOverride_ || size.x != overrideSize_.x || size.y != overrideSize_.y) paint_marks::mark();
  isRect_ = true;
  sizeOverride_ = on;
  overrideSize_ = size;
}

Vec3 GameObject::localPosition() const {
  if (!isRect_) return position_;
  const Vec2 p = anchorOrigin() + layout_.anchoredPosition;
  return {p.x, p.y, position_.z};
}

void GameObject::setLocalPosition(Vec3 p) {
  if (!isRect_) {
    if (p.x != position_.x || p.y != position_.y || p.z != position_.z) paint_marks::mark();
    position_ = p;
    return;
  }
  // Undoes the sum in localPosition. What is stored is the offset from the anchors, so the object
  // follows when its parent's rectangle changes later.
  const Vec2 anchored = p.xy() - anchorOrigin();
  if (anchored.x != layout_.anchoredPosition.x || anchored.y != layout_.anchoredPosition.y || p.z != position_.z)
    paint_marks::mark();
  layout_.anchoredPosition = anchored;
  position_.z = p.z;
}

Affine GameObject::localMatrix() const {
  const Vec3 p = localPosition();
  return Affine::trs(p.xy(), rotation_, {scale_.x, scale_.y});
}

Affine GameObject::worldMatrix() const { return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix(); }

Vec3 GameObject::position() const {
  const Affine m = worldMatrix();
  float z = position_.z;
  for (const GameObject* o = parent_; o; o = o->parent_) z += o->position_.z;
  return {m.tx, m.ty, z};
}

void GameObject::setPosition(Vec3 world) {
  const Affine parentWorld = parent_ ? parent_->worldMatrix() : Affine{};
  const Vec2 local = parentWorld.inverse().apply(world.xy());
  // Depth has no part in the matrix inverse, so the ancestors' sum is subtracted: below parents at
  // z 2 and 3, a world z of 10 is stored as 5.
  float parentZ = 0;
  for (const GameObject* o = parent_; o; o = o->parent_) parentZ += o->position_.z;
  setLocalPosition({local.x, local.y, world.z - parentZ});
}

Vec3 GameObject::lossyScale() const {
  const Vec2 s = worldMatrix().scale();
  float z = scale_.z;
  for (const GameObject* o = parent_; o; o = o->parent_) z *= o->scale_.z;
  return {s.x, s.y, z};
}

float GameObject::worldRotation() const { return worldMatrix().rotationDeg(); }

}  // namespace qe
