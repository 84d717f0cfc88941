// The engine's object and component contracts: lifecycle order, deferred destruction, weak
// handles, and stepwise tasks dropped with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "support/fixed_step_engine.h"

namespace {

using qe::Component;
using qe::Engine;
using qe::GameObject;

// Shared by the recorders in this file and emptied by the fixture's constructor. Being global, it
// outlives each fixture's engine, so hooks that run while an engine shuts down still have a log to
// write to.
std::vector<std::string> g_log;

// Turns a hook call into the string "tag.hook", so the order of calls, also between objects, can
// be compared as one list.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void awake() override { g_log.push_back(tag_ + ".awake"); }
  void onEnable() override { g_log.push_back(tag_ + ".enable"); }
  void start() override { g_log.push_back(tag_ + ".start"); }
  void update() override { g_log.push_back(tag_ + ".update"); }
  void lateUpdate() override { g_log.push_back(tag_ + ".late"); }
  void onDisable() override { g_log.push_back(tag_ + ".disable"); }
  void onDestroy() override { g_log.push_back(tag_ + ".destroy"); }

 private:
  std::string tag_;
};

struct EngineTest : ::testing::Test {
  // The log is cleared here, after the previous test's engine has gone, so nothing written during
  // that shutdown leaks into this test.
  EngineTest() : engine(FixedStepConfig("lifecycle")) { g_log.clear(); }
  void frame(int n = 1) {
    // The argument does not set the frame length: under the fixed-step configuration a frame lasts
    // 1/60 s even with 0 passed, which the task tests below count on.
    for (int i = 0; i < n; ++i) engine.step(0);
  }
  Engine engine;
};

TEST_F(EngineTest, LifecycleRunsInOrderAcrossFrames) {
  GameObject* o = engine.createObject("A");
  o->addComponent<Recorder>("a");
  // Awake and enable have run by the time addComponent returns; start waits for the first frame
  // and comes just before the first update.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.awake", "a.enable"}));
  frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.late"}));
  g_log.clear();
  o->setActive(false);
  // This frame leaves no trace in the log, since an inactive object gets neither update nor late
  // update.
  frame();
  o->setActive(true);
  frame();
  // Re-enabling does not start again; start runs once per component.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.disable", "a.enable", "a.update", "a.late"}));
}

TEST_F(EngineTest, InactiveObjectAwakesOnlyWhenFirstActivated) {
  GameObject* parent = engine.createObject("P");
  // The parent is switched off before the child exists, so the child's own flag is never touched:
  // it is inactive only through its parent, and waking the parent is enough to awake it.
  parent->setActive(false);
  GameObject* child = engine.createObject("C", parent);
  child->addComponent<Recorder>("c");
  frame();
  EXPECT_TRUE(g_log.empty());
  parent->setActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.awake", "c.enable"}));
  EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(EngineTest, DisabledComponentAwakesButDoesNotEnableOrUpdate) {
  GameObject* o = engine.createObject("A");
  // On an active object addComponent would enable the recorder at once. Adding it while the object
  // is inactive leaves room to disable it before its awake.
  o->setActive(false);
  auto* r = o->addComponent<Recorder>("a");
  r->setEnabled(false);
  o->setActive(true);
  frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.awake"}));
  r->setEnabled(true);
  frame();
  // Start was held back along with enable, so it runs in the first frame after the component is
  // enabled, not in the first frame after awake.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.late"}));
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrameAndNullsHandles) {
  GameObject* parent = engine.createObject("P");
  GameObject* child = engine.createObject("C", parent);
  auto* rp = parent->addComponent<Recorder>("p");
  child->addComponent<Recorder>("c");
  qe::Handle<GameObject> hp(parent), hc(child);
  qe::Handle<Recorder> hr(rp);
  frame();
  g_log.clear();

  // Marks the whole subtree, but the hooks and the freeing wait for the frame's end. There both
  // disables run before the first destroy, so an onDestroy finds the rest of the subtree already
  // disabled.
  engine.destroy(parent);
  EXPECT_TRUE(hp && hc && hr) << "objects live until the end of the frame";
  EXPECT_TRUE(parent->isDestroyed() && child->isDestroyed());
  // From here on parent, child and rp dangle; only the handles may still be asked.
  frame();
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hr);
  // Marked objects are no longer updated; disable comes before destroy.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.disable", "c.disable", "p.destroy", "c.destroy"}));
}

TEST_F(EngineTest, ComponentsAddedDuringUpdateStartNextFrame) {
  struct Spawner : Component {
    bool done = false;
    void update() override {
      // Without this flag a further recorder would be added in the second frame, and its awake and
      // enable would show in the log.
      if (done) return;
      done = true;
      gameObject()->addComponent<Recorder>("late");
    }
  };
  engine.createObject("A")->addComponent<Spawner>();
  frame();
  // The new component awakes in the middle of the update pass, yet even this frame's late update
  // passes it by. It joins the next frame from start onwards.
  EXPECT_EQ(g_log, (std::vector<std::string>{"late.awake", "late.enable"}));
  frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"late.awake", "late.enable", "late.start", "late.update", "late.late"}));
}

TEST_F(EngineTest, DestroyFromOnDestroyIsFlushedTheSameFrame) {
  struct Chain : Component {
    qe::Handle<GameObject> next;
    // Runs while the engine is already flushing destroyed objects, so the object marked here joins
    // a flush in progress. That flush has to go on until no marked object is left, or b would live
    // one frame longer.
    void onDestroy() override { Engine::get().destroy(next.get()); }
  };
  GameObject* a = engine.createObject("A");
  GameObject* b = engine.createObject("B");
  a->addComponent<Chain>()->next = b;
  qe::Handle<GameObject> hb(b);
  engine.destroy(a);
  frame();
  EXPECT_FALSE(hb);
}

TEST_F(EngineTest, SetParentKeepsOrResetsWorldPosition) {
  GameObject* p = engine.createObject("P");
  p->setLocalPosition({10, 5, 0});
  p->setLocalScale({2, 2, 1});
  GameObject* c = engine.createObject("C");
  c->setLocalPosition({4, 4, 0});
  c->setParent(p, true);
  EXPECT_FLOAT_EQ(c->position().x, 4);
  EXPECT_FLOAT_EQ(c->position().y, 4);
  // The world place (4, 4) is kept, so the local x is (4 - 10) / 2 = -3, and the local scale
  // becomes 1 / 2 to cancel the parent's 2.
  EXPECT_FLOAT_EQ(c->localPosition().x, -3);
  EXPECT_FLOAT_EQ(c->localScale().x, 0.5f);
  GameObject* d = engine.createObject("D");
  d->setLocalPosition({4, 4, 0});
  d->setParent(p, false);
  // Here the local values are kept and the parent's transform applies to them: 10 + 2 * 4 = 18 and
  // 5 + 2 * 4 = 13.
  EXPECT_FLOAT_EQ(d->position().x, 18);
  EXPECT_FLOAT_EQ(d->position().y, 13);
}

TEST_F(EngineTest, SiblingOrderAndPaths) {
  GameObject* root = engine.createObject("Root");
  GameObject* a = engine.createObject("A", root);
  GameObject* b = engine.createObject("B", root);
  engine.createObject("Leaf", b);
  b->setAsFirstSibling();
  EXPECT_EQ(root->child(0), b);
  EXPECT_EQ(a->siblingIndex(), 1);
  EXPECT_EQ(engine.findPath("Root/B/Leaf")->path(), "Root/B/Leaf");
  // A path need not begin at a top-level object: B is a child of Root and is still found. The
  // names must follow one another as parent and child, which is why Root/A/Leaf gives null.
  EXPECT_EQ(engine.findPath("B/Leaf"), b->child(0));
  EXPECT_EQ(engine.findPath("Root/A/Leaf"), nullptr);
}

// --- messages

TEST_F(EngineTest, BroadcastReachesActiveObjectsOfEveryScene) {
  struct Listener : Component {
    int count = 0;
    // The comparison adds 1 or 0, so the second broadcast, "Other", leaves the counts as they are.
    void onMessage(std::string_view m) override { count += m == "ResetLocalize"; }
  };
  auto* a = engine.createObject("A")->addComponent<Listener>();
  GameObject* hidden = engine.createObject("B");
  auto* b = hidden->addComponent<Listener>();
  auto* c = engine.createObject("C", engine.createObject("Parent"))->addComponent<Listener>();
  hidden->setActive(false);
  engine.broadcastToAll("ResetLocalize");
  engine.broadcastToAll("Other");
  EXPECT_EQ(a->count, 1);
  EXPECT_EQ(b->count, 0);
  EXPECT_EQ(c->count, 1);
}

// --- tasks

struct TaskHost : Component {
  // The coroutines below are members and write to this vector through the component, so they may
  // run only while the component lives.
  std::vector<std::string> events;
  qe::Task waits() {
    events.push_back("begin");
    co_await qe::Wait(0.5f);
    events.push_back("scaled");
    co_await qe::WaitRealtime(0.5f);
    events.push_back("real");
    co_await qe::NextFrame();
    events.push_back("next");
  }
  // Yields after its last entry too, so child(2) needs two frames to finish, not one.
  qe::Task child(int n) {
    for (int i = 0; i < n; ++i) {
      events.push_back("child" + std::to_string(i));
      co_await qe::NextFrame();
    }
  }
  qe::Task parent() {
    events.push_back("parent");
    co_await child(2);
    events.push_back("after");
  }
};

TEST_F(EngineTest, TaskWaitsScaledRealAndNextFrame) {
  auto* h = engine.createObject("T")->addComponent<TaskHost>();
  // Runs the body up to its first co_await before returning, so "begin" is logged without a frame.
  h->startTask(h->waits());
  EXPECT_EQ(h->events, (std::vector<std::string>{"begin"}));
  // 29 frames are about 0.483 s, just short of the 0.5 s wait.
  frame(29);
  EXPECT_EQ(h->events.size(), 1u);
  frame(1);  // 30 frames of 1/60 s = 0.5 s
  EXPECT_EQ(h->events.back(), "scaled");
  // The real-time wait begins in the frame that ended the scaled one, so it takes another full 30
  // frames.
  frame(30);
  EXPECT_EQ(h->events.back(), "real");
  frame(1);
  EXPECT_EQ(h->events.back(), "next");
  EXPECT_EQ(h->taskCount(), 0u);
}

TEST_F(EngineTest, TimeScaleZeroFreezesScaledWaitsOnly) {
  struct Both : Component {
    bool scaled = false, real = false;
    qe::Task s() {
      co_await qe::Wait(0.1f);
      scaled = true;
    }
    qe::Task r() {
      co_await qe::WaitRealtime(0.1f);
      real = true;
    }
  };
  auto* b = engine.createObject("B")->addComponent<Both>();
  b->startTask(b->s());
  b->startTask(b->r());
  // Set before the first frame, so the scaled wait gets no time at all. The 30 frames give the
  // real-time wait 0.5 s, five times what it needs.
  engine.time().setTimeScale(0);
  frame(30);
  EXPECT_FALSE(b->scaled);
  EXPECT_TRUE(b->real);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0);
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 1.0f / 60);
}

TEST_F(EngineTest, NestedTaskRunsLikeACall) {
  auto* h = engine.createObject("T")->addComponent<TaskHost>();
  h->startTask(h->parent());
  // Awaiting a nested task enters it at once, with no frame between the two entries.
  EXPECT_EQ(h->events, (std::vector<std::string>{"parent", "child0"}));
  frame();
  EXPECT_EQ(h->events.back(), "child1");
  frame();
  // The child's loop ends and its parent goes on within the same frame; returning from a nested
  // task costs no extra frame.
  EXPECT_EQ(h->events.back(), "after");
}

TEST_F(EngineTest, TasksDieWithDeactivationAndDestruction) {
  GameObject* o = engine.createObject("T");
  auto* h = o->addComponent<TaskHost>();
  h->startTask(h->waits());
  o->setActive(false);
  // The task is gone as soon as the object is deactivated, before any frame runs.
  EXPECT_EQ(h->taskCount(), 0u);
  o->setActive(true);
  // Two seconds, while waits() needs about one: a task that had survived would have logged more by
  // now.
  frame(120);
  EXPECT_EQ(h->events, (std::vector<std::string>{"begin"})) << "a dropped task never resumes";

  // The object is active again, so a new task is accepted. It is left suspended inside child(),
  // with parent() waiting on it, when the object is destroyed.
  h->startTask(h->parent());
  engine.destroy(o);
  frame(5);  // destroying with a nested task suspended must be clean under ASan
  SUCCEED();
}

TEST_F(EngineTest, TaskCanDeactivateItsOwnObject) {
  struct SelfStop : Component {
    int after = 0;
    qe::Task run() {
      co_await qe::NextFrame();
      // Drops the component's tasks, among them the one executing this line. It still runs on to
      // the next co_await but is not resumed from there, so `after` stays 0.
      gameObject()->setActive(false);
      co_await qe::NextFrame();
      ++after;
    }
  };
  GameObject* o = engine.createObject("S");
  auto* s = o->addComponent<SelfStop>();
  s->startTask(s->run());
  frame(3);
  EXPECT_EQ(s->after, 0);
  EXPECT_EQ(s->taskCount(), 0u);
}

TEST_F(EngineTest, TaskOnInactiveObjectIsRefused) {
  GameObject* o = engine.createObject("T");
  auto* h = o->addComponent<TaskHost>();
  o->setActive(false);
  h->startTask(h->waits());
  // Not even "begin" is there: calling waits() only creates the task, and its body does not run
  // until startTask accepts it.
  EXPECT_TRUE(h->events.empty());
}

// --- scenes

struct SceneTest : EngineTest {
  SceneTest() {
    // Stands in for real scene content: a scene gets one root object, named after it, whose
    // recorder logs under the scene's name. Returning false fails the load, and the error text
    // reaches the caller of loadScene.
    engine.scenes().setBuilder([](qe::Scene& scene, const std::string& name, std::string& error) {
      if (name == "Broken") {
        error = "Broken: no such scene";
        return false;
      }
      // Created in the scene being built and not in the active one, which during an additive load
      // is a different scene.
      Engine::get().createObjectIn(scene, name + "Root")->addComponent<Recorder>(name);
      return true;
    });
  }
};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
  ASSERT_TRUE(engine.scenes().loadScene("One", qe::LoadSceneMode::Single));
  GameObject* keeper = engine.createObject("Keeper");
  // Moves the keeper out of scene One into the persistent scene, so replacing One does not take it
  // along.
  engine.dontDestroyOnLoad(keeper);
  qe::Handle<GameObject> oneRoot(engine.find("OneRoot"));
  ASSERT_TRUE(engine.scenes().loadScene("Two", qe::LoadSceneMode::Single));
  // No frame has run since the load: a single load has destroyed the old scene's objects by the
  // time it returns.
  EXPECT_FALSE(oneRoot);
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Two");
  EXPECT_EQ(engine.find("Keeper"), keeper);
  EXPECT_EQ(keeper->scene(), engine.scenes().persistentScene());
  std::string err;
  EXPECT_FALSE(engine.scenes().loadScene("Broken", qe::LoadSceneMode::Additive, &err));
  EXPECT_EQ(err, "Broken: no such scene");
  // The failed load leaves no half-built scene behind, and the persistent scene is not counted.
  EXPECT_EQ(engine.scenes().sceneCount(), 1u);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheRootSceneAndUnloads) {
  engine.scenes().loadScene("One", qe::LoadSceneMode::Single);
  engine.scenes().loadScene("Sub", qe::LoadSceneMode::Additive);
  EXPECT_EQ(engine.scenes().activeScene()->name(), "One");
  EXPECT_EQ(engine.scenes().sceneCount(), 2u);
  g_log.clear();
  EXPECT_TRUE(engine.scenes().unloadScene("Sub"));
  // Unloading runs the hooks within the call, unlike Engine::destroy, which leaves them to the end
  // of the frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Sub.disable", "Sub.destroy"}));
  EXPECT_FALSE(engine.scenes().unloadScene("Sub"));
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  engine.scenes().loadScene("One", qe::LoadSceneMode::Single);
  auto op = engine.scenes().loadSceneAsync("Two", qe::LoadSceneMode::Single);
  op->allowSceneActivation = false;
  // More frames than the load needs, so what holds it back is the flag alone. Scene One stays
  // active meanwhile.
  frame(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine.scenes().activeScene()->name(), "One");
  op->allowSceneActivation = true;
  frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Two");
}

}  // namespace
