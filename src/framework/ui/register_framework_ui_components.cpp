/*
 * Fills the component registry in two passes: types that may have another owner go in only while
 * their name is free, then the framework's own types are added without a check.
 */
#include "framework/ui/register_framework_ui_components.h"

#include "framework/core/c_event_dispatchers.h"
#include "framework/ui/c_alert_popup.h"
#include "framework/ui/c_page_scroll_view.h"
#include "framework/ui/c_popup.h"
#include "framework/ui/c_scroll_view.h"
#include "framework/ui/c_toast_popup.h"
#include "framework/ui/touch/c_touch_fader.h"
#include "framework/ui/touch/c_touch_scaler.h"
#include "framework/ui/touch/c_touch_snd_player.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"

namespace {

// Only the name is compared, so an entry already under a_pName stays whatever class it was added
// with. An owner that should win must therefore have registered before this runs.
template <class T>
void AddUnlessPresent(const char* a_pName) {
  if (!qe::ComponentRegistry::has(a_pName)) qe::ComponentRegistry::add<T>(a_pName);
}

}  // namespace

void RegisterFrameworkUIComponents() {
  // Types owned elsewhere that our templates need; their owners' registration wins.
  AddUnlessPresent<qe::Button>("Button");
  AddUnlessPresent<CTouchDispatcher>("CTouchDispatcher");
  AddUnlessPresent<CDragDispatcher>("CDragDispatcher");

  // The strings are the names that scene and template files refer to, so changing one here means
  // changing those files too.
  qe::ComponentRegistry::add<CPopup>("CPopup");
  qe::ComponentRegistry::add<CAlertPopup>("CAlertPopup");
  qe::ComponentRegistry::add<CToastPopup>("CToastPopup");
  qe::ComponentRegistry::add<CScrollView>("CScrollView");
  qe::ComponentRegistry::add<CPageScrollView>("CPageScrollView");
  qe::ComponentRegistry::add<CTouchFader>("CTouchFader");
  qe::ComponentRegistry::add<CTouchScaler>("CTouchScaler");
  qe::ComponentRegistry::add<CTouchSndPlayer>("CTouchSndPlayer");
}
