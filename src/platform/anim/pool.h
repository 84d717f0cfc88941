#pragma once
// An object pool over copies of one template. Idle objects wait inactive under the pool's
// parent; spawn() hands one out (making more on demand), despawn() takes it back.
//
// The pool holds its objects by handle: objects destroyed by someone else (with their scene,
// or their parent) are simply forgotten. The pool does not own the objects (the scene tree
// does), so destroying the pool leaves them in place; clear() disposes of them explicitly.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace qe {

class ObjectPool {
 public:
  // Makes one copy under `parent` (the scene-file layer instantiates a template).
  using Factory = std::function<GameObject*(GameObject* parent)>;

  // Makes `prewarm` objects ahead, inactive under `idleParent` (null: the top level of the
  // active scene).
  ObjectPool(Factory factory, GameObject* idleParent, int prewarm = 0);
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // Makes `count` more idle objects; returns how many the factory delivered.
  int prewarm(int count);
  // An idle object (or a new one) moved under `parent` (null: it stays under the pool's
  // parent), keeping its local transform, then activated. Null when the factory fails.
  GameObject* spawn(GameObject* parent = nullptr);
  // Deactivates a spawned object and puts it back under the pool's parent. False (and nothing
  // done) for an object this pool did not hand out, or one already returned.
  bool despawn(GameObject* object);
  // Takes back every spawned object.
  void despawnAll();
  // Destroys the idle objects; the spawned ones are destroyed too with `destroyActive`,
  // otherwise they are released (they stay where they are and the pool forgets them).
  void clear(bool destroyActive);

  size_t activeCount() const;  // handed out and still alive
  size_t idleCount() const;
  bool isSpawned(const GameObject* object) const;
  GameObject* idleParent() const { return idleParent_.get(); }

 private:
  GameObject* make();
  void park(GameObject* object);

  Factory factory_;
  Handle<GameObject> idleParent_;
  std::vector<Handle<GameObject>> idle_;
  std::vector<Handle<GameObject>> active_;
};

}  // namespace qe
