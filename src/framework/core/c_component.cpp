#include "framework/core/c_component.h"

#include "framework/core/static_state.h"
#include "platform/engine.h"

namespace {

// Game-wide like every hook, so a reset of the game's state empties it too.
struct STNavigationHookState {
  CHook<void(CComponent*)> m_oRemove;
  bool operator==(const STNavigationHookState&) const = default;
};

}  // namespace

std::function<void(CComponent*)>& CComponent::NavigationRemoveHandler() {
  return CStaticState<STNavigationHookState>::Get().m_oRemove;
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
