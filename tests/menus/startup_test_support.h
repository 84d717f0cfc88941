#pragma once
// Shared by the start-up screen tests: a fixed-step engine over a temporary data folder with
// the framework's templates (pictures decoded, for the popup blocker), a UI canvas over the
// 720 x 1280 screen, a browser that only records, and taps through the real pointer path.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "board/g_data.h"
#include "framework/core/static_state.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/ui/c_navigation_manager.h"
#include "framework/ui/register_framework_ui_components.h"
#include "framework/wiring/framework_wiring.h"
#include "menus/startup/my_loading_scene_manager.h"
#include "menus/startup/startup_screen_components.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/res/resources.h"
#include "platform/scene/component_registry.h"
#include "platform/sdl/image_codec.h"
#include "platform/ui/canvas.h"
#include "support/test_engine.h"

namespace startup_test {

inline constexpr float kStep = 1.0f / 60;

using ::FixedStepConfig;  // support/test_engine.h: a data folder named after the running test

class StartupTest : public ::testing::Test {
 protected:
  StartupTest() : engine(FixedStepConfig()) {
    static_state::ResetAll();  // what earlier tests left in the run's shared state
    qe::registerEngineComponents();
    RegisterFrameworkUIComponents();
    RegisterStartupScreenComponents();
    engine.resources().setImageDecoder(qe::sdl::decodeImage);
    engine.device().setOpenURLHandler([](const std::string&) { return true; });  // no real browser
    InstallFrameworkHooks();
    CNavigationManager::Create();
    canvas = engine.createObject("Canvas");
    canvas->addComponent<qe::Canvas>();
  }
  ~StartupTest() override { static_state::ResetAll(); }

  void Steps(int a_nFrames) {
    for (int i = 0; i < a_nFrames; ++i) engine.step(0);
  }
  // Steps until the condition holds; false when it has not after the cap.
  bool StepUntil(const std::function<bool()>& a_oCondition, int a_nMaxFrames = 600) {
    for (int i = 0; i < a_nMaxFrames; ++i) {
      if (a_oCondition()) return true;
      engine.step(0);
    }
    return a_oCondition();
  }

  // A press and a release at a point given in canvas units from the screen's centre (y up).
  void Tap(qe::Vec2 a_stCanvasPos) {
    const qe::Vec2 screen{360 + a_stCanvasPos.x, 640 - a_stCanvasPos.y};
    engine.events().queuePointerDown(screen);
    engine.step(0);
    engine.events().queuePointerUp(screen);
    engine.step(0);
  }

  // A UI object under a parent, centred on it at `a_stPos`.
  qe::GameObject* RectObj(const char* a_pName, qe::GameObject* a_oParent, qe::Vec2 a_stPos, qe::Vec2 a_stSize) {
    qe::GameObject* o = engine.createObject(a_pName, a_oParent);
    o->setSizeDelta(a_stSize);
    o->setAnchoredPosition(a_stPos);
    return o;
  }

  qe::Engine engine;
  qe::GameObject* canvas = nullptr;
};

}  // namespace startup_test
