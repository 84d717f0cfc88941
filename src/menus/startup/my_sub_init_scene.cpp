/*
 * Creates the permission, ads, analytics, attribution and native-bridge managers inside the steps
 * of the framework's initialisation scene, so that the set-up scene can reach them through
 * Instance().
 */
#include "menus/startup/my_sub_init_scene.h"

#include "framework/sound/c_snd_manager.h"
#include "services/ads/c_ads_manager.h"
#include "services/analytics/c_apps_flyer_manager.h"
#include "services/analytics/c_facebook_manager.h"
#include "services/analytics/c_firebase_manager.h"
#include "services/native/c_device_msg_receiver.h"
#include "services/native/c_native_msg_sender.h"
#include "services/native/c_permission_manager.h"

void MySubInitScene::CreatePlatformManagers() {
  CPermissionManager::Create();
  CAdsManager::Create();
  CFacebookManager::Create();
  CFirebaseManager::Create();
}

void MySubInitScene::CreateNativeBridge() {
  CNativeMsgSender::Create();
  CDeviceMsgReceiver::Create();
  // The sound manager's vibration is the device's default pattern: a short, medium impact.
  CSndManager::Instance()->SetVibrateHook(
      [] { CNativeMsgSender::Instance()->SendVibrateMsg(EVibrateType::IMPACT, EVibrateStyle::MEDIUM, 0.1f); });
}

void MySubInitScene::Setup() {
  // The framework's own set-up runs before the attribution manager is created.
  CInitSceneManager::Setup();
  CAppsFlyerManager::Create();
}
