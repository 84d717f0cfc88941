/*
 * Start takes one snapshot of the selectables below the object; enabling and disabling then touch
 * only that list, skipping handles that test false.
 */
#include "framework/core/c_ui_component.h"

void CUIComponent::Start() {
  CComponent::Start();
  std::vector<qe::Selectable*> found;
  gameObject()->getComponentsInChildren(found, true);
  m_oSelectableList.assign(found.begin(), found.end());
}

void CUIComponent::OnEnable() {
  for (auto& s : m_oSelectableList)
    if (s) s->setInteractable(true);
}

void CUIComponent::OnDisable() {
  for (auto& s : m_oSelectableList)
    if (s) s->setInteractable(false);
}
