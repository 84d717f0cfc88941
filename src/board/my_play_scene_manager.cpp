#include "board/my_play_scene_manager.h"

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/play_status.h"
#include "board/tile_pool_handler.h"
#include "framework/core/func.h"
#include "framework/core/hook_check.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "services/ads/c_ads_func.h"

qe::GameObject* MyPlaySceneManager::GetObj(std::string_view a_oName) {
  auto found = objs().find(std::string(a_oName));
  return found == objs().end() ? nullptr : found->second.get();
}

void MyPlaySceneManager::AddHandler(std::string_view a_oScriptName, CComponent* a_oHandler) {
  handlers().try_emplace(std::string(a_oScriptName), a_oHandler);
}

void MyPlaySceneManager::ChangeItemsActive(bool a_bIsActive) {
  if (Hooks().m_oChangeItemsActive) Hooks().m_oChangeItemsActive(a_bIsActive);
}

void MyPlaySceneManager::OpenTutorial(int a_nOpenPage) {
  UserData& data = GData::userData();
  if (data.watchTutorial >= a_nOpenPage) return;
  qe::GameObject* panel = GetObj("TutorialPanel");
  if (!panel || !Hooks().m_oShowTutorialPage) return;
  // A page the scene does not have is not marked as seen: a later build that has it shows it.
  if (!Hooks().m_oShowTutorialPage(panel, a_nOpenPage)) return;
  data.watchTutorial = a_nOpenPage;
}

void MyPlaySceneManager::ActionByLevel() {
  const UserData& data = GData::userData();
  if (data.openChapter != 1) return;
  switch (data.openLevel) {
    case 1:
      OpenTutorial(0);
      break;  // what a free tile is
    case 3:
      OpenTutorial(1);
      break;  // undo opens
    case 5:
      OpenTutorial(2);
      break;  // hint opens
    case 7:
      OpenTutorial(3);
      break;  // shuffle opens
    case 9:
    case 18:
      PlayStatus::SetEndingPopupLevel(data.openLevel);
      break;
    default:
      break;
  }
}

void MyPlaySceneManager::ClearDataAll() {
  PlayStatus::SetEndingPopupLevel(0);
  endingPopup().clear();
  handlers().clear();
  objs().clear();
}

void MyPlaySceneManager::Awake() {
  CSceneManager::Awake();
  // Game components set themselves up only in a scene entered through the start-up.
  GData::isInitScene() = IsInit();
  if (!GData::isInitScene()) return;
  ClearDataAll();
  // A player who arrives here before any title scene of this run (the first start, or a game
  // started in this scene) plays on the stored progress; every component set up after this one
  // reads the record (the background, the item buttons, the tutorials).
  GData::EnsureUserDataLoaded();
  // The player's skins: the tile pool takes the chosen set, the background reads its index from
  // the record; the previews are needed by the unlock at the end of a chapter.
  TilePoolHandler::playerTileSetName() = GData::userData().current_tileSetName;
  GData::LoadSkinUis();
}

void MyPlaySceneManager::Start() {
  CSceneManager::Start();
  if (!GData::isInitScene()) return;
  CActivityIndicatorManager::Instance()->StopActivityIndicator();
  // At the end of the frame, once every component of the scene has started. The tutorials and
  // the ending pop-ups follow the player's progress, which a designer's test play leaves alone.
  if (!GData::isTestPlay()) Func::LateCallFunc(this, [](CComponent*) { ActionByLevel(); });
  GData::ApplySoundSettings();
  CSndManager::Instance()->PlayBGSnd(kPlayBgmPath, true);
}

void MyPlaySceneManager::readFields(const qe::FieldReader& a_oFields) {
  CSceneManager::readFields(a_oFields);
  const STHooks& board = Hooks();
  const STAdsGameHooks& ads = CAdsFunc::Hooks();
  RequireHooks(a_oFields, {{"MyPlaySceneManager::Hooks().m_oChangeItemsActive", bool(board.m_oChangeItemsActive)},
                           {"MyPlaySceneManager::Hooks().m_oShowTutorialPage", bool(board.m_oShowTutorialPage)},
                           {"MyPlaySceneManager::Hooks().m_oOnStageRestarted", bool(board.m_oOnStageRestarted)},
                           {"MyPlaySceneManager::Hooks().m_oShowEmptyPanel", bool(board.m_oShowEmptyPanel)},
                           {"CAdsFunc::Hooks().m_oOnRewardAdsCompleted", bool(ads.m_oOnRewardAdsCompleted)},
                           {"CAdsFunc::Hooks().m_oOnRewardAdsCancelled", bool(ads.m_oOnRewardAdsCancelled)},
                           {"CAdsFunc::Hooks().m_oAfterShowAds", bool(ads.m_oAfterShowAds)},
                           {"CAdsFunc::Hooks().m_oIsBuyAdsFree", bool(ads.m_oIsBuyAdsFree)}});
}
