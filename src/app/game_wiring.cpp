/*
 * Connects the layers at start-up by filling hooks, so that lower code can reach managers it does
 * not include. The lambdas and the identity provider look their singletons up when they are
 * called, not when they are installed, so the assignments made here need none of those objects to
 * exist yet.
 */
#include "app/game_wiring.h"

#include <ctime>

#include "board/cache_objs_cs.h"
#include "framework/scene/c_scene_loader.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/storage/app_info_storage.h"
#include "framework/storage/user_info_storage.h"
#include "framework/tables/k_define.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "framework/ui/touch/c_touch_snd_player.h"
#include "framework/wiring/framework_wiring.h"
#include "menus/list/my_list_scene_manager.h"
#include "menus/menu_components.h"
#include "menus/title/my_title_scene_manager.h"
#include "play/play_components.h"
#include "services/analytics/analytics_identity.h"

namespace quenlode {
namespace {

const char* UserTypeName(EUserType a_eType) {
  switch (a_eType) {
    case EUserType::USER_A:
      return "USER_A";
    case EUserType::USER_B:
      return "USER_B";
    default:
      return "NONE";
  }
}

// Builds a fresh identity at each call, since analytics is given the function and not a result.
// Without the app storage everything stays at its default; a missing user storage leaves the user
// type unset and the rest is still filled.
STAnalyticsIdentity CurrentIdentity() {
  STAnalyticsIdentity id;
  CAppInfoStorage* app = CAppInfoStorage::InstanceOrNull();
  if (!app) return id;
  id.m_oDeviceID = app->AppInfo().DeviceID();
  id.m_oPlatformName = app->PlatformName();
  if (CUserInfoStorage* user = CUserInfoStorage::InstanceOrNull())
    id.m_oUserType = UserTypeName(user->UserInfo().UserType());
  const STDateTime& t = app->AppInfo().UTCInstallTime();
  // A date in year 1 or earlier counts as not set, and the install time then keeps its default.
  if (date_time::IsValid(t) && t.year > 1) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // timegm reads the fields as UTC, which they are; mktime would shift them by the machine's
    // time zone.
    id.m_oUTCInstallTime = std::chrono::system_clock::from_time_t(timegm(&tm));
  }
  return id;
}

}  // namespace

void InstallGameHooks() {
  // Each layer's own wiring, lowest first: a layer may rely on what those below it filled.
  InstallFrameworkHooks();
  InstallPlayHooks();
  InstallMenuHooks();
  // What connects layers that do not know each other.
  CSceneManager::FirstStartHook() = [] {
    // Every controller's first start takes one count off the busy indicator.
    CActivityIndicatorManager::Instance()->StopActivityIndicator(false);
  };
  CSceneManager::BackKeySoundHook() = [] {
    CSndManager::Instance()->PlayFXSnd(std::string(KDefine::U_SND_PATH_G_TOUCH_ENDED), 0, false);
  };
  CSceneLoader::StartActivityIndicatorHook() = [] {
    CActivityIndicatorManager::Instance()->StartActivityIndicator(true, true);
  };
  CTouchSndPlayer::PlayFXSndHandler() = [](const std::string& a_oPath) {
    CSndManager::Instance()->PlayFXSnd(a_oPath, 0, false);
  };
  CAnalyticsIdentity::SetProvider(&CurrentIdentity);
  // Hands out the address of the scene's own table, not a copy; any other scene name gets nullptr.
  CacheObjsCs::TableHook() = [](std::string_view a_oSceneName) -> CacheObjsCs::ObjTable* {
    if (a_oSceneName == MyTitleSceneManager::kSceneName) return &MyTitleSceneManager::objs();
    if (a_oSceneName == MyListSceneManager::kSceneName) return &MyListSceneManager::objs();
    return nullptr;
  };
}

}  // namespace quenlode
