/*
 * Reads the handover left by CSceneLoader and starts loading the next scene, asynchronously if a
 * callback was handed over and synchronously otherwise.
 */
#include "framework/scene/c_loading_scene_manager.h"

#include "framework/core/func.h"

void CLoadingSceneManager::Awake() {
  CSceneManager::Awake();
  Func::LateCallFunc(this, [](CComponent* a_oSelf) {
    auto* self = static_cast<CLoadingSceneManager*>(a_oSelf);
    const std::string next = NextSceneName();
    const qe::LoadSceneMode mode = LoadSceneMode();
    CSceneLoader* loader = CSceneLoader::Instance();
    if (CSceneLoader::AsyncCallback handed = Callback()) {
      // The loader's task can outlast this controller, since a Single load replaces its scene, so
      // the callback checks a handle instead of using self.
      qe::Handle<CLoadingSceneManager> me(self);
      loader->LoadSceneAsync(
          next,
          [me, handed, mode](const std::shared_ptr<qe::AsyncOperation>& op, bool done) {
            if (me) me->OnLoadSceneAsync(op, done);
            handed(op, done);
            if (done && mode == qe::LoadSceneMode::Additive)
              CSceneLoader::Instance()->UnloadSceneAsync("01.LoadingScene", nullptr, 0, false);
          },
          0, false, IsAnimation(), false, self->FadeInAnimationDuration(), mode);
    } else {
      loader->LoadScene(next, false, IsAnimation(), false, self->FadeInAnimationDuration(), mode);
      // A Single load removes the loading scene by itself; an additive one leaves it, so it is
      // unloaded here.
      if (mode == qe::LoadSceneMode::Additive) loader->UnloadSceneAsync("01.LoadingScene", nullptr, 0, false);
    }
  });
}

void CLoadingSceneManager::Start() {
  CSceneManager::Start();
  if (IsRootScene() && IsStartActivityIndicator())
    if (auto& start = CSceneLoader::StartActivityIndicatorHook()) start();
}
