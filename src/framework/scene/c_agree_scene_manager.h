#pragma once
// "01.AgreeScene" (additive): asks for consent where the player's country requires it (the EU
// and Korea), then goes on to the intro, or back to the scene the game was started in.
#include <string>

#include "framework/scene/c_scene_manager.h"
#include "framework/scene/e_agree_scene_manager_event_type.h"

class CAgreeSceneManager : public CSceneManager {
 public:
  std::string SceneName() const override { return "01.AgreeScene"; }
  virtual void ShowAgreePopup(const std::string& a_oServiceString, const std::string& a_oPersonalString) = 0;
  virtual void OnCloseAgreePopup() = 0;
  void LoadNextScene();

  // True when the upper-cased code is an EU member's or Korea's.
  static bool IsNeedAgreement(const std::string& a_oCountryCode);

 protected:
  void Start() override;

 private:
  qe::Task Run();
  qe::Task ReleaseTexts(std::string a_oServicePath, std::string a_oPersonalPath);
  qe::Task LoadNextSceneAfterStep();
};
