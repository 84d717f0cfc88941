#pragma once
// The exit question and the result popup holder: in the play scene it shows "ResultPopup"; when
// the back key on the title asks for the exit question it shows the notice "ExitGameFunc".
#include "framework/core/c_component.h"

class PopupHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "PopupHandler"; }
  void Awake() override;
  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;
};
