/*
 * Shows item unlock notes over the board, one at a time. Announce puts an item into a queue in
 * shared state, so it needs no notice object. OnUpdate waits until no note is up and the board is
 * in view, then ShowNext takes the front entry and starts its sound, glow and fades. Finish hides
 * the children and sets m_nShowing back to -1, which lets the next note start.
 */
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
#include "play/board_in_view.h"

void ItemUnlockNotice::Announce(int a_nItemType) {
  State& queue = Shared();
  if (a_nItemType < 0 || a_nItemType >= static_cast<int>(kButtons.size())) return;
  // Only the first pendingCnt entries are live. The array starts as zeros, so a search through all
  // of it would take an unused place for a waiting undo note (item 0).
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

void ItemUnlockNotice::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  if (m_nShowing < 0 && Shared().pendingCnt > 0 && IsBoardInView()) ShowNext();
}

void ItemUnlockNotice::ShowNext() {
  State& queue = Shared();
  m_nShowing = queue.pending[0];
  // Moves the rest forward and keeps their order: {2, 0, 1} becomes {0, 1, 2}, and the lowered
  // count leaves the 2 outside the live part.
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
  // The entry has already left the queue, so a note that cannot be drawn is dropped and Finish
  // frees the way for the next one.
  if (!qe::Engine::exists() || !note || !note->getComponent<qe::Image>()) {
    Finish();
    return;
  }
  qe::TweenManager& tweens = qe::Engine::get().tweens();
  note->setActive(true);
  // The note fades in and out: a sliced picture scaled through small sizes shows its seams.
  auto* face = note->getComponent<qe::Image>();
  auto* line = note->getComponentInChildren<qe::Text>(true);
  face->color.a = 0;
  if (line) line->color.a = 0;
  qe::Sequence& show = tweens.sequence();
  show.append(tweens.fade(face, 1, kPopSeconds));
  if (line) show.join(tweens.fade(line, 1, kPopSeconds));
  if (glow && button) {
    glow->setActive(true);
    glow->setLocalScale({0.9f, 0.9f, 1});
    // Pulses while the note is up, ending where it began.
    const int pulses = static_cast<int>(kHoldSeconds / kGlowPulseSeconds) / 2 * 2;
    // 2.2 / 0.4 is cut to 5 and then to the even 4. An odd count would leave the yoyo at 1.12
    // instead of 0.9.
    show.join(tweens.scale(glow, {1.12f, 1.12f, 1}, kGlowPulseSeconds)
                  .ease(qe::Ease::InOutSine)
                  .loops(pulses, qe::LoopType::Yoyo));
  }
  // The fade-out starts at 0.2 + 2.2 = 2.4 seconds, however long the pulses take.
  show.insert(kPopSeconds + kHoldSeconds, tweens.fade(face, 0, kPopSeconds));
  if (line) show.join(tweens.fade(line, 0, kPopSeconds));
  show.appendCallback([this] { Finish(); }).owner(this).realtime();
}

void ItemUnlockNotice::Finish() {
  for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->setActive(false);
  m_nShowing = -1;
}
