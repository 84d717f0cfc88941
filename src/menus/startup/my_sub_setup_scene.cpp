/*
 * Fills in the steps of the framework's set-up scene with calls to the native bridge and the
 * service managers. Replies about the device go back to the base class through OnReceiveDeviceMsg.
 * The attribution launch needs both a successful start of its manager and a device id:
 * OnInitAppsFlyerManager sends it when the id is already stored, otherwise it leaves a flag that
 * OnCountryCodeKnown acts on.
 */
#include "menus/startup/my_sub_setup_scene.h"

#include "framework/storage/app_info_storage.h"
#include "framework/tables/config_tables.h"
#include "services/ads/c_ads_manager.h"
#include "services/analytics/c_apps_flyer_manager.h"
#include "services/analytics/c_facebook_manager.h"
#include "services/analytics/c_firebase_manager.h"
#include "services/native/c_native_msg_sender.h"
#include "services/native/desktop_native_ui.h"
#include "services/native/service_settings.h"

namespace {
constexpr float kStoreVersionTimeout = 30;  // seconds the store may take to answer
// One event name shared by the attribution, social and analytics logs.
constexpr const char* kAppLaunchEvent = "AppLaunch";
}  // namespace

void MySubSetupScene::Awake() {
  CSetupSceneManager::Awake();
  // Set after the base Awake, so nothing assigned there can overwrite these two.
  IsAutoLoadTable = true;
  IsAutoInitManager = true;
}

bool MySubSetupScene::IsMobilePlatform() const { return CServiceSettings::IsMobilePlatform(); }

void MySubSetupScene::SendSetBuildMode() { CNativeMsgSender::Instance()->SendSetBuildModeMsg(false); }

void MySubSetupScene::RequestStoreVersion() {
  const STProjectInfo& info = CProjectInfoTable::Load().ProjectInfo();
  // Read once and copied into both callbacks. Neither captures this scene, so a slow store answer
  // can still reach the storage after the scene is gone.
  const bool mobile = IsMobilePlatform();
  CAppInfoStorage::Instance()->SetupStoreVersion(
      info.m_oAppID, info.m_oBuildNumber, [mobile](const std::string& appId, const std::string& version, float) {
        // The storage's third argument is ignored; the wait is kStoreVersionTimeout.
        CNativeMsgSender::Instance()->SendGetStoreVersionMsg(
            appId, version, kStoreVersionTimeout, [mobile](const std::string& cmd, const std::string& msg) {
              CAppInfoStorage::Instance()->OnReceiveDeviceMsg(cmd, msg, mobile);
            });
      });
}

void MySubSetupScene::InitAdsManager() {
  const CPluginInfoTable& plugin = CPluginInfoTable::Load();
  const STIronSourcePluginInfo& info = plugin.IronSourcePluginInfo();
  CAdsManager::STParameters params;
  params.m_eBannerAdsType = plugin.m_eBannerAdsType;
  params.m_stIronSourceParameters.m_oAppKey = info.m_oAppKey;
  // An empty placement is left out of the unit list, but its key stays in the id list below. With
  // only banner and reward set, there are two units and three ids, the fullscreen one empty.
  for (const std::string& placement :
       {info.m_oBannerAdsPlacement, info.m_oRewardAdsPlacement, info.m_oFullscreenAdsPlacement})
    if (!placement.empty()) params.m_stIronSourceParameters.m_oAdsUnitList.push_back(placement);
  params.m_stIronSourceParameters.m_oAdsIDList = {{CAdsManager::kKeyBannerAdsID, info.m_oBannerAdsPlacement},
                                                  {CAdsManager::kKeyRewardAdsID, info.m_oRewardAdsPlacement},
                                                  {CAdsManager::kKeyFullscreenAdsID, info.m_oFullscreenAdsPlacement}};
  CAdsManager::Instance()->Init(params, nullptr);
}

void MySubSetupScene::InitSocialManager() { CFacebookManager::Instance()->Init(nullptr); }

void MySubSetupScene::InitAnalyticsManager() { CFirebaseManager::Instance()->Init({}, nullptr); }

void MySubSetupScene::Setup() {
  CSetupSceneManager::Setup();
  // The screen UIs exist now: the desktop's toasts, alerts, spinner and ad cards can be drawn.
  InstallDesktopNativeUI();
  // The desktop UI above is installed even when the scene is not initialised; only the attribution
  // start is skipped.
  if (!IsInit()) return;
  CAppsFlyerManager::STParams params;
  params.m_oDevKey = CPluginInfoTable::Load().m_oAttributionDevKey;  // the app id stays empty
  CAppsFlyerManager::STCallbackParams callbacks;
  // The result may come after this scene is gone, so the callback holds a handle and does nothing
  // when it gives null.
  qe::Handle<MySubSetupScene> self(this);
  callbacks.m_oCallback = [self](CAppsFlyerManager* sender, bool ok) {
    if (MySubSetupScene* me = self.get()) me->OnInitAppsFlyerManager(sender, ok);
  };
  CAppsFlyerManager::Instance()->Init(params, callbacks);
}

void MySubSetupScene::OnInitAppsFlyerManager(CAppsFlyerManager* a_oSender, bool a_bIsSuccess) {
  // A failed start leaves the pending flag alone, so no attribution launch follows from it.
  if (!a_bIsSuccess || !a_oSender) return;
  const std::string deviceID = CAppInfoStorage::Instance()->AppInfo().DeviceID();
  // On the very first start the device has not told its id yet: the attribution launch waits
  // for it rather than going out under an empty id.
  if (deviceID.empty()) {
    m_bIsAttributionLaunchPending = true;
    return;
  }
  SendAttributionLaunch(a_oSender, deviceID);
}

void MySubSetupScene::SendAttributionLaunch(CAppsFlyerManager* a_oSender, const std::string& a_oDeviceID) {
  // Cleared first, so one wait leads to one launch. The user id is set before the log so that the
  // event goes out under it.
  m_bIsAttributionLaunchPending = false;
  a_oSender->SetAnalyticsUserID(a_oDeviceID);
  a_oSender->SendLog(kAppLaunchEvent, {});
}

void MySubSetupScene::RequestDeviceID() {
  qe::Handle<MySubSetupScene> self(this);
  // The reply passes its command along with the message, which lets this request and the country
  // code one share a single receiver.
  CNativeMsgSender::Instance()->SendGetDeviceIDMsg([self](const std::string& cmd, const std::string& msg) {
    if (MySubSetupScene* me = self.get()) me->OnReceiveDeviceMsg(cmd, msg);
  });
}

void MySubSetupScene::RequestCountryCode() {
  qe::Handle<MySubSetupScene> self(this);
  CNativeMsgSender::Instance()->SendGetCountryCodeMsg([self](const std::string& cmd, const std::string& msg) {
    if (MySubSetupScene* me = self.get()) me->OnReceiveDeviceMsg(cmd, msg);
  });
}

void MySubSetupScene::OnCountryCodeKnown(const std::string& a_oDeviceID, const std::string& a_oCountryCode) {
  CFirebaseManager* analytics = CFirebaseManager::Instance();
  const std::map<std::string, std::string> data = {{"CountryCode", a_oCountryCode}};
  // The user and the country are set before the launch logs below, so the analytics log already
  // carries them.
  analytics->SetAnalyticsUserID(a_oDeviceID);
  analytics->SetAnalyticsDatas(data);
  analytics->SetCrashUserID(a_oDeviceID);
  analytics->SetCrashDatas(data);
  // The app-launch log: the social SDK without parameters, analytics with the user.
  CFacebookManager::Instance()->SendLog(kAppLaunchEvent, {});
  analytics->SendLog(kAppLaunchEvent, LogParams{{"UserInfo", a_oDeviceID}});
  // The flag is set only after a successful start, so the attribution manager is ready here and
  // was lacking just the id.
  if (m_bIsAttributionLaunchPending) SendAttributionLaunch(CAppsFlyerManager::Instance(), a_oDeviceID);
}
