#include "framework/ui/popup_factory.h"

#include "framework/log/log_func.h"
#include "platform/engine.h"
#include "platform/scene/scene_file.h"

namespace popup_factory {

qe::GameObject* CreatePopupObj(const std::string& a_oName, std::string_view a_oTemplatePath, qe::GameObject* a_oParent,
                               qe::Vec2 a_stPos) {
  qe::Engine& engine = qe::Engine::get();
  // Built under a hidden holder, so nothing in the copy wakes before it is named and placed.
  // The holder lives in the parent's scene: an object moves to another parent only within its scene.
  qe::GameObject* holder = a_oParent && a_oParent->scene()
                               ? engine.createObjectIn(*a_oParent->scene(), "PopupFactoryHolder")
                               : engine.createObject("PopupFactoryHolder");
  holder->setActive(false);
  std::string error;
  qe::GameObject* obj = qe::instantiate(a_oTemplatePath, holder, &error);
  if (!obj) {
    ShowLogError("popup_factory: {0}", error);
    engine.destroy(holder);
    return nullptr;
  }
  obj->setName(a_oName);
  obj->setAnchoredPosition(a_stPos);
  obj->setParent(a_oParent, false);  // no parent: the top level of the holder's scene
  engine.destroy(holder);
  return obj;
}

void DiscardPopupObj(qe::GameObject* a_oObj, std::string_view a_oTemplatePath) {
  ShowLogError("popup_factory: {0} holds no popup of the asked kind", a_oTemplatePath);
  qe::Engine::get().destroy(a_oObj);
}

CAlertPopup* CreateAlertPopup(const std::string& a_oName, qe::GameObject* a_oParent, qe::Vec2 a_stPos,
                              const std::map<std::string, std::string>& a_oDataList,
                              CAlertPopup::AlertCallback a_oCallback, std::string_view a_oTemplatePath) {
  CAlertPopup* popup = CreatePopup<CAlertPopup>(a_oName, a_oTemplatePath, a_oParent, a_stPos);
  if (popup) popup->Init(a_oDataList, std::move(a_oCallback));
  return popup;
}

CToastPopup* CreateToastPopup(const std::string& a_oName, qe::GameObject* a_oParent, qe::Vec2 a_stPos,
                              const std::string& a_oMsg, float a_fDuration, std::string_view a_oTemplatePath) {
  CToastPopup* popup = CreatePopup<CToastPopup>(a_oName, a_oTemplatePath, a_oParent, a_stPos);
  if (popup) popup->Init(a_oMsg, a_fDuration);
  return popup;
}

}  // namespace popup_factory
