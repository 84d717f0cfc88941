#pragma once
// A button that goes back to the title.
#include "framework/core/c_component.h"

class GoTitleBtnHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "GoTitleBtnHandler"; }
  // The framework's usual scene step.
  static constexpr float kTransitionSeconds = 0.15f;
  void OnClickGoTitle();
  void Awake() override;
};
