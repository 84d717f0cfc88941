#include "framework/wiring/framework_wiring.h"

#include "framework/core/c_component.h"
#include "framework/ui/c_navigation_manager.h"

void InstallFrameworkHooks() {
  // Plain components leave the navigation stack on the back key through this.
  CComponent::NavigationRemoveHandler() = [](CComponent* a_oComponent) {
    if (auto* nav = CNavigationManager::InstanceOrNull()) nav->RemoveComponent(a_oComponent);
  };
}
