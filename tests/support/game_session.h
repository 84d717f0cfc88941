#pragma once
// The whole game in this process, headless and in fixed steps, as `quenlode --headless` runs it:
// every component type, the game's hooks, the shipped and generated assets, a data folder of
// the test's own, a country that needs no consent. Taps travel the real pointer path in the
// scripted driver's coordinates (design pixels, origin top-left).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/component_types.h"
#include "app/game_wiring.h"
#include "framework/core/static_state.h"
#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/render/draw_list.h"
#include "platform/res/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"
#include "platform/sdl/install.h"
#include "services/native/service_settings.h"
#include "support/temp_dir.h"

class GameSession {
 public:
  static constexpr float kStep = 1.0f / 60;

  // a_oOwnAssets: packaged files of the test's own, found before the shipped ones.
  explicit GameSession(const std::string& a_oCountry = "US", uint64_t a_nSeed = 7,
                       const std::filesystem::path& a_oOwnAssets = {}) {
    static_state::ResetAll();
    CServiceSettings::Get().m_oCountryCode = a_oCountry;
    qe::EngineConfig config;
    config.headless = true;
    config.fixedDt = kStep;
    config.seed = a_nSeed;
    config.dataDir = m_oData.path().string();
    config.assetsDir = a_oOwnAssets.string();
    m_oEngine = std::make_unique<qe::Engine>(config);
    if (!a_oOwnAssets.empty()) m_oEngine->resources().addRoot(std::string(QUENLODE_SOURCE_DIR) + "/assets");
    qe::sdl::installDecoders(*m_oEngine);
    quenlode::RegisterComponentTypes();
    quenlode::InstallGameHooks();
    qe::installSceneLoader(*m_oEngine);
  }
  ~GameSession() {
    m_oEngine.reset();
    static_state::ResetAll();
  }
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  qe::Engine& engine() { return *m_oEngine; }
  const std::filesystem::path& dataDir() const { return m_oData.path(); }

  // Opens a scene as the command line's --scene does (the start-up chain runs first).
  bool Open(const std::string& a_oScene) {
    std::string error;
    const bool ok = m_oEngine->scenes().loadScene(a_oScene, qe::LoadSceneMode::Single, &error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }
  std::string RootScene() const {
    const qe::Scene* s = m_oEngine->scenes().activeScene();
    return s ? s->name() : std::string();
  }

  void Step(int a_nFrames = 1) {
    for (int i = 0; i < a_nFrames; ++i) m_oEngine->step(0);
  }
  void Seconds(float a_fSeconds) { Step(static_cast<int>(a_fSeconds / kStep + 0.5f)); }
  // Steps until the condition holds; false when it still does not after the cap.
  bool StepUntil(const std::function<bool()>& a_oCondition, int a_nMaxFrames = 60 * 60) {
    for (int i = 0; i < a_nMaxFrames; ++i) {
      if (a_oCondition()) return true;
      m_oEngine->step(0);
    }
    return a_oCondition();
  }

  // --- the pointer, in design pixels from the top-left corner
  void Press(qe::Vec2 a_stAt) { m_oEngine->events().queuePointerDown(a_stAt), Step(); }
  void Release(qe::Vec2 a_stAt) { m_oEngine->events().queuePointerUp(a_stAt), Step(); }
  void Tap(qe::Vec2 a_stAt) {
    Press(a_stAt);
    Release(a_stAt);
  }
  // The centre of an object's rectangle on the screen, in design pixels.
  qe::Vec2 CentreOf(const qe::GameObject& a_oObject) {
    const qe::Rect r = qe::screenRectOf(*m_oEngine, a_oObject);
    const qe::Vec2 a = m_oEngine->screen().screenToDesign(r.min());
    const qe::Vec2 b = m_oEngine->screen().screenToDesign(r.max());
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
  }
  void TapObj(const qe::GameObject& a_oObject) { Tap(CentreOf(a_oObject)); }
  void BackKey() { m_oEngine->events().queueKey(qe::Key::Back), Step(); }

 private:
  TempDir m_oData;
  std::unique_ptr<qe::Engine> m_oEngine;
};
