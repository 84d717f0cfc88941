#pragma once
// "01.StartScene": the root scene while the set-up, consent and intro scenes run beside it.
#include "framework/scene/c_scene_manager.h"
#include "framework/scene/e_agree_scene_manager_event_type.h"

class CStartSceneManager : public CSceneManager {
 public:
  std::string SceneName() const override { return "01.StartScene"; }
  virtual void OnReceiveAgreeSceneManagerEvent(EAgreeSceneManagerEventType a_eEventType) = 0;
  virtual void Setup() {}

 protected:
  void Start() override;
  void onMessageArg(std::string_view a_oMethod, int a_nArg) override;

 private:
  qe::Task Run();
};
