#pragma once
// The controller of "01.LoadingScene": the scene shown while another one loads. The loader
// hands the next scene over through the static fields.
#include "framework/scene/c_scene_loader.h"
#include "framework/scene/c_scene_manager.h"

class CLoadingSceneManager : public CSceneManager {
 public:
  static inline bool IsAnimation = false;
  static inline bool IsStartActivityIndicator = false;
  static inline std::string NextSceneName;
  static inline qe::LoadSceneMode LoadSceneMode = qe::LoadSceneMode::Single;
  static inline CSceneLoader::AsyncCallback Callback;

  std::string SceneName() const override { return "01.LoadingScene"; }
  virtual float FadeInAnimationDuration() const { return 0.15f; }
  virtual void OnLoadSceneAsync(const std::shared_ptr<qe::AsyncOperation>& a_oAsyncOperation, bool a_bIsComplete) = 0;

 protected:
  void Awake() override;
  void Start() override;
};
