/*
 * Shows the splash one start-up step after Start, provided the shared init flag is set.
 */
#include "framework/scene/c_splash_scene_manager.h"

#include "framework/scene/startup_timing.h"

void CSplashSceneManager::Start() {
  CSceneManager::Start();
  if (IsInit()) startTask(Run());
}

qe::Task CSplashSceneManager::Run() {
  co_await qe::Wait(kStartupStepSeconds);
  ShowSplash();
}
