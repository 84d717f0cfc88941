#include "platform/anim/pool.h"

#include <algorithm>

#include "platform/engine.h"

namespace qe {
namespace {

// Marked objects still exist until the end of the frame but must not be handed out again.
bool usable(const Handle<GameObject>& h) { return h && !h->isDestroyed(); }

template <class V>
size_t countUsable(const V& list) {
  return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](const auto& h) { return usable(h); }));
}

}  // namespace

ObjectPool::ObjectPool(Factory factory, GameObject* idleParent, int prewarmCount)
    : factory_(std::move(factory)), idleParent_(idleParent) {
  prewarm(prewarmCount);
}

GameObject* ObjectPool::make() {
  if (!factory_) return nullptr;
  // A pool whose parent was destroyed makes its objects at the top level instead.
  return factory_(idleParent_.get());
}

void ObjectPool::park(GameObject* object) {
  // Deactivate first, so onDisable runs where the object was.
  object->setActive(false);
  object->setParent(idleParent_.get(), false);
}

int ObjectPool::prewarm(int count) {
  int made = 0;
  for (int i = 0; i < count; ++i) {
    GameObject* o = make();
    if (!o) break;
    park(o);
    idle_.emplace_back(o);
    ++made;
  }
  return made;
}

GameObject* ObjectPool::spawn(GameObject* parent) {
  GameObject* o = nullptr;
  while (!idle_.empty() && !o) {
    Handle<GameObject> h = idle_.back();
    idle_.pop_back();
    if (usable(h)) o = h.get();
  }
  if (!o) {
    o = make();
    if (!o) return nullptr;
    o->setActive(false);
  }
  // Move while inactive: the object wakes up (awake, onEnable) in its new place.
  if (parent) o->setParent(parent, false);
  std::erase_if(active_, [](const Handle<GameObject>& h) { return !h; });
  active_.emplace_back(o);
  o->setActive(true);
  return o;
}

bool ObjectPool::despawn(GameObject* object) {
  if (!object) return false;
  auto it = std::find_if(active_.begin(), active_.end(), [&](const Handle<GameObject>& h) { return h == object; });
  if (it == active_.end()) return false;
  active_.erase(it);
  if (object->isDestroyed()) return true;  // on its way out: forget it
  park(object);
  idle_.emplace_back(object);
  return true;
}

void ObjectPool::despawnAll() {
  std::vector<Handle<GameObject>> spawned;
  spawned.swap(active_);
  for (auto& h : spawned)
    if (usable(h)) {
      park(h.get());
      idle_.push_back(h);
    }
}

void ObjectPool::clear(bool destroyActive) {
  std::vector<Handle<GameObject>> idle, spawned;
  idle.swap(idle_);
  spawned.swap(active_);
  if (!Engine::exists()) return;
  for (auto& h : idle)
    if (GameObject* o = h.get()) Engine::get().destroy(o);
  if (destroyActive)
    for (auto& h : spawned)
      if (GameObject* o = h.get()) Engine::get().destroy(o);
}

size_t ObjectPool::activeCount() const { return countUsable(active_); }
size_t ObjectPool::idleCount() const { return countUsable(idle_); }

bool ObjectPool::isSpawned(const GameObject* object) const {
  return object && std::any_of(active_.begin(), active_.end(),
                               [&](const Handle<GameObject>& h) { return h.get() == object && usable(h); });
}

}  // namespace qe
