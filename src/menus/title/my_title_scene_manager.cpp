#include "menus/title/my_title_scene_manager.h"

#include "board/cache_objs_cs.h"
#include "board/g_action.h"
#include "board/g_data.h"
#include "framework/core/func.h"
#include "framework/core/hook_check.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/storage/app_info_storage.h"
#include "framework/storage/date_time.h"
#include "framework/tables/k_define.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "menus/panel_handler.h"
#include "platform/engine.h"
#include "player/app_open_history.h"
#include "services/analytics/m_func.h"

bool MyTitleSceneManager::LoadUserData() { return GData::LoadGameData(); }

bool MyTitleSceneManager::SaveUserData() { return GData::SaveGameData(); }

void MyTitleSceneManager::Awake() {
  GData::isInitScene() = false;
  CSceneManager::Awake();
  GData::isInitScene() = IsInit();
  // The game's own menus end any test play of the editor: the next stage played is a packaged one.
  GData::isTestPlay() = false;
  if (!GData::isInitScene()) return;
  objs().clear();
  GData::LoadChapterIndex();
  // A scene before the first title (the first start goes straight into play) may have read the
  // record already and changed it since: then the memory is the newest record of the run and
  // is written, never replaced by the file or by a fresh record.
  if (GData::isLoadFirst())
    ReadOrCreateRecord();
  else
    SaveUserData();
  GAction::IS_LOAD_OK() = true;
  GData::LoadSkinUis();
}

void MyTitleSceneManager::ReadOrCreateRecord() {
  // A save that exists but cannot be read keeps the record in memory and is set aside by the
  // load; the fresh record is written only when there was nothing to read.
  const bool hadSave = GData::IsSaveExist();
  if (!LoadUserData() && !hadSave) SaveUserData();
  GData::isLoadFirst() = false;
}

void MyTitleSceneManager::Start() {
  CSceneManager::Start();
  if (!GData::isInitScene()) return;
  CActivityIndicatorManager::Instance()->StopActivityIndicator();
  SetupLanguage();
  GData::ApplySoundSettings();
  CSndManager::Instance()->PlayBGSnd(kTitleBgmPath, true);
  CountAppOpen();
  // Once every panel of the scene has started (the key manager's start empties the panel stack).
  if (GData::isStageUnreadable()) Func::LateCallFunc(this, [](CComponent*) { ShowStageUnreadable(); });
}

void MyTitleSceneManager::ShowStageUnreadable() {
  GData::isStageUnreadable() = false;
  PanelHandler::ShowEmptyPanel("TAB_NOTICE", kStageUnreadableKey);
}

void MyTitleSceneManager::SetupLanguage() { ApplyLanguage(ShownLanguageCode()); }

std::string MyTitleSceneManager::ShownLanguageCode() {
  const UserData& user = GData::userData();
  return user.currentLanguage ? *user.currentLanguage : CAppInfoStorage::Instance()->CountryCode();
}

void MyTitleSceneManager::ApplyLanguage(std::string_view a_oCode) {
  GData::ChangeLanguage(a_oCode);
  qe::Engine::get().broadcastToAll(KDefine::U_FUNC_NAME_RESET_LOCALIZE);
}

void MyTitleSceneManager::CountAppOpen() {
  if (!GData::isAppOpen()) return;
  app_open_history::OnAppOpen(GData::userData(), date_time::LocalNow(),
                              [](const std::string& a_oEvent, const std::string& a_oOption1) {
                                MFunc::SendLog(a_oEvent, {{"option1", a_oOption1}});
                              });
  GData::isAppOpen() = false;
}

void MyTitleSceneManager::OnApplicationQuit() {
  if (GData::isInitScene() && GAction::IS_LOAD_OK()) SaveUserData();
  CSceneManager::OnApplicationQuit();
}

void MyTitleSceneManager::readFields(const qe::FieldReader& a_oFields) {
  CSceneManager::readFields(a_oFields);
  RequireHooks(a_oFields, {{"CacheObjsCs::TableHook", bool(CacheObjsCs::TableHook())}});
}
