/*
 * Runs the start-up steps as one coroutine, then lets the device's replies drive the rest. Run
 * loads the app info and, when switched on, the common tables and the platform managers; then it
 * builds the screen-wide UIs and ends with the device-id hook. The "GetDeviceID" reply leads to
 * the country-code hook, and the "GetCountryCode" reply sets the shared set-up flag and brings in
 * the consent scene. Start-up therefore goes no further until both replies have come through
 * OnReceiveDeviceMsg.
 */
#include "framework/scene/c_setup_scene_manager.h"

#include <algorithm>
#include <cctype>

#include "framework/scene/c_scene_loader.h"
#include "framework/scene/startup_timing.h"
#include "framework/storage/app_info_storage.h"
#include "framework/tables/k_define.h"
#include "framework/tables/string_table.h"
#include "framework/tables/value_table.h"
#include "framework/tables/writable_paths.h"
#include "platform/core/engine_log.h"
#include "platform/device/device.h"
#include "platform/scene/scene_file.h"

namespace {

// The load in Run and both saves in OnReceiveDeviceMsg take their path from here, so they work on
// the same file.
std::string AppInfoPath() {
  return writable_paths::AppInfoFile(writable_paths::WritableDir(qe::Engine::get().device().persistentDataPath()));
}

// A screen-wide UI made once per run from its template; it survives every scene change.
qe::GameObject* MakeScreenUI(std::string_view a_oPath, const char* a_oName, int a_nSortingOrder) {
  std::string err;
  qe::GameObject* ui = qe::instantiate(std::string(a_oPath), nullptr, &err);
  // A template that fails to load is logged and gives null. The handle in Made() then stays empty,
  // so a later Setup tries that UI again.
  if (!ui) {
    engine_log::Write(ELogType::ERROR, std::string(a_oName) + ": " + err, "");
    return nullptr;
  }
  ui->setName(a_oName);
  qe::Engine::get().dontDestroyOnLoad(ui);
  if (auto* canvas = ui->getComponent<qe::Canvas>()) {
    canvas->renderMode = qe::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = a_nSortingOrder;
  }
  return ui;
}

// The lambda takes unsigned char because std::toupper is undefined for negative values, which
// bytes above 127 become where char is signed.
std::string Upper(std::string a_oText) {
  std::transform(a_oText.begin(), a_oText.end(), a_oText.begin(), [](unsigned char c) { return std::toupper(c); });
  return a_oText;
}

}  // namespace

void CSetupSceneManager::Start() {
  CSceneManager::Start();
  // The flag is set only after the country code is handled, so a start after that skips the whole
  // sequence.
  if (!IsSetup()) startTask(Run());
}

qe::Task CSetupSceneManager::Run() {
  co_await qe::Wait(kStartupStepSeconds);
  SendSetBuildMode();
  co_await qe::Wait(kStartupStepSeconds);
  RequestStoreVersion();
  // Must come before RequestDeviceID: the reply handler reads the stored id and writes the app
  // info back to the file.
  CAppInfoStorage::Instance()->LoadAppInfo(AppInfoPath());
  co_await qe::Wait(kStartupStepSeconds);
  // The country is not known yet, so only the common strings load here; the Korean or English
  // table follows with the country code.
  if (IsAutoLoadTable) {
    CValueTable::Instance()->LoadValuesFromRes(KDefine::U_TABLE_PATH_G_COMMON_VALUE_TABLE);
    CStringTable::Instance()->LoadStringsFromRes(KDefine::U_TABLE_PATH_G_COMMON_STRING_TABLE);
    co_await qe::Wait(kStartupStepSeconds);
  }
  if (IsAutoInitManager) {
    InitAdsManager();
    co_await qe::Wait(kStartupStepSeconds);
    InitSocialManager();
    co_await qe::Wait(kStartupStepSeconds);
    InitAnalyticsManager();
    co_await qe::Wait(kStartupStepSeconds);
  }
  Setup();
  co_await qe::Wait(kStartupStepSeconds);
  // Comes last so that even a reply given during this call finds the app info loaded and the UIs
  // made.
  RequestDeviceID();
}

void CSetupSceneManager::Setup() {
  // The sorting orders rise from the popup UI (0) to the absolute UI (2). Testing the handles
  // first lets Setup run again without making second copies.
  if (!Made().popupUI) Made().popupUI = MakeScreenUI(KDefine::SS_PATH_SCREEN_POPUP_UI, "PopupUI", 0);
  if (!Made().topmostUI) Made().topmostUI = MakeScreenUI(KDefine::SS_PATH_SCREEN_TOPMOST_UI, "TopmostUI", 1);
  if (!Made().absoluteUI) Made().absoluteUI = MakeScreenUI(KDefine::SS_PATH_SCREEN_ABSOLUTE_UI, "AbsoluteUI", 2);
  // The containers are looked up inside each UI by name. A UI that was not made leaves its shared
  // root as it was, and the loop below skips roots that are null.
  if (qe::GameObject* o = Made().popupUI.get()) SetScreenPopupUIRoot(o->findDescendant("ScreenPopupUIs"));
  if (qe::GameObject* o = Made().topmostUI.get()) SetScreenTopmostUIRoot(o->findDescendant("ScreenTopmostUIs"));
  if (qe::GameObject* o = Made().absoluteUI.get()) SetScreenAbsoluteUIRoot(o->findDescendant("ScreenAbsoluteUIs"));
  for (qe::GameObject* root : {ScreenPopupUIRoot(), ScreenTopmostUIRoot(), ScreenAbsoluteUIRoot()})
    if (root) SetupCanvas(root->getComponentInParent<qe::Canvas>());
  // The timer service runs inside the engine; the object marks that it is up, as scenes expect.
  if (!Made().timerManager) {
    std::string err;
    Made().timerManager = qe::instantiate(std::string(KDefine::U_OBJ_PATH_SS_TIMER_MANAGER), nullptr, &err);
    if (qe::GameObject* t = Made().timerManager.get()) {
      t->setName("TimerManager");
      qe::Engine::get().dontDestroyOnLoad(t);
    }
  }
}

void CSetupSceneManager::OnReceiveDeviceMsg(const std::string& a_oCmd, const std::string& a_oMsg) {
  CAppInfoStorage* storage = CAppInfoStorage::Instance();
  if (a_oCmd == "GetDeviceID") {
    // A known id is kept. If the stored id is empty and the reply is "abc", "abc" is stored; a
    // later "xyz" changes nothing. An empty reply stores the unknown marker, which a later reply
    // may still replace.
    const std::string stored = storage->AppInfo().DeviceID();
    if (stored.empty() || stored == KDefine::B_UNKNOWN_DEVICE_ID)
      storage->AppInfo().SetDeviceID(a_oMsg.empty() ? std::string(KDefine::B_UNKNOWN_DEVICE_ID) : a_oMsg);
    storage->SaveAppInfo(AppInfoPath());
    // Asked for only now, so that OnCountryCodeKnown can be given the device id together with the
    // country.
    RequestCountryCode();
    return;
  }
  if (a_oCmd != "GetCountryCode") return;
  // A real code is stored upper-cased; the "Unknown" marker stays as it is written.
  std::string code = Upper(a_oMsg);
  // Off mobile the reply's text is ignored and Korea's code is used. On mobile "us" becomes "US".
  if (!IsMobilePlatform())
    code = std::string(KDefine::B_KOREA_COUNTRY_CODE);
  else if (code.empty())
    code = std::string(KDefine::B_UNKNOWN_COUNTRY_CODE);
  storage->SetCountryCode(code);
  storage->SaveAppInfo(AppInfoPath());
  OnCountryCodeKnown(storage->AppInfo().DeviceID(), storage->CountryCode());
  // Any code other than Korea's, the unknown marker included, gets the English strings.
  if (IsAutoLoadTable) {
    const bool korean = storage->CountryCode() == KDefine::B_KOREA_COUNTRY_CODE;
    CStringTable::Instance()->LoadStringsFromRes(korean ? KDefine::U_TABLE_PATH_G_KOREAN_COMMON_STRING_TABLE
                                                        : KDefine::U_TABLE_PATH_G_ENGLISH_COMMON_STRING_TABLE);
  }
  SetIsSetup(true);
  startTask(LoadAgreeSceneAfterStep());
}

// A coroutine of its own, because the reply handler is a plain function and cannot wait for the
// step.
qe::Task CSetupSceneManager::LoadAgreeSceneAfterStep() {
  co_await qe::Wait(kStartupStepSeconds);
  CSceneLoader::Instance()->LoadAdditiveScene(std::string(KDefine::B_SCENE_NAME_AGREE));
}
