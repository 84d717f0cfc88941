#pragma once
// Shared by the popup, pager and touch-feedback tests: a fixed-step engine that loads the
// framework's real templates (pictures from the generated assets), a UI canvas over the
// 720 x 1280 screen, the navigation stack, and helpers to step time and touch the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "framework/core/static_state.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/ui/c_navigation_manager.h"
#include "framework/ui/register_framework_ui_components.h"
#include "framework/wiring/framework_wiring.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/res/resources.h"
#include "platform/scene/component_registry.h"
#include "platform/sdl/image_codec.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "support/test_engine.h"

namespace popup_test {

inline constexpr float kStep = 1.0f / 60;

using ::FixedStepConfig;  // support/test_engine.h: a data folder named after the running test

inline void ExpectColor(qe::Color a_stActual, qe::Color a_stExpected, float a_fTolerance = 1e-4f) {
  EXPECT_NEAR(a_stActual.r, a_stExpected.r, a_fTolerance);
  EXPECT_NEAR(a_stActual.g, a_stExpected.g, a_fTolerance);
  EXPECT_NEAR(a_stActual.b, a_stExpected.b, a_fTolerance);
  EXPECT_NEAR(a_stActual.a, a_stExpected.a, a_fTolerance);
}

class UITest : public ::testing::Test {
 protected:
  UITest() : engine(FixedStepConfig()) {
    static_state::ResetAll();  // nothing left over from the tests before
    qe::registerEngineComponents();
    RegisterFrameworkUIComponents();
    engine.resources().setImageDecoder(qe::sdl::decodeImage);
    InstallFrameworkHooks();
    nav = CNavigationManager::Create();
    canvas = engine.createObject("Canvas");
    canvas->addComponent<qe::Canvas>();
  }
  ~UITest() override { static_state::ResetAll(); }

  void Steps(int a_nFrames) {
    for (int i = 0; i < a_nFrames; ++i) engine.step(0);
  }
  // Frames for that many seconds of real time, rounded up.
  void StepSeconds(float a_fSeconds) { Steps(static_cast<int>(std::ceil(a_fSeconds / kStep - 1e-3f))); }
  // Steps until the condition holds; false when it has not after the cap.
  bool StepUntil(const std::function<bool()>& a_oCondition, int a_nMaxFrames = 600) {
    for (int i = 0; i < a_nMaxFrames; ++i) {
      if (a_oCondition()) return true;
      engine.step(0);
    }
    return a_oCondition();
  }

  // Screen pixels of a point given in canvas units from the screen's centre (y up).
  static qe::Vec2 At(qe::Vec2 a_stCanvasPos) { return {360 + a_stCanvasPos.x, 640 - a_stCanvasPos.y}; }
  void Press(qe::Vec2 a_stCanvasPos) {
    engine.events().queuePointerDown(At(a_stCanvasPos));
    engine.step(0);
  }
  void Move(qe::Vec2 a_stCanvasPos) {
    engine.events().queuePointerMove(At(a_stCanvasPos));
    engine.step(0);
  }
  void Release(qe::Vec2 a_stCanvasPos) {
    engine.events().queuePointerUp(At(a_stCanvasPos));
    engine.step(0);
  }
  void Tap(qe::Vec2 a_stCanvasPos) {
    Press(a_stCanvasPos);
    Release(a_stCanvasPos);
  }

  float TimeScale() { return engine.time().timeScale(); }

  qe::Engine engine;
  CNavigationManager* nav = nullptr;
  qe::GameObject* canvas = nullptr;
};

}  // namespace popup_test
