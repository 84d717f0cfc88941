#pragma once
// A named object of the scene tree. A parent owns its children, an object owns its components.
// Transforms are 2D affine (position, z-rotation, scale); UI objects also carry a rectangle with
// anchors, pivot, size and anchored position, laid out the way common engines define them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/paint_marks.h"

namespace qe {

class Component;
class Scene;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y = min corner
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + w, y + h}; }
  Vec2 size() const { return {w, h}; }
  Vec2 center() const { return {x + w / 2, y + h / 2}; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool operator==(const Rect&) const = default;
};

struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{0, 0};
};

class GameObject : public Tracked {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int instanceId() const { return id_; }
  int layer() const { return layer_; }
  void setLayer(int layer) {
    if (layer != layer_) paint_marks::mark();
    layer_ = layer;
  }

  // --- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool isDestroyed() const { return destroyMarked_; }  // marked; memory goes at the end of the frame

  // --- tree
  GameObject* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  GameObject* root();
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // The children as they are now, for loops whose callbacks may move or destroy them.
  std::vector<Handle<GameObject>> childHandles() const;
  GameObject* findChild(std::string_view name) const;       // direct children only
  GameObject* findDescendant(std::string_view name) const;  // depth first, this object included
  GameObject* findPath(std::string_view path) const;        // "a/b/c" below this object
  std::string path() const;                                 // names from the root, joined by "/"
  // Null parent moves the object to the top level of its scene. Refused, with one error line in
  // the log and nothing changed: a parent in another scene, an object in no scene yet (a tree a
  // loader is still building), and a parent that is the object itself or below it. Returns
  // whether the object now hangs where it was asked to.
  bool setParent(GameObject* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling() { setSiblingIndex(1 << 30); }
  void setAsFirstSibling() { setSiblingIndex(0); }
  bool isDescendantOf(const GameObject* ancestor) const;
  // Moves a top-level object (with its subtree) to the top level of another scene.
  void moveToScene(Scene* scene);

  // --- components
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* addComponent(std::unique_ptr<Component> component);
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->getComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* componentByType(std::string_view typeName) const;

  // --- transform (local values are relative to the parent)
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 p);
  float localRotation() const { return rotation_; }  // degrees about z
  void setLocalRotation(float degrees) {
    if (degrees != rotation_) paint_marks::mark();
    rotation_ = degrees;
  }
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 s) {
    if (s.x != scale_.x || s.y != scale_.y || s.z != scale_.z) paint_marks::mark();
    scale_ = s;
  }
  Affine localMatrix() const;
  Affine worldMatrix() const;
  Vec3 position() const;  // world
  void setPosition(Vec3 world);
  Vec3 lossyScale() const;
  float worldRotation() const;

  // --- rectangle (UI objects)
  bool isRect() const { return isRect_; }
  void makeRect() {
    if (!isRect_) paint_marks::mark();
    isRect_ = true;
  }
  // Whoever takes the layout to write may change the picture: it counts as a change.
  RectLayout& layout() {
    paint_marks::mark();
    isRect_ = true;
    return layout_;
  }
  const RectLayout& layout() const { return layout_; }
  Vec2 anchoredPosition() const { return layout_.anchoredPosition; }
  void setAnchoredPosition(Vec2 p) {
    if (!isRect_ || p.x != layout_.anchoredPosition.x || p.y != layout_.anchoredPosition.y)
      layout().anchoredPosition = p;
  }
  Vec2 sizeDelta() const { return layout_.sizeDelta; }
  void setSizeDelta(Vec2 s) {
    if (!isRect_ || s.x != layout_.sizeDelta.x || s.y != layout_.sizeDelta.y) layout().sizeDelta = s;
  }
  Rect rect() const;  // in own local space; zero-sized for non-rect objects
  // Overridden by canvases, whose size comes from the screen rather than from a parent.
  void setRectSizeOverride(bool on, Vec2 size = {});

  // --- the scene or template data this object was built from, kept by the scene-file loader
  // so a copy can be rebuilt (opaque here); empty for objects made in code.
  const std::shared_ptr<const void>& sourceData() const { return sourceData_; }
  void setSourceData(std::shared_ptr<const void> data) { sourceData_ = std::move(data); }

 private:
  friend class Engine;
  friend class Scene;
  void updateHierarchyActive(bool parentActive);
  void setSceneTree(Scene* scene);
  Vec2 parentRectMin() const;
  Vec2 parentRectSize() const;
  Vec2 anchorOrigin() const;
  std::unique_ptr<GameObject> detach();
  void attachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index = -1);

  std::string name_;
  int id_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true once placed under an active parent or scene
  bool destroyMarked_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{};  // non-rect local position; z for rect objects
  Vec3 scale_{1, 1, 1};
  float rotation_ = 0;
  bool isRect_ = false;
  RectLayout layout_;
  bool sizeOverride_ = false;
  Vec2 overrideSize_{};
  std::shared_ptr<const void> sourceData_;
};

int nextInstanceId();

}  // namespace qe
