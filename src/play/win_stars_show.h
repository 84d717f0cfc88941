#pragma once
// The win panel's stars coming in one by one: each star the win earned grows from nothing with a
// little overshoot and its own sound, left to right, after the panel has opened. Only the look
// changes: which stars are lit is decided before, and stays as it is.
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/game_object.h"

namespace WinStarsShow {

// The panel takes about a quarter of a second to open; the first star waits for it.
inline constexpr float kFirstDelay = 0.25f;
// Apart enough that each star is heard on its own, short enough that three take under a second
// and the panel's buttons are ready before a player reaches for them.
inline constexpr float kStep = 0.25f;
inline constexpr float kGrowSeconds = 0.18f;
inline constexpr float kSettleSeconds = 0.1f;
inline constexpr float kOvershoot = 1.25f;
// The moment star i (0 = the left one) starts to grow.
constexpr float StartOf(int a_nIndex) { return kFirstDelay + kStep * static_cast<float>(a_nIndex); }
// The time from the start until the last of a_nStars stars has settled.
constexpr float Length(int a_nStars) {
  return a_nStars > 0 ? StartOf(a_nStars - 1) + kGrowSeconds + kSettleSeconds : 0;
}

// Plays the lit fills ("StarFg") of the row "ResultStars" under the panel, in order. The tweens
// belong to a_oOwner and run on real time (a panel may stop the game clock).
void Play(qe::GameObject& a_oWinPanel, CComponent* a_oOwner);

}  // namespace WinStarsShow
