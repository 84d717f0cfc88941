/*
 * Keeps the loader's request in static state, because it is written before the loading scene and
 * its controller exist.
 */
#pragma once
// The controller of "01.LoadingScene": the scene shown while another one loads. The loader
// hands the next scene over through the shared state.
#include "framework/scene/c_scene_loader.h"
#include "framework/scene/c_scene_manager.h"

class CLoadingSceneManager : public CSceneManager {
 public:
  // SetupLoadingScene overwrites every field except isAnimation, which the loader sets itself.
  struct State {
    // Tells whether the change to this scene was faded; the change to the next scene then fades
    // likewise.
    bool isAnimation = false;
    bool isStartActivityIndicator = false;
    std::string nextSceneName;
    qe::LoadSceneMode loadSceneMode = qe::LoadSceneMode::Single;
    // When set, it receives the progress of an asynchronous load; when empty, Awake loads
    // synchronously.
    CHook<void(const std::shared_ptr<qe::AsyncOperation>&, bool)> callback;
    bool operator==(const State&) const = default;
  };
  static bool& IsAnimation() { return Handover().isAnimation; }
  static bool& IsStartActivityIndicator() { return Handover().isStartActivityIndicator; }
  static std::string& NextSceneName() { return Handover().nextSceneName; }
  static qe::LoadSceneMode& LoadSceneMode() { return Handover().loadSceneMode; }
  static CHook<void(const std::shared_ptr<qe::AsyncOperation>&, bool)>& Callback() { return Handover().callback; }

  std::string SceneName() const override { return "01.LoadingScene"; }
  virtual float FadeInAnimationDuration() const { return 0.15f; }
  // Runs before the handed-over callback, on each poll with false and once at the end with true.
  virtual void OnLoadSceneAsync(const std::shared_ptr<qe::AsyncOperation>& a_oAsyncOperation, bool a_bIsComplete) = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  static State& Handover() { return CStaticState<State>::Get(); }
};
