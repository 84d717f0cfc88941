/*
 * Checks how an object pool hands out, takes back and forgets objects while the engine and outside
 * code change the same object tree. The fixture's factory counts the objects it makes in `made`,
 * so comparing that with the pool's idle and active counts tells reuse from creation. Idle objects
 * live under `root`, and spawned ones mostly go under `board`. Probes on the objects log the
 * parent they were enabled and disabled under. Destroyed objects keep their memory until the next
 * engine.step(0), so the tests step before asking whether a handle has gone null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/pool.h"
#include "platform/engine.h"
#include "support/fixed_step_engine.h"

namespace {

using qe::GameObject;

// Records where its object was when it was enabled and disabled.
class Probe : public qe::Component {
 public:
  // Null while addComponent runs, as the factory sets it only afterwards. The enable that happens
  // inside addComponent is therefore not logged, and note() has to check for null.
  std::vector<std::string>* log = nullptr;
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }

 private:
  void note(const std::string& what) {
    // An object at the top level has no parent to name and is logged with "-".
    if (log) log->push_back(what + " under " + (gameObject()->parent() ? gameObject()->parent()->name() : "-"));
  }
};

class PoolTest : public testing::Test {
 protected:
  qe::ObjectPool::Factory factory() {
    // Captures the fixture, so a pool must not outlive it; the pools here are locals of the test
    // bodies and go first.
    return [this](GameObject* parent) {
      ++made;
      GameObject* o = engine.createObject("tile", parent);
      o->addComponent<Probe>()->log = &log;
      return o;
    };
  }

  std::vector<std::string> log;  // before the engine: probes still write to it at shutdown
  qe::Engine engine{FixedStepConfig("anim")};
  // This and `board` are made by the engine in their initializers, so they must stay declared
  // after it.
  GameObject* root = engine.createObject("pool");
  GameObject* board = engine.createObject("board");
  int made = 0;
};

TEST_F(PoolTest, PrewarmMakesInactiveObjectsUnderThePoolParent) {
  qe::ObjectPool pool(factory(), root, 5);
  EXPECT_EQ(made, 5);
  EXPECT_EQ(pool.idleCount(), 5u);
  EXPECT_EQ(pool.activeCount(), 0u);
  ASSERT_EQ(root->childCount(), 5u);
  for (auto& child : root->children()) EXPECT_FALSE(child->activeSelf());
}

TEST_F(PoolTest, SpawnActivatesAnIdleObjectInItsNewPlaceAndDespawnTakesItBack) {
  qe::ObjectPool pool(factory(), root, 2);
  // Drops what the probes wrote while the pool was being filled.
  log.clear();
  GameObject* o = pool.spawn(board);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(made, 2);  // taken from the idle ones
  EXPECT_EQ(o->parent(), board);
  EXPECT_TRUE(o->activeInHierarchy());
  EXPECT_TRUE(pool.isSpawned(o));
  EXPECT_EQ(pool.activeCount(), 1u);
  EXPECT_EQ(pool.idleCount(), 1u);

  EXPECT_TRUE(pool.despawn(o));
  EXPECT_EQ(o->parent(), root);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(pool.activeCount(), 0u);
  EXPECT_EQ(pool.idleCount(), 2u);
  // Woken where it was put, put to sleep where it was used.
  EXPECT_EQ(log, (std::vector<std::string>{"enable under board", "disable under board"}));

  EXPECT_FALSE(pool.despawn(o));  // already back
  EXPECT_FALSE(pool.despawn(board));
  EXPECT_FALSE(pool.despawn(nullptr));
  EXPECT_EQ(pool.idleCount(), 2u);
}

TEST_F(PoolTest, SpawnWithoutParentStaysUnderThePoolParent) {
  qe::ObjectPool pool(factory(), root, 1);
  GameObject* o = pool.spawn();
  EXPECT_EQ(o->parent(), root);
  EXPECT_TRUE(o->activeSelf());
}

TEST_F(PoolTest, GrowsOnDemandAndKeepsTheStockAcrossRounds) {
  qe::ObjectPool pool(factory(), root, 2);
  std::vector<GameObject*> out;
  for (int i = 0; i < 5; ++i) out.push_back(pool.spawn(board));
  // Two came from the stock and three were made on demand. All five then stay in the pool, which
  // does not shrink back to its first size.
  EXPECT_EQ(made, 5);
  EXPECT_EQ(pool.activeCount(), 5u);
  EXPECT_EQ(pool.idleCount(), 0u);
  for (GameObject* o : out) EXPECT_TRUE(pool.despawn(o));
  EXPECT_EQ(pool.idleCount(), 5u);
  for (int i = 0; i < 5; ++i) pool.spawn(board);
  EXPECT_EQ(made, 5);  // the second round needs no new objects
  pool.despawnAll();
  EXPECT_EQ(pool.activeCount(), 0u);
  EXPECT_EQ(pool.idleCount(), 5u);
  EXPECT_EQ(board->childCount(), 0u);
}

TEST_F(PoolTest, ObjectsDestroyedByOthersAreForgotten) {
  qe::ObjectPool pool(factory(), root, 3);
  pool.spawn(board);
  GameObject* marked = pool.spawn(board);
  engine.destroy(board);  // takes both spawned objects with it
  // Destroying the board only marks the spawned objects, but the pool stops counting them at once.
  EXPECT_EQ(pool.activeCount(), 0u);
  EXPECT_TRUE(pool.despawn(marked));  // still in memory this frame: accepted, not kept
  // Of the three made, two went with the board; despawning a marked object must not put it back
  // into the stock.
  EXPECT_EQ(pool.idleCount(), 1u);
  engine.step(0);  // under ASan: the pool never touches the freed objects
  EXPECT_EQ(pool.activeCount(), 0u);
  EXPECT_NE(pool.spawn(), nullptr);
  EXPECT_EQ(made, 3);  // the last idle object was reused
  EXPECT_EQ(pool.activeCount(), 1u);
}

TEST_F(PoolTest, DestroyedPoolParentMakesTheNextObjectsAtTheTopLevel) {
  qe::ObjectPool pool(factory(), root, 2);
  engine.destroy(root);
  engine.step(0);
  // Both idle objects were children of the root and were destroyed with it, so the next spawn has
  // to call the factory: 2 + 1 = 3 made.
  EXPECT_EQ(pool.idleCount(), 0u);
  GameObject* o = pool.spawn();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(o->parent(), nullptr);
  EXPECT_TRUE(pool.despawn(o));
  EXPECT_FALSE(o->activeSelf());
}

TEST_F(PoolTest, ClearDestroysIdleObjectsAndReleasesOrDestroysSpawnedOnes) {
  for (bool destroyActive : {false, true}) {
    SCOPED_TRACE(destroyActive);
    qe::ObjectPool pool(factory(), root, 3);
    qe::Handle<GameObject> spawned = pool.spawn(board);
    // The spawned object has moved to the board, so the root's children are idle ones and the last
    // of them will do.
    qe::Handle<GameObject> idle(root->child(root->childCount() - 1));
    pool.clear(destroyActive);
    EXPECT_EQ(pool.activeCount(), 0u);
    EXPECT_EQ(pool.idleCount(), 0u);
    engine.step(0);
    EXPECT_FALSE(idle);
    EXPECT_EQ(static_cast<bool>(spawned), !destroyActive);
    if (spawned) {
      EXPECT_TRUE(spawned->activeInHierarchy());
      EXPECT_FALSE(pool.despawn(spawned.get()));  // released: no longer the pool's
      // After clear(false) the pool no longer owns the object, so the test removes it before the
      // next round.
      engine.destroy(spawned.get());
      engine.step(0);
    }
  }
}

TEST_F(PoolTest, FailingFactoryGivesNull) {
  qe::ObjectPool pool([](GameObject*) -> GameObject* { return nullptr; }, root, 3);
  // The three null results of the first filling are not stored as idle objects, and a failed spawn
  // is not counted as active either.
  EXPECT_EQ(pool.idleCount(), 0u);
  EXPECT_EQ(pool.spawn(board), nullptr);
  EXPECT_EQ(pool.activeCount(), 0u);
}

}  // namespace
