/*
 * Brings the framework up step by step and then loads the splash scene. Start launches Run, which
 * creates the managers, tables and storages once, with a short wait between groups so that frames
 * can pass. Setup follows on each visit: it loads the user info and applies it to the sound
 * manager. CreateBlindUI builds the edge covers that later scenes size and colour through
 * CSceneManager::SetupCanvas.
 */
#include "framework/scene/c_init_scene_manager.h"

#include "framework/core/c_schedule_manager.h"
#include "framework/log/log_manager.h"
#include "framework/resources/c_res_manager.h"
#include "framework/scene/c_scene_loader.h"
#include "framework/scene/startup_timing.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/storage/app_info_storage.h"
#include "framework/storage/user_info_storage.h"
#include "framework/tables/config_tables.h"
#include "framework/tables/framework_services.h"
#include "framework/tables/k_define.h"
#include "framework/tables/string_table.h"
#include "framework/tables/value_table.h"
#include "framework/tables/writable_paths.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "framework/ui/c_navigation_manager.h"
#include "framework/ui/c_toast_popup_manager.h"
#include "platform/core/engine_log.h"
#include "platform/device/device.h"
#include "platform/scene/scene_file.h"
#include "platform/ui/graphic.h"

namespace {

constexpr int kTargetFrameRate = 60;     // G_MOBILE_TARGET_FRAME_RATE
constexpr int kBlindUISortingOrder = 3;  // U_SORTING_ORDER_SCREEN_BLIND_UI

std::string WritableDir() { return writable_paths::WritableDir(qe::Engine::get().device().persistentDataPath()); }

}  // namespace

void CInitSceneManager::Start() {
  CSceneManager::Start();
  startTask(Run());
}

qe::Task CInitSceneManager::Run() {
  // Guards the one-time creation. If this scene is loaded again in the same run, only Setup and
  // the move to the splash are repeated.
  if (!IsInit()) {
    co_await qe::Wait(kStartupStepSeconds);
    CActivityIndicatorManager::Instance()->StartActivityIndicator(true, false, false);
    // Measures the canvas that Awake stored in the shared state. Scenes loaded afterwards place
    // their containers from this result.
    SetupOffsets();
    co_await qe::Wait(kStartupStepSeconds);

    InstallFrameworkServices();
    CLogManager::Create();
    CSndManager::Create();
    CScheduleManager::Create();
    CResManager::Create();
    CNavigationManager::Create();
    CToastPopupManager::Create();
    CActivityIndicatorManager::Create();
    CreatePlatformManagers();
    co_await qe::Wait(kStartupStepSeconds);

    CreateNativeBridge();
    co_await qe::Wait(kStartupStepSeconds);

    CStringTable::Create();
    CValueTable::Create();
    CBuildInfoTable::Load();
    CBuildOptionTable::Load();
    CDefineSymbolTable::Load();
    CProjectInfoTable::Load();
    CDeviceInfoTable::Load();
    CPluginInfoTable::Load();
    co_await qe::Wait(kStartupStepSeconds);

    // The user storage has to exist before Setup, which loads the saved file into it.
    CAppInfoStorage::Create();
    CUserInfoStorage::Create();
    co_await qe::Wait(kStartupStepSeconds);
  }
  Setup();
  co_await qe::Wait(kStartupStepSeconds);
  // Set only after Setup has finished, so the flag also covers the loaded user info and the
  // blinds.
  SetIsInit(true);
  CSceneLoader::Instance()->LoadScene(std::string(KDefine::B_SCENE_NAME_SPLASH), false, false, false,
                                      kStartupStepSeconds, qe::LoadSceneMode::Single);
}

void CInitSceneManager::Setup() {
  // The desktop window (90 % of the display height, 9:16) is opened by the app before any scene.
  qe::Engine::get().time().setTargetFrameRate(kTargetFrameRate);
  CreateBlindUI();
  CUserInfoStorage* user = CUserInfoStorage::Instance();
  // Loading comes before the sound settings below, which copy the mute and vibration flags out of
  // the loaded info. Both volumes start at 1 and do not come from the file.
  user->LoadUserInfo(writable_paths::UserInfoFile(WritableDir()));
  CSndManager* snd = CSndManager::Instance();
  snd->SetBGSndVolume(1);
  snd->SetFXSndsVolume(1, true);
  const CUserInfo& info = user->UserInfo();
  snd->SetIsMuteBGSnd(info.IsMuteBGSnd());
  snd->SetIsMuteFXSnds(info.IsMuteFXSnds());
  snd->SetIsDisableVibrate(info.IsDisableVibrate());
}

void CInitSceneManager::CreateBlindUI() {
  // The handle is stored only after a successful instantiate, so a failed attempt is tried again
  // on the next call.
  if (Made().blindUI) return;  // once per run
  std::string err;
  qe::GameObject* ui = qe::instantiate(std::string(KDefine::IS_PATH_SCREEN_BLIND_UI), nullptr, &err);
  if (!ui) {
    engine_log::Write(ELogType::ERROR, "blind UI: " + err, "");
    return;
  }
  ui->setName(std::string(KDefine::IS_NAME_BLIND_UI));
  // The splash is loaded in Single mode, which would otherwise destroy the blinds together with
  // this scene.
  qe::Engine::get().dontDestroyOnLoad(ui);
  Made().blindUI = ui;
  if (auto* canvas = ui->getComponent<qe::Canvas>()) {
    canvas->renderMode = qe::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kBlindUISortingOrder;
  }
  qe::GameObject* root = ui->findDescendant("ScreenBlindUIs");
  // SetupRootScene of later scenes reads this root to find the canvas to lay out.
  SetScreenBlindUIRoot(root);
  if (!root) return;
  // SetupCanvas looks the images up by these exact names; a renamed one would keep its template
  // layout and stay transparent.
  for (const char* name : {"LeftBlindImg", "RightBlindImg", "TopBlindImg", "BottomBlindImg"}) {
    qe::GameObject* img = qe::instantiate(std::string(KDefine::IS_PATH_SCREEN_BLIND_IMG), root, &err);
    // One image that cannot be made is skipped and the other sides are still built.
    if (!img) continue;
    img->setName(name);
    if (auto* image = img->getComponent<qe::Image>()) {
      // Invisible until SetupCanvas has placed the image and given it the blind colour.
      image->color = KDefine::U_DEF_COLOR_TRANSPARENT;
      image->raycastTarget = false;  // the blinds only cover, they never catch touches
    }
  }
}
