#include "menus/title/my_title_scene_manager.h"

#include "board/g_action.h"
#include "board/g_data.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/ui/c_activity_indicator_manager.h"

bool MyTitleSceneManager::LoadUserData() { return GData::LoadGameData(); }

bool MyTitleSceneManager::SaveUserData() { return GData::SaveGameData(); }

void MyTitleSceneManager::Awake() {
  GData::isInitScene() = false;
  CSceneManager::Awake();
  GData::isInitScene() = IsInit();
  if (!GData::isInitScene()) return;
  objs().clear();
  GData::LoadChapterIndex();
  if (GData::isLoadFirst()) {
    // A save that exists but cannot be read keeps the record in memory and is set aside by the
    // load; the fresh record is written only when there was nothing to read.
    const bool hadSave = GData::IsSaveExist();
    if (!LoadUserData() && !hadSave) SaveUserData();
    GData::isLoadFirst() = false;
  } else {
    SaveUserData();
  }
  GAction::IS_LOAD_OK() = true;
  GData::LoadSkinUis();
}

void MyTitleSceneManager::Start() {
  CSceneManager::Start();
  if (!GData::isInitScene()) return;
  CActivityIndicatorManager::Instance()->StopActivityIndicator();
  GData::ApplySoundSettings();
  CSndManager::Instance()->PlayBGSnd(kTitleBgmPath, true);
}

void MyTitleSceneManager::OnApplicationQuit() {
  if (GData::isInitScene() && GAction::IS_LOAD_OK()) SaveUserData();
  CSceneManager::OnApplicationQuit();
}
