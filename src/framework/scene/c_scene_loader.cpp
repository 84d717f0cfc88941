/*
 * Carries out scene changes, directly or by way of the loading scene. LoadScene optionally fades
 * to black and then lets ChangeScene request the scene; LoadSceneAsync and UnloadSceneAsync start
 * tasks that poll the engine's operation and report to a callback. For a change through the
 * loading scene, the request is put into CLoadingSceneManager's static state, and that scene's
 * controller calls back into this loader to fetch the real target.
 */
#include "framework/scene/c_scene_loader.h"

#include "framework/core/static_state.h"

#include "framework/scene/c_loading_scene_manager.h"
#include "framework/scene/c_scene_manager.h"

namespace {

// Framework steps poll every 0.15 s (B_DELTA_TIME_ASYNC_OPERATION); the engine holds an
// asynchronous load at 0.9 while its activation is held back (U_MAX_PERCENT_ASYNC_SCENE_LOAD).
constexpr float kPollSeconds = 0.15f;
constexpr float kHeldBackProgress = 0.9f;
constexpr const char* kLoadingSceneName = "01.LoadingScene";

}  // namespace

namespace {
struct STLoaderHookState {
  CHook<void()> m_oHook;
  bool operator==(const STLoaderHookState&) const = default;
};
}  // namespace

CHook<void()>& CSceneLoader::StartActivityIndicatorHook() { return CStaticState<STLoaderHookState>::Get().m_oHook; }

void CSceneLoader::SetupLoadingScene(const std::string& a_oName, bool a_bIsStartActivityIndicator,
                                     qe::LoadSceneMode a_eLoadSceneMode, AsyncCallback a_oCallback) {
  CLoadingSceneManager::NextSceneName() = a_oName;
  CLoadingSceneManager::IsStartActivityIndicator() = a_bIsStartActivityIndicator;
  CLoadingSceneManager::LoadSceneMode() = a_eLoadSceneMode;
  CLoadingSceneManager::Callback() = std::move(a_oCallback);
}

void CSceneLoader::ChangeScene(const std::string& a_oName, bool a_bIsStartActivityIndicator, bool a_bIsUseLoadingScene,
                               qe::LoadSceneMode a_eLoadSceneMode) {
  if (a_bIsUseLoadingScene) {
    // The null callback overwrites one left by an earlier asynchronous load, so the loading scene
    // takes its synchronous branch.
    SetupLoadingScene(a_oName, a_bIsStartActivityIndicator, a_eLoadSceneMode, nullptr);
    qe::Engine::get().scenes().requestLoadScene(kLoadingSceneName, a_eLoadSceneMode);
  } else {
    qe::Engine::get().scenes().requestLoadScene(a_oName, a_eLoadSceneMode);
  }
}

void CSceneLoader::LoadScene(const std::string& a_oName, bool a_bIsStartActivityIndicator, bool a_bIsAnimation,
                             bool a_bIsUseLoadingScene, float a_fDuration, qe::LoadSceneMode a_eLoadSceneMode) {
  if (a_bIsStartActivityIndicator)
    if (auto& start = StartActivityIndicatorHook()) start();
  // Without a root controller there is nothing to run the fade, so the scene changes at once even
  // if animation was asked for.
  CSceneManager* root = CSceneManager::RootSceneManager();
  if (a_bIsAnimation && root) {
    // The scene changes only once the screen is black.
    root->StartScreenFadeInAnimation(
        [=, this](qe::GameObject*) {
          // The lambda holds copies of the arguments, as it runs after LoadScene has returned and
          // a_oName is only a reference.
          CLoadingSceneManager::IsAnimation() = true;
          ChangeScene(a_oName, a_bIsStartActivityIndicator, a_bIsUseLoadingScene, a_eLoadSceneMode);
        },
        a_fDuration);
    return;
  }
  // Clears a true left by an earlier faded change; otherwise the loading scene would fade to the
  // next scene unasked.
  CLoadingSceneManager::IsAnimation() = false;
  ChangeScene(a_oName, a_bIsStartActivityIndicator, a_bIsUseLoadingScene, a_eLoadSceneMode);
}

void CSceneLoader::LoadSceneAsync(const std::string& a_oName, AsyncCallback a_oCallback, float a_fDelay,
                                  bool a_bIsStartActivityIndicator, bool a_bIsAnimation, bool a_bIsUseLoadingScene,
                                  float a_fDuration, qe::LoadSceneMode a_eLoadSceneMode) {
  if (a_bIsStartActivityIndicator)
    if (auto& start = StartActivityIndicatorHook()) start();
  if (a_bIsUseLoadingScene) {
    CLoadingSceneManager::IsAnimation() = a_bIsAnimation;
    SetupLoadingScene(a_oName, a_bIsStartActivityIndicator, a_eLoadSceneMode, std::move(a_oCallback));
    // The loading scene is requested as a plain scene. Passing true for a_bIsUseLoadingScene would
    // make ChangeScene overwrite the handover just stored, naming the loading scene as its own
    // target and dropping the callback.
    LoadScene(kLoadingSceneName, false, a_bIsAnimation, false, a_fDuration, a_eLoadSceneMode);
    return;
  }
  startTask(RunAsyncLoad(a_oName, std::move(a_oCallback), a_fDelay, a_bIsAnimation, a_fDuration, a_eLoadSceneMode));
}

// Name and callback are taken by value because the task lives on after the caller's arguments are
// gone.
qe::Task CSceneLoader::RunAsyncLoad(std::string a_oName, AsyncCallback a_oCallback, float a_fDelay, bool a_bIsAnimation,
                                    float a_fDuration, qe::LoadSceneMode a_eLoadSceneMode) {
  if (a_fDelay > 0) co_await qe::Wait(a_fDelay);
  auto op = qe::Engine::get().scenes().loadSceneAsync(a_oName, a_eLoadSceneMode);
  // Held back before the first wait, so the new scene cannot appear before the fade has covered
  // the old one.
  op->allowSceneActivation = false;
  bool activationAsked = false;
  co_await qe::Wait(kPollSeconds);
  // Progress of 0.5, then 0.9, then done gives three reports with false: the second poll asks for
  // activation and the third ends the loop. One report with true follows a poll later.
  while (true) {
    if (a_oCallback) a_oCallback(op, false);
    // The flag makes this happen once; progress stays at or above 0.9 on later polls, and each of
    // them would otherwise ask for the fade again.
    if (!activationAsked && op->progress() >= kHeldBackProgress) {
      activationAsked = true;
      CSceneManager* root = CSceneManager::RootSceneManager();
      if (a_bIsAnimation && root)
        root->StartScreenFadeInAnimation([op](qe::GameObject*) { op->allowSceneActivation = true; }, a_fDuration);
      else
        op->allowSceneActivation = true;
    }
    if (op->isDone()) break;
    co_await qe::Wait(kPollSeconds);
  }
  co_await qe::Wait(kPollSeconds);
  if (a_oCallback) a_oCallback(op, true);
}

void CSceneLoader::UnloadSceneAsync(const std::string& a_oName, AsyncCallback a_oCallback, float a_fDelay,
                                    bool a_bIsStartActivityIndicator) {
  if (a_bIsStartActivityIndicator)
    if (auto& start = StartActivityIndicatorHook()) start();
  startTask(RunAsyncUnload(a_oName, std::move(a_oCallback), a_fDelay));
}

qe::Task CSceneLoader::RunAsyncUnload(std::string a_oName, AsyncCallback a_oCallback, float a_fDelay) {
  if (a_fDelay > 0) co_await qe::Wait(a_fDelay);
  auto op = qe::Engine::get().scenes().unloadSceneAsync(a_oName);
  co_await qe::Wait(kPollSeconds);
  // The callback gets at least one false report, even if the unload is already done at the first
  // poll, and then a single true.
  while (true) {
    if (a_oCallback) a_oCallback(op, false);
    if (op->isDone()) break;
    co_await qe::Wait(kPollSeconds);
  }
  co_await qe::Wait(kPollSeconds);
  if (a_oCallback) a_oCallback(op, true);
}
