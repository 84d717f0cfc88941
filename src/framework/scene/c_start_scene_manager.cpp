/*
 * Runs Setup one step after Start, then loads the set-up scene beside this one, and turns the
 * consent scene's message into a typed event.
 */
#include "framework/scene/c_start_scene_manager.h"

#include "framework/scene/c_scene_loader.h"
#include "framework/scene/startup_timing.h"
#include "framework/tables/k_define.h"

void CStartSceneManager::Start() {
  CSceneManager::Start();
  if (IsInit()) startTask(Run());
}

qe::Task CStartSceneManager::Run() {
  co_await qe::Wait(kStartupStepSeconds);
  Setup();
  CSceneLoader::Instance()->LoadAdditiveScene(std::string(KDefine::B_SCENE_NAME_SETUP));
}

// Messages with another method name are dropped here.
void CStartSceneManager::onMessageArg(std::string_view a_oMethod, int a_nArg) {
  if (a_oMethod == KDefine::AS_FUNC_NAME_AGREE_SCENE_MANAGER_EVENT)
    OnReceiveAgreeSceneManagerEvent(static_cast<EAgreeSceneManagerEventType>(a_nArg));
}
