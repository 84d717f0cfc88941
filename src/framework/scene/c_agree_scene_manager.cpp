/*
 * Decides whether the player must give consent before the game goes on, and records it. Start
 * launches Run, which sets up the scene and then either calls OnCloseAgreePopup at once or hands
 * two texts to ShowAgreePopup; both are supplied by a derived class. LoadNextScene is the way out:
 * it stores the consent, then picks the next scene from the one the run began in. The app and user
 * info storages have to be filled before Run reads them.
 */
#include "framework/scene/c_agree_scene_manager.h"

#include <algorithm>
#include <cctype>

#include "framework/resources/c_res_manager.h"
#include "framework/scene/c_scene_loader.h"
#include "framework/scene/startup_timing.h"
#include "framework/storage/app_info_storage.h"
#include "framework/storage/user_info_storage.h"
#include "framework/tables/k_define.h"
#include "framework/tables/writable_paths.h"
#include "platform/device/device.h"

namespace {

constexpr float kTextReleaseSeconds = 0.25f;  // the popup has copied the texts by then

// Scenes of the start-up chain: a game started in one of them goes on to the intro.
constexpr std::string_view kStartupScenes[] = {"00.InitScene",   "00.SetupScene", "01.StartScene",
                                               "01.SplashScene", "01.AgreeScene", "01.IntroScene"};

// The lambda takes unsigned char because toupper is undefined for negative char values. "de"
// becomes "DE".
std::string Upper(std::string a_oText) {
  std::transform(a_oText.begin(), a_oText.end(), a_oText.begin(), [](unsigned char c) { return std::toupper(c); });
  return a_oText;
}

}  // namespace

// The code is upper-cased before comparing, so the tables in KDefine have to hold upper-case
// codes.
bool CAgreeSceneManager::IsNeedAgreement(const std::string& a_oCountryCode) {
  const std::string code = Upper(a_oCountryCode);
  if (code == KDefine::B_KOREA_COUNTRY_CODE) return true;
  const auto& eu = KDefine::B_EUROPEAN_UNION_COUNTRY_CODES;
  return std::find(eu.begin(), eu.end(), code) != eu.end();
}

void CAgreeSceneManager::Start() {
  CSceneManager::Start();
  startTask(Run());
}

qe::Task CAgreeSceneManager::Run() {
  co_await qe::Wait(kStartupStepSeconds);
  SetupRootScene();  // this sub-scene fades, takes the back key and sets up the screen canvases too
  co_await qe::Wait(kStartupStepSeconds);
  const std::string country = CAppInfoStorage::Instance()->CountryCode();
  // Stored consent is tested first, so the country no longer matters once the player has agreed.
  if (CUserInfoStorage::Instance()->UserInfo().IsAgree() || !IsNeedAgreement(country)) {
    OnCloseAgreePopup();
    co_return;
  }
  // Past the check above the country is Korea or an EU member, so every EU player gets the English
  // texts.
  const bool korean = Upper(country) == KDefine::B_KOREA_COUNTRY_CODE;
  const std::string servicePath(korean ? KDefine::AS_DATA_PATH_KOREAN_SERVICE_TEXT
                                       : KDefine::AS_DATA_PATH_ENGLISH_SERVICE_TEXT);
  const std::string personalPath(korean ? KDefine::AS_DATA_PATH_KOREAN_PERSONAL_TEXT
                                        : KDefine::AS_DATA_PATH_ENGLISH_PERSONAL_TEXT);
  qe::Engine::get().broadcastToAll(KDefine::AS_FUNC_NAME_AGREE_SCENE_MANAGER_EVENT,
                                   static_cast<int>(EAgreeSceneManagerEventType::SHOW_AGREE_POPUP));
  CResManager* res = CResManager::Instance();
  auto service = res->GetTextAsset(servicePath);
  auto personal = res->GetTextAsset(personalPath);
  // A text that fails to load is passed as an empty string; the popup still opens.
  ShowAgreePopup(service ? service->text() : "", personal ? personal->text() : "");
  startTask(ReleaseTexts(servicePath, personalPath));
}

// The paths are taken by value because this task is still waiting after Run, which owns the
// originals, has ended.
qe::Task CAgreeSceneManager::ReleaseTexts(std::string a_oServicePath, std::string a_oPersonalPath) {
  co_await qe::Wait(kTextReleaseSeconds);
  CResManager::Instance()->RemoveTextAsset(a_oServicePath);
  CResManager::Instance()->RemoveTextAsset(a_oPersonalPath);
}

void CAgreeSceneManager::LoadNextScene() {
  qe::Engine::get().broadcastToAll(KDefine::AS_FUNC_NAME_AGREE_SCENE_MANAGER_EVENT,
                                   static_cast<int>(EAgreeSceneManagerEventType::LOAD_NEXT_SCENE));
  CUserInfoStorage* user = CUserInfoStorage::Instance();
  // The flag is set before saving, so the file holds it and Run skips the popup on a later start.
  user->UserInfo().SetIsAgree(true);
  user->SaveUserInfo(
      writable_paths::UserInfoFile(writable_paths::WritableDir(qe::Engine::get().device().persistentDataPath())));
  startTask(LoadNextSceneAfterStep());
}

qe::Task CAgreeSceneManager::LoadNextSceneAfterStep() {
  co_await qe::Wait(kStartupStepSeconds);
  const std::string& awake = AwakeSceneName();
  const bool fromStartup =
      std::find(std::begin(kStartupScenes), std::end(kStartupScenes), awake) != std::end(kStartupScenes);
  // A run begun in "01.SplashScene" adds the intro to the loaded scenes. A run begun in a scene
  // outside the list had been diverted to initialisation by CSceneManager::Awake, and now returns
  // there, replacing what is loaded.
  if (fromStartup)
    CSceneLoader::Instance()->LoadAdditiveScene(std::string(KDefine::B_SCENE_NAME_INTRO));
  else
    CSceneLoader::Instance()->LoadScene(awake, false, false, false, kStartupStepSeconds, qe::LoadSceneMode::Single);
}
