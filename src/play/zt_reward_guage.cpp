#include "play/zt_reward_guage.h"

#include <fmt/format.h>

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "platform/ui/graphic.h"
#include "play/play_panel_hooks.h"
#include "play/reward_handler.h"

void ZtRewardGuage::Awake() {
  CComponent::Awake();
  if (GData::isInitScene()) SetupGuage();
}

void ZtRewardGuage::SetupGuage() {
  if (qe::GameObject* label = gameObject()->findDescendant("Text")) m_oText = label->getComponent<qe::Text>();
  if (qe::GameObject* fill = gameObject()->findDescendant("RGuageFg")) m_oFill = fill->getComponent<qe::Image>();
  m_bIsSetup = true;
}

void ZtRewardGuage::UpdateCurrentGuage(int a_nCurrentGuage, int a_nMaxGuage) {
  m_fFill = a_nMaxGuage > 0 ? static_cast<float>(a_nCurrentGuage) / static_cast<float>(a_nMaxGuage) : 0.0f;
  if (qe::Text* text = m_oText.get()) text->text = fmt::format("{0}/{1}", a_nCurrentGuage, a_nMaxGuage);
  if (qe::Image* fill = m_oFill.get()) fill->fillAmount = m_fFill;
  if (!IsGoalInReward()) return;
  // rewardChapter is the first chapter not yet paid: a full chapter further on waits its turn.
  if (GData::userData().rewardChapter != GData::current_chapter()) return;
  qe::GameObject* panel = MyPlaySceneManager::GetObj("RewardPanel");
  PlayPanelHooks::ShowPanel(panel);
  // The reward's own set-up registers it, once its panel has been shown.
  auto* reward = MyPlaySceneManager::GetHandler<RewardHandler>("RewardHandler");
  if (qe::GameObject* anchor = !reward && panel ? panel->findDescendant("RewardAncr") : nullptr)
    reward = anchor->getComponent<RewardHandler>();
  if (reward) reward->SetReward(kChapterRewardCoins, 0, 0, 0);
  // The chapter counts as paid only once its coins are credited (RewardHandler): until then a
  // later win of the chapter offers the reward again, also after the app was closed.
  PlayStatus::OnChapterRewardOpened();
}
