#pragma once
// Popups made from their templates: a copy of the template with a name, under a parent, with
// its rectangle at an anchored position. The popup wakes only once it has its name and place,
// so its blocker is named after it and covers the screen from where it really sits.
//
//   auto* alert = popup_factory::CreateAlertPopup("AlertPopup", CSceneManager::PopupUIRoot(),
//                                                 {360, 640}, data, onAnswer);
//   alert->ShowPopup();
//
// Each returns null (and logs why) when the template does not load or lacks the popup.
#include <map>
#include <string>
#include <string_view>

#include "framework/tables/k_define.h"
#include "framework/ui/c_alert_popup.h"
#include "framework/ui/c_toast_popup.h"

namespace popup_factory {

inline constexpr std::string_view ALERT_POPUP_NAME = "AlertPopup";
inline constexpr std::string_view TOAST_POPUP_NAME = "ToastPopup";

// A woken copy of the template, or null.
qe::GameObject* CreatePopupObj(const std::string& a_oName, std::string_view a_oTemplatePath, qe::GameObject* a_oParent,
                               qe::Vec2 a_stPos);

// The popup of type T on a new copy of the template, or null.
template <class T>
T* CreatePopup(const std::string& a_oName, std::string_view a_oTemplatePath, qe::GameObject* a_oParent,
               qe::Vec2 a_stPos);

CAlertPopup* CreateAlertPopup(const std::string& a_oName, qe::GameObject* a_oParent, qe::Vec2 a_stPos,
                              const std::map<std::string, std::string>& a_oDataList,
                              CAlertPopup::AlertCallback a_oCallback,
                              std::string_view a_oTemplatePath = KDefine::U_OBJ_PATH_ALERT_POPUP);

CToastPopup* CreateToastPopup(const std::string& a_oName, qe::GameObject* a_oParent, qe::Vec2 a_stPos,
                              const std::string& a_oMsg, float a_fDuration,
                              std::string_view a_oTemplatePath = KDefine::U_OBJ_PATH_TOAST_POPUP);

// --- implementation
// Logs and throws away a copy that carries no T.
void DiscardPopupObj(qe::GameObject* a_oObj, std::string_view a_oTemplatePath);

template <class T>
T* CreatePopup(const std::string& a_oName, std::string_view a_oTemplatePath, qe::GameObject* a_oParent,
               qe::Vec2 a_stPos) {
  qe::GameObject* obj = CreatePopupObj(a_oName, a_oTemplatePath, a_oParent, a_stPos);
  if (!obj) return nullptr;
  if (T* popup = obj->getComponent<T>()) return popup;
  DiscardPopupObj(obj, a_oTemplatePath);
  return nullptr;
}

}  // namespace popup_factory
