#pragma once
// Scene changes of the game: synchronous and asynchronous loads, with an optional fade to black
// and an optional loading scene in between. Changes happen at the end of the frame.
#include <functional>
#include <memory>
#include <string>

#include "framework/core/c_singleton.h"
#include "framework/core/static_state.h"
#include "platform/scene/scene.h"

class CSceneLoader : public CSingleton<CSceneLoader> {
 public:
  using AsyncCallback = std::function<void(const std::shared_ptr<qe::AsyncOperation>&, bool)>;

  void LoadScene(const std::string& a_oName, bool a_bIsStartActivityIndicator, bool a_bIsAnimation,
                 bool a_bIsUseLoadingScene, float a_fDuration, qe::LoadSceneMode a_eLoadSceneMode);
  void LoadSceneAsync(const std::string& a_oName, AsyncCallback a_oCallback, float a_fDelay,
                      bool a_bIsStartActivityIndicator, bool a_bIsAnimation, bool a_bIsUseLoadingScene,
                      float a_fDuration, qe::LoadSceneMode a_eLoadSceneMode);
  void UnloadSceneAsync(const std::string& a_oName, AsyncCallback a_oCallback, float a_fDelay,
                        bool a_bIsStartActivityIndicator);
  // An additive load with no indicator, no fade and no loading scene (the start-up chain's).
  void LoadAdditiveScene(const std::string& a_oName) {
    LoadScene(a_oName, false, false, false, 0, qe::LoadSceneMode::Additive);
  }
  static void SetupLoadingScene(const std::string& a_oName, bool a_bIsStartActivityIndicator,
                                qe::LoadSceneMode a_eLoadSceneMode, AsyncCallback a_oCallback);

  // How the busy indicator is started (spinner and blocker); wired by the start-up chain.
  static CHook<void()>& StartActivityIndicatorHook();

 private:
  void ChangeScene(const std::string& a_oName, bool a_bIsStartActivityIndicator, bool a_bIsUseLoadingScene,
                   qe::LoadSceneMode a_eLoadSceneMode);
  qe::Task RunAsyncLoad(std::string a_oName, AsyncCallback a_oCallback, float a_fDelay, bool a_bIsAnimation,
                        float a_fDuration, qe::LoadSceneMode a_eLoadSceneMode);
  qe::Task RunAsyncUnload(std::string a_oName, AsyncCallback a_oCallback, float a_fDelay);
};
