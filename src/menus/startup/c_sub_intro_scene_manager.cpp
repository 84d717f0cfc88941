#include "menus/startup/c_sub_intro_scene_manager.h"

#include "framework/scene/c_scene_loader.h"
#include "framework/scene/startup_timing.h"
#include "framework/tables/k_define.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "platform/device/device.h"
#include "player/save_file.h"
#include "player/user_data_file.h"
#include "services/ads/c_ads_manager.h"
#include "services/analytics/c_facebook_manager.h"

void CSubIntroSceneManager::Awake() {
  CIntroSceneManager::Awake();
  if (!IsInit()) return;
  CAdsManager* ads = CAdsManager::Instance();
  ads->ValidateIntegration();
  ads->SetAdaptersDebug(true);
  CFacebookManager::Instance()->Logout(nullptr);
  CActivityIndicatorManager::Instance()->StopActivityIndicator();
  ads->LoadRewardAds(EAdsType::IRON_SOURCE);
  ads->LoadFullscreenAds(EAdsType::IRON_SOURCE);
  // The skin previews and item pictures are loaded by the menus that show them.
  // The title or the stage usually comes within a few frames: no spinner or dimming for that.
  CActivityIndicatorManager::Instance()->StartActivityIndicatorForWait(true, true);
  const std::string savePath = save_file::SavePath(qe::Engine::get().device().persistentDataPath());
  const std::string_view next =
      user_save::IsSaveExist(savePath) ? KDefine::G_SCENE_NAME_TITLE : KDefine::G_SCENE_NAME_PLAY;
  CSceneLoader::Instance()->LoadScene(std::string(next), false, true, false, kStartupStepSeconds,
                                      qe::LoadSceneMode::Single);
}
