#include "play/item_unlock_notice.h"

#include <algorithm>

#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/sound/game_sounds.h"
#include "framework/tables/localizer.h"
#include "platform/anim/sequence.h"
#include "platform/engine.h"
#include "platform/ui/graphic.h"

namespace {

// A panel in front would hide the note: it waits for them to close.
constexpr std::array<std::string_view, 4> kPanels = {"TutorialPanel", "PausePanel", "NoticePanel", "RewardPanel"};

}  // namespace

void ItemUnlockNotice::Announce(int a_nItemType) {
  State& queue = Shared();
  if (a_nItemType < 0 || a_nItemType >= static_cast<int>(kButtons.size())) return;
  const auto end = queue.pending.begin() + queue.pendingCnt;
  if (std::find(queue.pending.begin(), end, a_nItemType) != end) return;
  if (queue.pendingCnt >= static_cast<int>(queue.pending.size())) return;
  queue.pending[static_cast<size_t>(queue.pendingCnt++)] = a_nItemType;
}

void ItemUnlockNotice::Awake() {
  CComponent::Awake();
  for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->setActive(false);
}

void ItemUnlockNotice::Start() {
  CComponent::Start();
  if (!GData::isInitScene()) return;
  CScheduleManager::Instance()->AddComponent(this);
}

bool ItemUnlockNotice::IsClear() const {
  return std::none_of(kPanels.begin(), kPanels.end(), [](std::string_view name) {
    const qe::GameObject* panel = MyPlaySceneManager::GetObj(name);
    return panel && panel->activeInHierarchy();
  });
}

void ItemUnlockNotice::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  if (m_nShowing < 0 && Shared().pendingCnt > 0 && IsClear()) ShowNext();
}

void ItemUnlockNotice::ShowNext() {
  State& queue = Shared();
  m_nShowing = queue.pending[0];
  std::rotate(queue.pending.begin(), queue.pending.begin() + 1, queue.pending.end());
  --queue.pendingCnt;
  ++queue.shownCnt;
  qe::GameObject* note = gameObject()->findChild("Note");
  qe::GameObject* glow = gameObject()->findChild("Glow");
  if (note)
    if (auto* text = note->getComponentInChildren<CLocalizer>(true)) {
      text->SetKey(std::string(kTextKeys[static_cast<size_t>(m_nShowing)]));
      text->ResetLocalize();
    }
  const qe::GameObject* button = MyPlaySceneManager::GetObj(kButtons[static_cast<size_t>(m_nShowing)]);
  if (glow && button) glow->setPosition(button->position());
  if (auto* snd = CSndManager::InstanceOrNull()) snd->PlayFXSnd(GameSounds::kUnlock, 0, false);
  if (!qe::Engine::exists() || !note) {
    Finish();
    return;
  }
  qe::TweenManager& tweens = qe::Engine::get().tweens();
  note->setActive(true);
  note->setLocalScale({0, 0, 1});
  qe::Sequence& show = tweens.sequence();
  show.append(tweens.scale(note, {1, 1, 1}, kPopSeconds).ease(qe::Ease::OutBack));
  if (glow && button) {
    glow->setActive(true);
    glow->setLocalScale({0.9f, 0.9f, 1});
    // Pulses while the note is up, ending where it began.
    const int pulses = static_cast<int>(kHoldSeconds / kGlowPulseSeconds) / 2 * 2;
    show.join(tweens.scale(glow, {1.12f, 1.12f, 1}, kGlowPulseSeconds).ease(qe::Ease::InOutSine).loops(pulses,
                                                                                                         qe::LoopType::Yoyo));
  }
  show.insert(kPopSeconds + kHoldSeconds, tweens.scale(note, {0, 0, 1}, kPopSeconds).ease(qe::Ease::InQuad))
      .appendCallback([this] { Finish(); })
      .owner(this)
      .realtime();
}

void ItemUnlockNotice::Finish() {
  for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->setActive(false);
  m_nShowing = -1;
}
