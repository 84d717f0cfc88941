#include "menus/startup/c_sub_agree_scene_manager.h"

#include "board/g_data.h"
#include "framework/storage/app_info_storage.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "menus/startup/agree_popup_cs.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "player/save_file.h"
#include "player/user_log.h"

void CSubAgreeSceneManager::Awake() {
  CAgreeSceneManager::Awake();
  // The consent texts and buttons speak the country's language, whatever the player chose
  // before: the title brings the player's own choice back.
  if (IsInit()) GData::ChangeLanguage(CAppInfoStorage::Instance()->CountryCode());
}

void CSubAgreeSceneManager::ShowAgreePopup(const std::string& a_oServiceString, const std::string& a_oPersonalString) {
  qe::GameObject* popupObj = gameObject()->scene()->find("AgreePopup");
  if (!popupObj) return;
  popupObj->setActive(true);
  auto* popup = popupObj->getComponent<AgreePopupCs>();
  if (!popup) return;
  qe::Handle<CSubAgreeSceneManager> self(this);
  popup->Init([self] {
    if (CSubAgreeSceneManager* me = self.get()) me->OnCloseAgreePopup();
  });
  popup->SetContentTexts(a_oServiceString, a_oPersonalString);
}

void CSubAgreeSceneManager::OnCloseAgreePopup() {
  // Passing this step is the tracking consent the user log keeps.
  UserLog log;
  log.isAttAgree = 1;
  user_log::SaveUserLog(log, save_file::SavePath(qe::Engine::get().device().persistentDataPath()));
  CActivityIndicatorManager::Instance()->StartActivityIndicatorForWait(true, true);
  LoadNextScene();
}
