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
// | flag (old name)        | written by (call)                                        | read by |
// |------------------------|----------------------------------------------------------|---------|
// | win, loss declared     | InventoryHandler (DeclareWin, DeclareLoss), the           | ResultHandler, the autoplay bridge |
// | (isPlayerWin/Lose)     | developers' skip button (DeclareWin); ResultHandler        |         |
// |                        | (TakeWin, TakeLoss); GData::ResetGData (ResetResult)       |         |
// | pending back-key action| the above with a result; KeyManager (ResetInputAction,    | KeyManager (IsInputBlocked), PopupHandler, |
// | (inputAction)          | AskExit); PopupHandler (TakeExitQuestion)                 | ResultHandler, the autoplay bridge |
// | held by a panel        | ResultHandler (OnResultShown), ButtonHandler::PausePlay   | ButtonHandler::ShowAdsOnBtn: a result |
// | (IS_GAME_OVER)         | (OnPaused), ButtonHandler::ResumePlayWhenNothingHolds     | button's press takes an interstitial turn |
// |                        | (OnHoldingPanelsClosed), StageTileHandler::BeginPlay      |         |
// |                        | (OnStageBegun)                                            |         |
// | countdown runs         | TimerHandler (OnTimerStarted, OnTimerStopped),            | TimerHandler, InventoryHandler::FeedTimer |
// | (IS_RUN_TIMER)         | InventoryHandler::FeedTimer (OnTimerStarted),             |         |
// |                        | ResultHandler (OnTimerStopped)                            |         |
// | undo travelling        | StageTileHandler (SetUndoTravelling)                      | the autoplay bridge |
// | (IS_USE_UNDO)          |                                                           |         |
// | continuing             | ButtonHandler (BeginContinue, EndContinue), StageTileHandler | StageTileHandler::Undo4Tiles, |
// | (IS_RECONTINUE)        | ::Undo4Tiles (EndContinue), reward_ads_flow (EndContinue) | InventoryHandler, reward_ads_flow |
// | gift ad asked          | ButtonHandler::OnAdsOkBtn (AskGiftAd), reward_ads_flow    | ButtonHandler::OnAdsOkBtn, reward_ads_flow |
// | (IS_REWARD_ADS_OK)     | (TakeGiftAd, DropAdPurposes)                              |         |
// | doubling ad asked      | ButtonHandler::GetRewardShowAd (AskDoublingAd),           | reward_ads_flow |
// | (IS_DOUBLE_REWARD_ADS) | reward_ads_flow (TakeDoublingAd)                          |         |
// | chapter reward pending | ZtRewardGuage (OnChapterRewardOpened), ItemManager and    | ButtonHandler::StagePanelReward, RewardHandler |
// | (IS_SET_REWARD_GUAGE)  | ButtonHandler::GetReward (ClearChapterReward)             |         |
// | no next stage          | ResultHandler (MarkNoNextStage, TakeNoNextStage)          | ResultHandler |
// | (IS_NOTHING_NEXT_STAGE)|                                                           |         |
// | ending popup level     | MyPlaySceneManager (SetEndingPopupLevel)                  | ResultHandler |
// | (endingPopupOffset)    |                                                           |         |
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
