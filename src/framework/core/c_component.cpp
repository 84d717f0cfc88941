#include "framework/core/c_component.h"

#include "platform/engine.h"

std::function<void(CComponent*)>& CComponent::NavigationRemoveHandler() {
  static std::function<void(CComponent*)> handler;
  return handler;
}

void CComponent::Awake() {
  // No physics engine is used by the game, so the cached bodies are always null and left out.
  if (gameObject()->isRect()) m_oRectTransform = gameObject();
}

void CComponent::OnDestroy() {
  m_bIsDestroy = true;
  if (qe::Engine::exists() && qe::Engine::get().isQuitting()) return;
  // Copies: a callback may clear itself (the frame loop and the navigation stack do).
  if (auto cb = DestroyCallback) cb(this);
  if (auto cb = ScheduleCallback) cb(this);
  if (auto cb = NavigationCallback) cb(this);
}

void CComponent::OnReceiveNavigationEvent(ENavigationEventType a_eEventType) {
  if (a_eEventType != ENavigationEventType::BACK_KEY_DOWN || m_bIsIgnoreNavigationEvent) return;
  if (auto& remove = NavigationRemoveHandler()) remove(this);
}
