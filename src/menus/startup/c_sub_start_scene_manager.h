#pragma once
// The game's start scene: a gauge that fills in about 2.2 s while the chain runs beside it.
#include "framework/scene/c_start_scene_manager.h"

namespace qe {
class Image;
}

class CSubStartSceneManager : public CStartSceneManager {
 public:
  std::string_view typeName() const override { return "CSubStartSceneManager"; }
  qe::Color ClearColor() const override { return {0.16f, 0.3f, 0.58f, 1}; }
  void OnReceiveAgreeSceneManagerEvent(EAgreeSceneManagerEventType /*a_eEventType*/) override {}
  float fillAmount() const { return m_fFillAmount; }

 protected:
  void Awake() override;
  void OnUpdate(float a_fDeltaTime) override;

 private:
  qe::Handle<qe::Image> m_oGuage;
  float m_fFillAmount = 0;
  float m_fLoadSpeed = 0.45f;  // of the gauge per second: full in about 2.2 s
};
