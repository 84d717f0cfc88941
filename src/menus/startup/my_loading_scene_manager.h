#pragma once
// The controller of "04.GameLoadingScene": set loadSceneName, load this scene, and it loads
// that scene asynchronously as the only scene (through the framework's loading scene, with the
// fade), filling its gauge "GuageFg" with the progress on the way.
#include <memory>
#include <string>

#include "framework/scene/c_scene_manager.h"
#include "platform/scene/scene.h"

namespace qe {
class Image;
}

class MyLoadingSceneManager : public CSceneManager {
 public:
  // The state of the run (one struct, so that a reset cannot forget a field).
  struct State {
    std::string loadSceneName;
    bool operator==(const State&) const = default;
  };
  // The scene to load next; kept for the whole run.
  static std::string& loadSceneName() { return CStaticState<State>::Get().loadSceneName; }

  std::string_view typeName() const override { return "MyLoadingSceneManager"; }
  std::string SceneName() const override { return "04.GameLoadingScene"; }

  void LoadSceneAsync();
  // A progress report of the load. Below the engine's held-back mark (0.9) activation is held
  // back and the gauge shows the progress; from the mark on (or without a gauge) the loader is
  // left to let the scene in, after its fade.
  void LoadGauge(const std::shared_ptr<qe::AsyncOperation>& a_oOperation, bool a_bIsDone);

  qe::Image* Guage() const { return loadGuage.get(); }

 protected:
  void Awake() override;

 private:
  qe::Handle<qe::Image> loadGuage;
};
