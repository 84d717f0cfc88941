/*
 * Queues a separate tween sequence for each lit star and returns at once, so growth, settling and
 * sound happen later as the tween manager runs them.
 */
#include "play/win_stars_show.h"

#include "framework/sound/c_snd_manager.h"
#include "framework/sound/game_sounds.h"
#include "platform/anim/sequence.h"
#include "platform/engine.h"

// Only lit stars advance the start index, so a dark one leaves no gap: with StarM inactive, StarR
// starts at 0.25 + 0.25 * 1 = 0.5 seconds.
void WinStarsShow::Play(qe::GameObject& a_oWinPanel, CComponent* a_oOwner) {
  qe::GameObject* row = a_oWinPanel.findDescendant("ResultStars");
  if (!row || !qe::Engine::exists()) return;
  qe::TweenManager& tweens = qe::Engine::get().tweens();
  int shown = 0;
  for (const char* name : {"StarL", "StarM", "StarR"}) {
    qe::GameObject* star = row->findChild(name);
    qe::GameObject* fill = star ? star->findChild("StarFg") : nullptr;
    if (!fill || !fill->activeSelf()) continue;
    tweens.killAll(fill);
    fill->setLocalScale({0, 0, 1});
    const float at = StartOf(shown++);
    tweens.sequence()
        .insertCallback(at,
                        [] {
                          // Looked up when the star starts, not when queued; without a sound
                          // manager the star grows silently.
                          if (auto* snd = CSndManager::InstanceOrNull()) snd->PlayFXSnd(GameSounds::kStar, 0, false);
                        })
        .insert(at, tweens.scale(fill, {kOvershoot, kOvershoot, 1}, kGrowSeconds).ease(qe::Ease::OutQuad))
        .insert(at + kGrowSeconds, tweens.scale(fill, {1, 1, 1}, kSettleSeconds).ease(qe::Ease::InOutSine))
        .owner(a_oOwner)
        .realtime();
  }
}
