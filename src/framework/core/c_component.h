#pragma once
// Base of every behaviour of the game. A component does nothing each frame by itself: it is
// called through OnUpdate only while registered with the frame loop (CScheduleManager).
#include <functional>

#include "framework/core/e_navigation_event_type.h"
#include "platform/core/component.h"

class CComponent : public qe::Component {
 public:
  using Callback = std::function<void(CComponent*)>;

  // --- the hooks of the framework, in their order of use
  virtual void Awake();    // when created: fills the cached references
  virtual void Start() {}  // when first started
  virtual void OnUpdate(float /*a_fDeltaTime*/) {}
  virtual void OnDestroy();  // sets IsDestroy, then the callbacks
  virtual void OnReceiveNavigationEvent(ENavigationEventType a_eEventType);

  bool IsDestroy() const { return m_bIsDestroy; }
  bool IsIgnoreAnimation() const { return m_bIsIgnoreAnimation; }
  void SetIsIgnoreAnimation(bool a_bIsIgnore) { m_bIsIgnoreAnimation = a_bIsIgnore; }
  bool IsIgnoreNavigationEvent() const { return m_bIsIgnoreNavigationEvent; }
  void SetIsIgnoreNavigationEvent(bool a_bIsIgnore) { m_bIsIgnoreNavigationEvent = a_bIsIgnore; }

  // The object's UI rectangle lives on the object itself: null when it is not a UI object.
  qe::GameObject* CachedRectTransform() const { return m_oRectTransform.get(); }

  Callback DestroyCallback;
  Callback ScheduleCallback;
  Callback NavigationCallback;

  // How the back key reaches the navigation stack; set by InstallFrameworkHooks()
  // (framework/wiring) so this part does not depend on the navigation manager.
  static std::function<void(CComponent*)>& NavigationRemoveHandler();

 protected:
  // The engine's hooks, routed to the framework's names.
  void awake() override { Awake(); }
  void start() override { Start(); }
  void onDestroy() override { OnDestroy(); }

 private:
  bool m_bIsDestroy = false;
  bool m_bIsIgnoreAnimation = false;
  bool m_bIsIgnoreNavigationEvent = false;
  qe::Handle<qe::GameObject> m_oRectTransform;
};
