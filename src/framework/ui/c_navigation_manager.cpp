/*
 * Keeps the navigation stack as pairs of instance id and handle, the last one being the top.
 * Adding pushes a component, hooks its callback back to this manager and sends it TOP. Removing
 * cuts the stack from that component upwards, sends REMOVE to the cut ones from the lowest up,
 * then TOP to whatever is left on top.
 */
#include "framework/ui/c_navigation_manager.h"

#include <algorithm>

bool CNavigationManager::Contains(const CComponent* a_oComponent) const {
  return a_oComponent && std::any_of(m_oComponentInfoList.begin(), m_oComponentInfoList.end(),
                                     [&](const auto& e) { return e.first == a_oComponent->instanceId(); });
}

CComponent* CNavigationManager::Top() const {
  return m_oComponentInfoList.empty() ? nullptr : m_oComponentInfoList.back().second.get();
}

void CNavigationManager::AddComponent(CComponent* a_oComponent) {
  // A component already in the stack keeps its place and gets no second TOP.
  if (!a_oComponent || Contains(a_oComponent)) return;
  a_oComponent->NavigationCallback = [this](CComponent* c) { OnReceiveNavigationCallback(c); };
  m_oComponentInfoList.emplace_back(a_oComponent->instanceId(), a_oComponent);
  a_oComponent->OnReceiveNavigationEvent(ENavigationEventType::TOP);
}

void CNavigationManager::RemoveComponent(CComponent* a_oComponent) {
  if (!a_oComponent) return;
  auto it = std::find_if(m_oComponentInfoList.begin(), m_oComponentInfoList.end(),
                         [&](const auto& e) { return e.first == a_oComponent->instanceId(); });
  if (it == m_oComponentInfoList.end()) return;
  // Take the entries off first: REMOVE handlers may close popups, which remove themselves
  // again and must find nothing left to do.
  std::vector<qe::Handle<CComponent>> removed;
  // With A, B, C, D stacked, removing B collects B, C and D and leaves A.
  for (auto e = it; e != m_oComponentInfoList.end(); ++e) removed.push_back(e->second);
  m_oComponentInfoList.erase(it, m_oComponentInfoList.end());
  for (auto& h : removed) {
    CComponent* c = h.get();
    if (!c) continue;
    // Cleared before REMOVE is sent, so the handler cannot call back into this manager through it.
    c->NavigationCallback = nullptr;
    if (!c->IsDestroy()) c->OnReceiveNavigationEvent(ENavigationEventType::REMOVE);
  }
  // Looked up only now, as the handlers may have changed the stack.
  if (CComponent* top = Top()) top->OnReceiveNavigationEvent(ENavigationEventType::TOP);
}

void CNavigationManager::SendNavigationEvent(ENavigationEventType a_eEventType) {
  if (CComponent* top = Top()) top->OnReceiveNavigationEvent(a_eEventType);
}
