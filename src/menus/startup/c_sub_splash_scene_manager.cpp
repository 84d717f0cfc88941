/*
 * Chains two timed tasks: the first holds the logo and then calls LoadNextScene, which starts the
 * second to wait and load the start scene.
 */
#include "menus/startup/c_sub_splash_scene_manager.h"

#include "framework/scene/c_scene_loader.h"
#include "framework/scene/startup_timing.h"
#include "framework/tables/k_define.h"

namespace {
constexpr float kSplashSeconds = 1;  // how long the logo stays before the start scene
}

void CSubSplashSceneManager::ShowSplash() { startTask(ShowThenLoad()); }

qe::Task CSubSplashSceneManager::ShowThenLoad() {
  co_await qe::Wait(kSplashSeconds);
  LoadNextScene();
}

void CSubSplashSceneManager::LoadNextScene() { startTask(LoadAfterStep()); }

// This wait adds to the logo's: 1 second plus kStartupStepSeconds pass before loading begins.
qe::Task CSubSplashSceneManager::LoadAfterStep() {
  co_await qe::Wait(kStartupStepSeconds);
  CSceneLoader::Instance()->LoadScene(std::string(KDefine::B_SCENE_NAME_START), false, false, false,
                                      kStartupStepSeconds, qe::LoadSceneMode::Single);
}
