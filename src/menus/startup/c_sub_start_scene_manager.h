#pragma once
// The game's start scene: a gauge that fills in about 2.2 s while the chain runs beside it, and
// the word "Loading..." in the player's language once the set-up has loaded that language.
#include "framework/scene/c_start_scene_manager.h"
#include "menus/startup/startup_look.h"

namespace qe {
class GameObject;
class Image;
}  // namespace qe

class CSubStartSceneManager : public CStartSceneManager {
 public:
  std::string_view typeName() const override { return "CSubStartSceneManager"; }
  qe::Color ClearColor() const override { return kStartupBlue; }
  // The start scene stays the root until the title or a stage comes: the fade into it is our
  // blue, so the start-up never passes through black.
  qe::Color ScreenFadeColor() const override { return kStartupBlue; }
  void OnReceiveAgreeSceneManagerEvent(EAgreeSceneManagerEventType /*a_eEventType*/) override {}
  float fillAmount() const { return m_fFillAmount; }
  // The text key of the loading label ("LoadingText"); only the language tables have it.
  static constexpr const char* kLoadingTextKey = "TXT_LOADING";

 protected:
  void Awake() override;
  void OnUpdate(float a_fDeltaTime) override;

 private:
  qe::Handle<qe::Image> m_oGuage;
  qe::Handle<qe::GameObject> m_oLoadingText;  // hidden until its language is loaded
  float m_fFillAmount = 0;
  float m_fLoadSpeed = 0.45f;  // of the gauge per second: full in about 2.2 s
};
