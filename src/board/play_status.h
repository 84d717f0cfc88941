#pragma once
// Where the stage being played stands: a result declared or shown, a panel holding the play, the
// countdown, an undo or a continue under way, and what a rewarded ad was asked for. This class
// owns every such flag. Each one changes only through the named calls below, whose callers are
// listed with it, and each is read through a named query. The old static names (GAction's,
// GData's and ButtonHandler's) remain as read-only views of these.
//
// The state lives for the whole run as the other game-wide states do (static_state::ResetAll puts
// it back), because a rewarded ad can answer after its scene has gone.
//
// Who writes (through which call) and who reads each flag; the old name in brackets:
//
// - result declared (GData::isPlayerWin, isPlayerLose): DeclareWin, DeclareLoss by
//   InventoryHandler (DeclareWin also by the developers' skip button); TakeWin, TakeLoss by
//   ResultHandler; ResetResult by GData::ResetGData and ResetResult. Read by ResultHandler and the
//   autoplay bridge.
// - pending back-key action (GAction::inputAction): set with a declared result; ResetInputAction,
//   AskExit by KeyManager; TakeExitQuestion by PopupHandler. Read by KeyManager (IsInputBlocked),
//   PopupHandler, ResultHandler and the autoplay bridge.
// - held by a result or the pause (GAction::IS_GAME_OVER): OnResultShown by ResultHandler,
//   OnPaused by ButtonHandler::PausePlay, OnHoldingPanelsClosed by
//   ButtonHandler::ResumePlayWhenNothingHolds, OnStageBegun by StageTileHandler::BeginPlay. Read
//   by ButtonHandler::ShowAdsOnBtn alone: a result button's press then takes an interstitial turn.
// - countdown runs (GAction::IS_RUN_TIMER): OnTimerStarted by TimerHandler and
//   InventoryHandler::FeedTimer; OnTimerStopped by TimerHandler and ResultHandler. Read by
//   TimerHandler and InventoryHandler::FeedTimer.
// - undo travelling (GAction::IS_USE_UNDO): SetUndoTravelling by StageTileHandler. Read by the
//   autoplay bridge.
// - continuing (ButtonHandler::IS_RECONTINUE): BeginContinue by ButtonHandler; EndContinue by
//   ButtonHandler, StageTileHandler::Undo4Tiles and reward_ads_flow (DropAdPurposes). Read by
//   StageTileHandler::Undo4Tiles, InventoryHandler and reward_ads_flow.
// - gift box's ad asked (ButtonHandler::IS_REWARD_ADS_OK): AskGiftAd by ButtonHandler::OnAdsOkBtn;
//   TakeGiftAd, DropAdPurposes by reward_ads_flow. Read by the same two.
// - doubling ad asked: AskDoublingAd by ButtonHandler::GetRewardShowAd; TakeDoublingAd by
//   reward_ads_flow, which reads it.
// - chapter reward pending (GAction::IS_SET_REWARD_GUAGE): OnChapterRewardOpened by
//   ZtRewardGuage; ClearChapterReward by ItemManager::ClearAddItems and ButtonHandler::GetReward.
//   Read by ButtonHandler::StagePanelReward and RewardHandler.
// - no next stage (GAction::IS_NOTHING_NEXT_STAGE): MarkNoNextStage, TakeNoNextStage by
//   ResultHandler alone.
// - ending popup level (GAction::endingPopupOffset): SetEndingPopupLevel by MyPlaySceneManager.
//   Read by ResultHandler.
//
// Nothing here stops the board's taps: while a result or the pause panel is up, the panel
// itself covers the board.
#include "board/input_action.h"
#include "framework/core/static_state.h"

class PlayStatus {
 public:
  struct State {
    bool isPlayerWin = false;
    bool isPlayerLose = false;
    InputAction inputAction = InputAction::DEFAULT;
    bool IS_GAME_OVER = false;
    bool IS_RUN_TIMER = false;
    bool IS_USE_UNDO = false;
    bool IS_RECONTINUE = false;
    bool IS_REWARD_ADS_OK = false;
    bool IS_DOUBLE_REWARD_ADS = false;
    bool IS_SET_REWARD_GUAGE = false;
    bool IS_NOTHING_NEXT_STAGE = false;
    int endingPopupOffset = 0;
    bool operator==(const State&) const = default;
  };

  // --- the result: the bar declares it, the result handler takes it
  static void DeclareWin();
  static void DeclareLoss();
  static bool IsWinDeclared() { return Get().isPlayerWin; }
  static bool IsLossDeclared() { return Get().isPlayerLose; }
  // A result is declared and not yet taken by the result handler.
  static bool IsResultPending() { return Get().inputAction == InputAction::A_OPEN_RESULT; }
  // The result handler has opened the result: the flag is down, no action is pending.
  static void TakeWin();
  static void TakeLoss();
  // A new stage or a continue: neither result declared, no action pending.
  static void ResetResult();

  // --- the back key
  static InputAction PendingAction() { return Get().inputAction; }
  // A result on its way or the exit question asked: the back key waits.
  static bool IsInputBlocked() { return Get().inputAction != InputAction::DEFAULT; }
  static void ResetInputAction() { Get().inputAction = InputAction::DEFAULT; }
  // The title's back key asks whether to quit.
  static void AskExit() { Get().inputAction = InputAction::A_OPEN_EXIT_PANEL; }
  // True once per question: the exit question was asked, and is now answered by showing it.
  static bool TakeExitQuestion();

  // --- a result or the pause panel holds the play
  static bool IsResultOrPauseShown() { return Get().IS_GAME_OVER; }
  static void OnResultShown() { Get().IS_GAME_OVER = true; }
  static void OnPaused() { Get().IS_GAME_OVER = true; }
  static void OnHoldingPanelsClosed() { Get().IS_GAME_OVER = false; }
  // A stage just built is not over: the last stage's result (left by "Next" into a new scene)
  // must not make this stage's buttons act as on a result panel.
  static void OnStageBegun() { Get().IS_GAME_OVER = false; }

  // --- the countdown
  static bool IsTimerRunning() { return Get().IS_RUN_TIMER; }
  static void OnTimerStarted() { Get().IS_RUN_TIMER = true; }
  static void OnTimerStopped() { Get().IS_RUN_TIMER = false; }

  // --- items and the continue
  // An undone tile is on its way back to the board.
  static bool IsUndoTravelling() { return Get().IS_USE_UNDO; }
  static void SetUndoTravelling(bool a_bIsTravelling) { Get().IS_USE_UNDO = a_bIsTravelling; }
  // A continue is being carried out: from its button until the tiles are back.
  static bool IsContinuing() { return Get().IS_RECONTINUE; }
  static void BeginContinue() { Get().IS_RECONTINUE = true; }
  static void EndContinue() { Get().IS_RECONTINUE = false; }

  // --- what the rewarded ad under way was asked for
  static bool IsGiftAdAsked() { return Get().IS_REWARD_ADS_OK; }
  static void AskGiftAd() { Get().IS_REWARD_ADS_OK = true; }
  // True once: the gift box's ad was asked for, and its answer is now taken.
  static bool TakeGiftAd();
  static bool IsDoublingAdAsked() { return Get().IS_DOUBLE_REWARD_ADS; }
  static void AskDoublingAd() { Get().IS_DOUBLE_REWARD_ADS = true; }
  static bool TakeDoublingAd();
  // An ad closed without its reward: neither the gift nor the continue waits for it any more.
  static void DropAdPurposes();

  // --- rewards and the stage's end
  static bool IsChapterRewardPending() { return Get().IS_SET_REWARD_GUAGE; }
  static void OnChapterRewardOpened() { Get().IS_SET_REWARD_GUAGE = true; }
  static void ClearChapterReward() { Get().IS_SET_REWARD_GUAGE = false; }
  static bool IsNothingNextStage() { return Get().IS_NOTHING_NEXT_STAGE; }
  static void MarkNoNextStage() { Get().IS_NOTHING_NEXT_STAGE = true; }
  // True once per mark: the won stage had no successor.
  static bool TakeNoNextStage();
  // The open level whose win shows an ending popup, or 0 (set when the play scene starts).
  static int EndingPopupLevel() { return Get().endingPopupOffset; }
  static void SetEndingPopupLevel(int a_nLevel) { Get().endingPopupOffset = a_nLevel; }

 private:
  static State& Get() { return CStaticState<State>::Get(); }
};
