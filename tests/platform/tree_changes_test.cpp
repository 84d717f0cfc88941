// Tree changes made from inside the engine's own walks: every kind of callback (update, late
// update, a pointer event, a task, a tween, a timer) loads, unloads and destroys scenes and
// objects, re-parents and adds components. Nothing is freed under a running callback, no loop
// skips or repeats a component, and what was asked for has happened once the frame is over.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/anim/timer.h"
#include "platform/anim/tween.h"
#include "platform/core/engine_log.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "support/fixed_step_engine.h"

namespace {

using qe::Component;
using qe::Engine;
using qe::GameObject;

// Counts updates per frame, so a component updated twice in one frame shows.
struct Tally {
  std::map<int, std::map<int, int>> updates;  // frame -> component id -> updates
  std::map<int, int> destroys;                // component id -> onDestroy calls
  int frame = 0;
};
Tally g_tally;

class Counter : public Component {
 public:
  void update() override { ++g_tally.updates[g_tally.frame][instanceId()]; }
  void onDestroy() override { ++g_tally.destroys[instanceId()]; }
};

enum class Callback { Update, LateUpdate, Pointer, Task, Tween, Timer };
enum class Change { LoadSingle, LoadAdditive, UnloadOwnScene, DestroyOwnObject, DestroyOther, Reparent, AddComponent };

struct Case {
  Callback callback;
  Change change;
};

// Does one change from one kind of callback, then writes to itself: a trigger freed under its
// own callback is a use after free that the sanitizer build reports.
class Trigger : public Component {
 public:
  Case what{};
  int fired = 0;
  bool armed = false;  // the test arms it once every scene object has started

  unsigned pointerEvents() const override {
    return what.callback == Callback::Pointer ? static_cast<unsigned>(qe::kPointerDown) : 0u;
  }
  void update() override { fireIf(Callback::Update); }
  void lateUpdate() override { fireIf(Callback::LateUpdate); }
  void onPointerEvent(qe::PointerEventKind, qe::PointerEventData&) override { fireIf(Callback::Pointer); }

  void arm() {
    armed = true;
    Engine& e = Engine::get();
    switch (what.callback) {
      case Callback::Task:
        startTask(fireNextFrame());
        break;
      case Callback::Tween:
        e.tweens().scale(gameObject(), {2, 2, 1}, 0.05f).owner(this).onComplete([this] { fireIf(Callback::Tween); });
        break;
      case Callback::Timer:
        e.timers().addTimer(this, 0.02f, 1, [this] { fireIf(Callback::Timer); });
        break;
      default:
        break;
    }
  }

 private:
  qe::Task fireNextFrame() {
    co_await qe::NextFrame();
    fireIf(Callback::Task);
    co_await qe::NextFrame();  // the frame stays alive across the change, then resumes
    ++fired;
  }

  void fireIf(Callback cb) {
    if (!armed || cb != what.callback || fired) return;
    apply();
    ++fired;  // touches this trigger after the change
  }

  void apply() {
    Engine& e = Engine::get();
    GameObject* other = e.find("AOther");
    GameObject* holder = e.find("AHolder");
    switch (what.change) {
      case Change::LoadSingle:
        e.scenes().loadScene("B", qe::LoadSceneMode::Single);
        break;
      case Change::LoadAdditive:
        e.scenes().loadScene("B", qe::LoadSceneMode::Additive);
        break;
      case Change::UnloadOwnScene:
        e.scenes().unloadScene("A");
        break;
      case Change::DestroyOwnObject:
        e.destroy(gameObject());
        break;
      case Change::DestroyOther:
        e.destroy(other);
        break;
      case Change::Reparent:
        other->setParent(holder, false);
        break;
      case Change::AddComponent:
        other->addComponent<Counter>();
        break;
    }
  }
};

Case g_case;

class TreeChanges : public ::testing::TestWithParam<Case> {
 protected:
  TreeChanges() : engine(FixedStepConfig("tree-changes")) {
    g_tally = {};
    g_case = GetParam();
    engine.scenes().setBuilder([](qe::Scene& scene, const std::string& name, std::string&) {
      Engine& e = Engine::get();
      for (const char* part : {"Root", "Other", "Holder"})
        e.createObjectIn(scene, name + part)->addComponent<Counter>();
      e.createObject(name + "Child", scene.findRoot(name + "Root"))->addComponent<Counter>();
      if (name != "A") return true;
      // A full-screen touchable picture on an overlay canvas carries the trigger.
      GameObject* canvas = e.createObjectIn(scene, "ACanvas");
      auto* c = canvas->addComponent<qe::Canvas>();
      c->renderMode = qe::Canvas::RenderMode::ScreenSpaceOverlay;
      c->refreshLayout();
      GameObject* button = e.createObject("ATrigger", canvas);
      button->layout().sizeDelta = {2000, 3000};
      button->addComponent<qe::Image>();
      button->addComponent<Counter>();
      button->addComponent<Trigger>()->what = g_case;
      return true;
    });
    EXPECT_TRUE(engine.scenes().loadScene("A", qe::LoadSceneMode::Single));
    frames(1);  // everything has started
    trigger = engine.find("ATrigger")->getComponent<Trigger>();
    trigger->arm();
    if (g_case.callback == Callback::Pointer) engine.events().queuePointerDown({360, 640});
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++g_tally.frame;
      engine.step(0);
    }
  }

  Engine engine;
  qe::Handle<Trigger> trigger;
};

TEST_P(TreeChanges, AreSafeAndHappenByTheFramesEnd) {
  frames(6);  // the tween and the timer come due within these
  const Case c = GetParam();

  // No component was updated twice in one frame, and none was destroyed twice.
  for (auto& [frame, counts] : g_tally.updates)
    for (auto& [id, n] : counts) EXPECT_EQ(n, 1) << "component " << id << " in frame " << frame;
  for (auto& [id, n] : g_tally.destroys) EXPECT_EQ(n, 1) << "component " << id;

  qe::SceneManager& scenes = engine.scenes();
  const bool triggerGoes =
      c.change == Change::LoadSingle || c.change == Change::UnloadOwnScene || c.change == Change::DestroyOwnObject;
  EXPECT_EQ(trigger.alive(), !triggerGoes);
  if (trigger) {
    EXPECT_GE(trigger->fired, 1);
  }

  switch (c.change) {
    case Change::LoadSingle:
      EXPECT_EQ(scenes.sceneByName("A"), nullptr);
      ASSERT_NE(scenes.sceneByName("B"), nullptr);
      EXPECT_EQ(scenes.activeScene(), scenes.sceneByName("B"));
      EXPECT_EQ(g_tally.destroys.size(), 5u);  // A's four counters and the trigger's
      break;
    case Change::LoadAdditive:
      EXPECT_NE(scenes.sceneByName("A"), nullptr);
      EXPECT_NE(scenes.sceneByName("B"), nullptr);
      EXPECT_NE(engine.find("BChild"), nullptr);
      break;
    case Change::UnloadOwnScene:
      EXPECT_EQ(scenes.sceneCount(), 0u);
      EXPECT_EQ(engine.find("ARoot"), nullptr);
      break;
    case Change::DestroyOwnObject:
      EXPECT_EQ(engine.find("ATrigger"), nullptr);
      EXPECT_EQ(g_tally.destroys.size(), 1u);
      break;
    case Change::DestroyOther:
      EXPECT_EQ(engine.find("AOther"), nullptr);
      break;
    case Change::Reparent:
      EXPECT_EQ(engine.find("AOther")->parent(), engine.find("AHolder"));
      break;
    case Change::AddComponent: {
      GameObject* other = engine.find("AOther");
      ASSERT_EQ(other->components().size(), 2u);
      // The added counter started and was updated in the frames after it came.
      const int id = other->components()[1]->instanceId();
      EXPECT_TRUE(other->components()[1]->wasStarted());
      EXPECT_EQ(g_tally.updates[g_tally.frame][id], 1);
      break;
    }
  }
}

std::vector<Case> AllCases() {
  std::vector<Case> out;
  for (Callback cb :
       {Callback::Update, Callback::LateUpdate, Callback::Pointer, Callback::Task, Callback::Tween, Callback::Timer})
    for (Change ch : {Change::LoadSingle, Change::LoadAdditive, Change::UnloadOwnScene, Change::DestroyOwnObject,
                      Change::DestroyOther, Change::Reparent, Change::AddComponent})
      out.push_back({cb, ch});
  return out;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  static const char* callbacks[] = {"Update", "LateUpdate", "Pointer", "Task", "Tween", "Timer"};
  static const char* changes[] = {"LoadSingle",   "LoadAdditive", "UnloadOwnScene", "DestroyOwnObject",
                                  "DestroyOther", "Reparent",     "AddComponent"};
  return std::string(callbacks[int(info.param.callback)]) + "_" + changes[int(info.param.change)];
}

INSTANTIATE_TEST_SUITE_P(FromEveryCallback, TreeChanges, ::testing::ValuesIn(AllCases()), CaseName);

// --- refused re-parents: one error line naming the cause, and nothing changed

struct Refusals : FixedStepEngineTest {
  Refusals() : FixedStepEngineTest("tree-refusals") {
    engine_log::SetEcho(false);
    engine_log::AddHandler(this, [this](std::string_view condition, std::string_view, ELogType type) {
      if (type == ELogType::ERROR) errors.emplace_back(condition);
    });
    engine.scenes().setBuilder([](qe::Scene& scene, const std::string& name, std::string&) {
      Engine::get().createObjectIn(scene, name + "Root");
      return true;
    });
  }
  ~Refusals() override {
    engine_log::RemoveHandler(this);
    engine_log::SetEcho(true);
  }
  std::vector<std::string> errors;
};

TEST_F(Refusals, ReparentsThatCannotBeHonouredAreRefusedWithTheirCause) {
  ASSERT_TRUE(engine.scenes().loadScene("A", qe::LoadSceneMode::Single));
  ASSERT_TRUE(engine.scenes().loadScene("B", qe::LoadSceneMode::Additive));
  GameObject* a = engine.find("ARoot");
  GameObject* b = engine.find("BRoot");
  GameObject* child = engine.createObject("Child", a);
  GameObject* grandchild = engine.createObject("Grandchild", child);
  auto lone = std::make_unique<GameObject>("Lone");  // built outside every scene
  GameObject* loneChild = qe::Scene::appendChild(*lone, std::make_unique<GameObject>("LoneChild"));

  struct Row {
    const char* what;
    GameObject* object;
    GameObject* parent;
    const char* cause;
  } rows[] = {
      {"into another scene", child, b, "is in scene B"},
      {"under itself", child, child, "itself or below it"},
      {"under its own descendant", child, grandchild, "itself or below it"},
      {"an object in no scene, to the top", lone.get(), a, "in no scene yet"},
      {"a child of a tree in no scene", loneChild, a, "in no scene yet"},
  };
  for (const Row& r : rows) {
    errors.clear();
    GameObject* parentBefore = r.object->parent();
    EXPECT_FALSE(r.object->setParent(r.parent)) << r.what;
    ASSERT_EQ(errors.size(), 1u) << r.what;
    EXPECT_NE(errors[0].find(r.cause), std::string::npos) << r.what << ": " << errors[0];
    EXPECT_NE(errors[0].find("setParent of " + r.object->path()), std::string::npos) << errors[0];
    EXPECT_EQ(r.object->parent(), parentBefore) << r.what;
  }
  EXPECT_EQ(child->scene(), a->scene());
  EXPECT_EQ(grandchild->parent(), child);

  // The same moves that can be honoured are, without a word.
  errors.clear();
  EXPECT_TRUE(grandchild->setParent(a));
  EXPECT_TRUE(child->setParent(nullptr));
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->scene(), a->scene());
  EXPECT_TRUE(errors.empty());
}

// --- activation handlers that change the tree under the activation walk

class MovesSiblingOnEnable : public Component {
 public:
  GameObject* sibling = nullptr;
  GameObject* to = nullptr;
  void onEnable() override {
    if (sibling) sibling->setParent(to, false);
    sibling = nullptr;
  }
};

class DeactivatesOnEnable : public Component {
 public:
  void onEnable() override { gameObject()->setActive(false); }
};

class Enables : public Component {
 public:
  int enables = 0;
  void onEnable() override { ++enables; }
};

TEST_F(Refusals, ActivationFollowsTheTreeAsHandlersChangeIt) {
  GameObject* parent = engine.createObject("P");
  parent->setActive(false);
  GameObject* first = engine.createObject("First", parent);
  GameObject* second = engine.createObject("Second", parent);
  GameObject* elsewhere = engine.createObject("Elsewhere");
  // The first child's handler moves the second child away, mid-walk of the parent's children.
  auto* mover = first->addComponent<MovesSiblingOnEnable>();
  mover->sibling = second;
  mover->to = elsewhere;
  auto* secondEnables = second->addComponent<Enables>();
  // A handler that deactivates its own object: the components after it must not be enabled.
  GameObject* flipper = engine.createObject("Flipper", parent);
  flipper->addComponent<DeactivatesOnEnable>();
  auto* after = flipper->addComponent<Enables>();
  GameObject* flipperChild = engine.createObject("FlipperChild", flipper);
  auto* childEnables = flipperChild->addComponent<Enables>();

  parent->setActive(true);
  EXPECT_EQ(second->parent(), elsewhere);
  EXPECT_TRUE(second->activeInHierarchy());
  EXPECT_EQ(secondEnables->enables, 1);  // not skipped by the moved-up index, nor told twice
  EXPECT_FALSE(flipper->activeInHierarchy());
  EXPECT_EQ(after->enables, 0);
  EXPECT_FALSE(flipperChild->activeInHierarchy());
  EXPECT_EQ(childEnables->enables, 0);
}

}  // namespace
