#pragma once
// Keeps an object flush with the real top of the screen on a phone with a notch. The top UI
// container is moved down by the safe-area inset (CSceneManager::TopUIOffset, negative for a
// notch); an object under it that must reach the screen's edge anyway (a bar's background)
// carries this component, which lifts it back by the same amount when it is created.
#include "framework/core/c_component.h"

class UiSafeArea : public CComponent {
 public:
  std::string_view typeName() const override { return "UiSafeArea"; }

  // The object's vertical position becomes minus the top offset; nothing without an inset.
  void Refresh();

 protected:
  void Awake() override;
};
