/*
 * Sets a result flag together with the pending action, lowers both once the result is taken, and
 * lets the one-shot flags be read and cleared in a single call, all on the state behind Get().
 */
#include "board/play_status.h"

#include <utility>

void PlayStatus::DeclareWin() {
  Get().isPlayerWin = true;
  Get().inputAction = InputAction::A_OPEN_RESULT;
}

void PlayStatus::DeclareLoss() {
  Get().isPlayerLose = true;
  Get().inputAction = InputAction::A_OPEN_RESULT;
}

void PlayStatus::TakeWin() {
  Get().isPlayerWin = false;
  Get().inputAction = InputAction::DEFAULT;
}

void PlayStatus::TakeLoss() {
  Get().isPlayerLose = false;
  Get().inputAction = InputAction::DEFAULT;
}

void PlayStatus::ResetResult() {
  Get().isPlayerLose = false;
  Get().isPlayerWin = false;
  Get().inputAction = InputAction::DEFAULT;
}

bool PlayStatus::TakeExitQuestion() {
  // Any other pending action, such as a declared result, stays in place, so asking here cannot
  // swallow it.
  if (Get().inputAction != InputAction::A_OPEN_EXIT_PANEL) return false;
  Get().inputAction = InputAction::DEFAULT;
  return true;
}

bool PlayStatus::TakeGiftAd() { return std::exchange(Get().IS_REWARD_ADS_OK, false); }

bool PlayStatus::TakeDoublingAd() { return std::exchange(Get().IS_DOUBLE_REWARD_ADS, false); }

void PlayStatus::DropAdPurposes() {
  Get().IS_REWARD_ADS_OK = false;
  Get().IS_RECONTINUE = false;
}

bool PlayStatus::TakeNoNextStage() { return std::exchange(Get().IS_NOTHING_NEXT_STAGE, false); }
