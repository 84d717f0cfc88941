// The game's loading scene (its gauge, and the way through the framework's loading scene to the
// scene asked for) and the safe-area shift at the top of the screen.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/scene/c_loading_scene_manager.h"
#include "framework/tables/k_define.h"
#include "menus/startup/my_loading_scene_manager.h"
#include "menus/startup/ui_safe_area.h"
#include "platform/device/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "startup_test_support.h"

namespace {

// The first controller of a run, which the chain would start in.
class InitSceneStub : public CSceneManager {
 public:
  std::string SceneName() const override { return "00.InitScene"; }
};

// The framework's loading scene, recording the progress reports it passes on.
class LoadingSceneStub : public CLoadingSceneManager {
 public:
  // Static, so a test can read the reports without a pointer to the stub, even once the stub's
  // scene has been replaced. The list is shared by the tests of the process, so the SceneTest
  // constructor empties it.
  static inline std::vector<std::pair<float, bool>> reports;
  void OnLoadSceneAsync(const std::shared_ptr<qe::AsyncOperation>& a_oOperation, bool a_bIsComplete) override {
    reports.emplace_back(a_oOperation->progress(), a_bIsComplete);
  }
};

// Scenes are built from code here: a load looks its name up in the builders map, so a test can
// load just the four names the constructor registers.
class SceneTest : public startup_test::StartupTest {
 protected:
  SceneTest() {
    LoadingSceneStub::reports.clear();
    // The lambda captures the fixture and reads the map at load time, so the entries added below
    // this call still count.
    engine.scenes().setBuilder([this](qe::Scene& scene, const std::string& name, std::string& error) {
      auto it = builders.find(name);
      if (it == builders.end()) {
        // An unknown name fails the load, and the text ends up in the message of the helper that
        // asked for the scene.
        error = "no such scene";
        return false;
      }
      it->second(scene);
      return true;
    });
    // Objects built here wake as they are made, so each controller comes last, as it would
    // find its scene complete in a loaded file.
    builders["00.InitScene"] = [](qe::Scene& scene) {
      qe::Engine::get().createObjectIn(scene, "Canvas")->addComponent<qe::Canvas>();
      qe::Engine::get().createObjectIn(scene, "SceneManager")->addComponent<InitSceneStub>();
    };
    builders["04.GameLoadingScene"] = [](qe::Scene& scene) {
      qe::Engine& e = qe::Engine::get();
      qe::GameObject* bar = e.createObjectIn(scene, "Guage");
      // The gauge starts at 0, so the 0.45 expected after one step in the first test must have
      // been written since.
      e.createObject("GuageFg", bar)->addComponent<qe::Image>()->fillAmount = 0;
      e.createObjectIn(scene, "SceneManager")->addComponent<MyLoadingSceneManager>();
    };
    builders["01.LoadingScene"] = [](qe::Scene& scene) {
      qe::Engine::get().createObjectIn(scene, "SceneManager")->addComponent<LoadingSceneStub>();
    };
    // No controller here: the marker only gives the scene some content, and the tests look for the
    // scene by its name.
    builders["03.ListScene"] = [](qe::Scene& scene) { qe::Engine::get().createObjectIn(scene, "ListMarker"); };
  }

  // The run's first scene, so later controllers take the chain as done.
  void StartRun() {
    std::string error;
    ASSERT_TRUE(engine.scenes().loadScene("00.InitScene", qe::LoadSceneMode::Single, &error)) << error;
    engine.step(0);
  }
  // Returns null when the scene has no such controller. The load is checked with EXPECT because
  // ASSERT works only in void functions, so callers check the pointer themselves.
  MyLoadingSceneManager* EnterLoadingScene() {
    std::string error;
    EXPECT_TRUE(engine.scenes().loadScene("04.GameLoadingScene", qe::LoadSceneMode::Single, &error)) << error;
    qe::GameObject* manager = engine.find("SceneManager");
    return manager ? manager->getComponent<MyLoadingSceneManager>() : nullptr;
  }
  // Names every scene present, in the manager's order. Tests compare the whole list, so a scene
  // left over fails them as surely as a missing one.
  std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (size_t i = 0; i < engine.scenes().sceneCount(); ++i) names.push_back(engine.scenes().sceneAt(i)->name());
    return names;
  }

  std::map<std::string, std::function<void(qe::Scene&)>> builders;
};

// Drives LoadGauge by hand, one report per step. The first step gives 0.45 and the fourth the
// mark, where the load stays unfinished until allowSceneActivation is set.
TEST_F(SceneTest, TheGaugeFollowsTheProgressUpToTheHeldBackMark) {
  StartRun();
  // Without this flag the controller has no gauge: the test that leaves it out gets null from
  // Guage().
  CSceneManager::SetIsInit(true);
  MyLoadingSceneManager* manager = EnterLoadingScene();  // nothing named to load: it only waits
  ASSERT_NE(manager, nullptr);
  qe::Image* gauge = manager->Guage();
  ASSERT_NE(gauge, nullptr);
  EXPECT_TRUE(GData::isInitScene());

  // Additive, so the loading scene stays when the list scene comes in: manager and gauge are plain
  // pointers and are still used after the load is done.
  auto op = engine.scenes().loadSceneAsync("03.ListScene", qe::LoadSceneMode::Additive);
  std::vector<float> fills;
  for (int frame = 0; frame < 4; ++frame) {
    engine.step(0);
    // One call does two things: it copies the progress to the gauge, and below the mark it leaves
    // allowSceneActivation false.
    manager->LoadGauge(op, false);
    fills.push_back(gauge->fillAmount);
    EXPECT_FLOAT_EQ(gauge->fillAmount, op->progress());
    if (op->progress() < KDefine::U_MAX_PERCENT_ASYNC_SCENE_LOAD) {
      EXPECT_FALSE(op->allowSceneActivation) << "held back below the mark";
    }
  }
  EXPECT_FLOAT_EQ(fills.front(), 0.45f);
  EXPECT_FLOAT_EQ(fills.back(), KDefine::U_MAX_PERCENT_ASYNC_SCENE_LOAD);
  EXPECT_FALSE(op->isDone());

  // At the mark the loader lets the scene in; the next report must not hold it back again.
  op->allowSceneActivation = true;
  manager->LoadGauge(op, false);
  EXPECT_TRUE(op->allowSceneActivation);
  engine.step(0);
  ASSERT_TRUE(op->isDone());
  // Reported as complete, the load must not push the gauge on past the mark.
  manager->LoadGauge(op, true);
  EXPECT_FLOAT_EQ(gauge->fillAmount, KDefine::U_MAX_PERCENT_ASYNC_SCENE_LOAD) << "the gauge stops at the mark";
}

// The test above lets the scene in by hand; here the loader has to. LoadGauge holds the scene back
// below the mark, so if the loader did not release it, the wait for 03.ListScene would fail.
TEST_F(SceneTest, TheLoaderWithAGaugeStillLetsTheSceneIn) {
  StartRun();
  CSceneManager::SetIsInit(true);
  MyLoadingSceneManager* manager = EnterLoadingScene();
  ASSERT_NE(manager, nullptr);
  // The callback can outlast the controller, so it holds a handle that tests false once the object
  // is gone. It also writes to the local fills, so it must not run after this test returns.
  qe::Handle<MyLoadingSceneManager> handle(manager);
  std::vector<float> fills;
  CSceneLoader::Instance()->LoadSceneAsync(
      "03.ListScene",
      [handle, &fills](const std::shared_ptr<qe::AsyncOperation>& op, bool done) {
        if (!handle) return;
        handle->LoadGauge(op, done);
        fills.push_back(handle->Guage()->fillAmount);
      },
      0, false, false, false, 0.15f, qe::LoadSceneMode::Additive);
  ASSERT_TRUE(StepUntil([this] { return engine.scenes().sceneByName("03.ListScene") != nullptr; }));
  ASSERT_FALSE(fills.empty());
  EXPECT_FLOAT_EQ(fills.back(), KDefine::U_MAX_PERCENT_ASYNC_SCENE_LOAD);
}

TEST_F(SceneTest, ItLoadsTheNamedSceneAloneThroughTheFrameworksLoadingScene) {
  StartRun();
  CSceneManager::SetIsInit(true);
  // Set before the scene is entered, because the controller wakes while its scene is still being
  // built and the name has to be there whenever it is read.
  MyLoadingSceneManager::loadSceneName() = "03.ListScene";
  ASSERT_NE(EnterLoadingScene(), nullptr);
  ASSERT_TRUE(StepUntil([this] { return engine.scenes().sceneByName("03.ListScene") != nullptr; }));
  // One name in the list means that both the game's loading scene and the framework's have gone.
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"03.ListScene"}));
  EXPECT_FALSE(LoadingSceneStub::reports.empty()) << "it went through the loading scene";
  EXPECT_TRUE(GData::isInitScene());
}

// The same scene is named as in the test above, but SetIsInit(true) is left out, so the flag alone
// decides whether anything loads.
TEST_F(SceneTest, OutsideTheStartUpItLoadsNothing) {
  StartRun();
  MyLoadingSceneManager::loadSceneName() = "03.ListScene";
  MyLoadingSceneManager* manager = EnterLoadingScene();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->Guage(), nullptr);
  // Sixty steps give a delayed load time to show itself.
  Steps(60);
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"04.GameLoadingScene"}));
  EXPECT_FALSE(GData::isInitScene());
}

TEST_F(SceneTest, TheSafeAreaLiftsAnObjectBackToTheTopOfTheScreen) {
  StartRun();                   // its canvas gives the canvas size the offsets are measured in
  constexpr float kNotch = 88;  // design pixels of a phone's notch
  engine.screen().setSafeAreaInsets(0, kNotch, 0, 0);
  // The offset is worked out from the insets, so this comes after they are set and before a
  // UiSafeArea is added, which moves its object at once. A notch of 88 gives an offset of -88.
  CSceneManager::SetupOffsets();
  ASSERT_NEAR(CSceneManager::TopUIOffset(), -kNotch, 1e-3);

  qe::GameObject* bar = RectObj("TopBarBg", canvas, {12, 500}, {720, 120});
  bar->addComponent<UiSafeArea>();
  EXPECT_NEAR(bar->anchoredPosition().x, 12, 1e-4);
  // The height is replaced, not added to: the bar goes from 500 to 88, not to 588, and x stays 12.
  EXPECT_NEAR(bar->anchoredPosition().y, kNotch, 1e-3);

  // An object placed by its local position is moved the same way: y goes from 2 to 88 and z stays
  // 3.
  qe::GameObject* plain = engine.createObject("Sprite");
  plain->setLocalPosition({1, 2, 3});
  plain->addComponent<UiSafeArea>();
  EXPECT_NEAR(plain->localPosition().y, kNotch, 1e-3);
  EXPECT_NEAR(plain->localPosition().z, 3, 1e-4);
}

// With an offset of 0 the component must not write at all: replacing y as above would put the bar
// at 0 instead of leaving it at 500.
TEST_F(SceneTest, WithoutANotchTheSafeAreaLeavesThePositionAlone) {
  StartRun();
  CSceneManager::SetupOffsets();
  ASSERT_FLOAT_EQ(CSceneManager::TopUIOffset(), 0);
  qe::GameObject* bar = RectObj("TopBarBg", canvas, {12, 500}, {720, 120});
  bar->addComponent<UiSafeArea>();
  EXPECT_EQ(bar->anchoredPosition(), (qe::Vec2{12, 500}));
}

}  // namespace
