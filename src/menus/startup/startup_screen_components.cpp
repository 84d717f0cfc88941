/*
 * Registers the components that start-up scenes and templates refer to by name, one key per class.
 */
#include "menus/startup/startup_screen_components.h"

#include "menus/startup/agree_popup_cs.h"
#include "menus/startup/att_panel.h"
#include "menus/startup/c_agree_popup.h"
#include "menus/startup/my_loading_scene_manager.h"
#include "menus/startup/ui_safe_area.h"
#include "platform/scene/component_registry.h"

void RegisterStartupScreenComponents() {
  qe::ComponentRegistry::add<AgreePopupCs>("AgreePopupCs");
  qe::ComponentRegistry::add<AttPanel>("AttPanel");
  qe::ComponentRegistry::add<CAgreePopup>("CAgreePopup");
  qe::ComponentRegistry::add<UiSafeArea>("UiSafeArea");
  // A scene controller, unlike the entries above, yet it goes through the same registry.
  qe::ComponentRegistry::add<MyLoadingSceneManager>("MyLoadingSceneManager");
}
