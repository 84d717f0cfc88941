#include "menus/key_manager.h"

#include <string>

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/scene/c_scene_loader.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/tables/k_define.h"
#include "framework/ui/c_activity_indicator_manager.h"
#include "menus/button_handler.h"
#include "menus/panel_handler.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "play/root_scene.h"
#include "services/ads/c_ads_manager.h"

namespace {
// The list goes back to the title with the framework's usual step.
constexpr float kBackToTitleSeconds = 0.15f;
constexpr std::string_view kRewardPanelName = "RewardPanel";
constexpr std::string_view kTakeRewardName = "GetBtn";
// The statistics panel at the end of a test play of the stage editor.
constexpr std::string_view kEditorPanelName = "EditorPanel";
}  // namespace

void KeyManager::Start() {
  CComponent::Start();
  if (!GData::isInitScene()) return;
  CScheduleManager::Instance()->AddComponent(this);
  PlayStatus::ResetInputAction();
  if (GAction::IS_LOAD_OK()) GData::SaveGameData();
  // Panels never carry over from another scene.
  PanelHandler::openedPanels().clear();
}

void KeyManager::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  if (qe::Engine::get().events().backKeyDown()) OnBackKey();
}

void KeyManager::OnBackKey() {
  // A full-screen ad takes the key itself (it closes the ad once its close button shows): the
  // panels and the board under it never see it.
  if (CAdsManager* ads = CAdsManager::InstanceOrNull(); ads && ads->IsShowingAds(EAdsType::IRON_SOURCE)) return;
  // A result on its way (or the exit question asked) takes precedence over the key.
  if (PlayStatus::IsInputBlocked()) return;
  qe::GameObject* top = PanelHandler::TopPanel();
  // In a test play the key leads back to the editor, from the board as from its statistics
  // panel; any other panel above them closes first, as in a player's game.
  if (GData::isTestPlay() && RootSceneName() == KDefine::G_SCENE_NAME_PLAY &&
      (!top || top->name() == kEditorPanelName)) {
    ButtonHandler::BackToEditor();
    return;
  }
  if (top) {
    if (TakeOpenReward()) return;
    PanelHandler::PopOpendPanel();
    return;
  }
  const std::string scene = RootSceneName();
  if (scene == KDefine::G_SCENE_NAME_TITLE) {
    PlayStatus::AskExit();
  } else if (scene == KDefine::G_SCENE_NAME_LIST) {
    CActivityIndicatorManager::Instance()->StartActivityIndicator();
    CSceneLoader::Instance()->LoadScene(std::string(KDefine::G_SCENE_NAME_TITLE), false, false, false,
                                        kBackToTitleSeconds, qe::LoadSceneMode::Single);
  } else if (scene == KDefine::G_SCENE_NAME_PLAY) {
    // The same as the pause button: the countdown stops while the panel is up.
    // Without a pause panel to come back from, the board is not held.
    if (qe::GameObject* pause = MyPlaySceneManager::GetObj("PausePanel")) ButtonHandler::PausePlay(pause);
  }
}

bool KeyManager::TakeOpenReward() {
  // The reward panel shows a reward already earned: the key takes it as the panel's plain
  // button does, rather than closing the panel and dropping the reward. The win panel (and a
  // skin's notice) open after the chapter's reward and so stand above it on the stack, where
  // the key could never reach it.
  for (const auto& handle : PanelHandler::openedPanels()) {
    qe::GameObject* panel = handle.get();
    if (!panel || panel->name() != kRewardPanelName || !panel->activeInHierarchy()) continue;
    qe::GameObject* take = panel->findDescendant(kTakeRewardName);
    auto* button = take ? take->getComponent<ButtonHandler>() : nullptr;
    if (!button) return false;
    button->OnClickButton();
    return true;
  }
  return false;
}

void KeyManager::onApplicationPause(bool) {
  if (GAction::IS_LOAD_OK()) GData::SaveGameData();
}
