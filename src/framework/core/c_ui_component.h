#pragma once
// A component of the UI: it switches the controls below it on and off with itself.
#include <vector>

#include "framework/core/c_component.h"
#include "platform/ui/selectable.h"

class CUIComponent : public CComponent {
 public:
  void Start() override;
  virtual void OnEnable();
  virtual void OnDisable();

 protected:
  void onEnable() override { OnEnable(); }
  void onDisable() override { OnDisable(); }

  std::vector<qe::Handle<qe::Selectable>> m_oSelectableList;
};
