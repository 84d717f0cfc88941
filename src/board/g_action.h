#pragma once
// Game-wide flags and animation timings, alive for the whole run. The flags of the stage being
// played belong to PlayStatus (board/play_status.h), which says who writes and who reads each;
// the names here are read-only views of them.
#include "board/input_action.h"
#include "board/play_status.h"
#include "framework/core/static_state.h"

class GAction {
 public:
  // --- the state of the run (one struct, so that a reset cannot forget a field)
  struct State {
    // Seconds of the press highlight; the tile template's value replaces it.
    float hilightDuration = 0.1f;
    // Nominal seconds of a tile move; the tile template's value replaces it.
    float moveDuration = 0.5f;
    // Board units per second of a tile flying to its destination: the bar's width in about half
    // a second.
    float moveSpeed = 1200.0f;
    // Base seconds of the shrink that clears a triple.
    float tileMatchSpeed = 0.2f;
    // The wait before the win and lose tests. It is 0.5 s plus the frame time at the moment the
    // class is first used; MatchDurationFor() computes it when the first frame time is known.
    float matchDuration = 0.5f;
    // The player record is loaded and may be saved: set by the title scene (MyTitleSceneManager)
    // once it has read or written the record; read by the back key and the title before saving.
    bool IS_LOAD_OK = false;
    bool IS_EDITOR_TILE_DRAG = false;
    bool IS_EDITOR_DRAW = false;
    bool IS_COPY_LAYER_EXIST = false;
    int copyLayer = -1;
    bool operator==(const State&) const = default;
  };
  static float& hilightDuration() { return Shared().hilightDuration; }
  static float& moveDuration() { return Shared().moveDuration; }
  static float& moveSpeed() { return Shared().moveSpeed; }
  static float& tileMatchSpeed() { return Shared().tileMatchSpeed; }
  static float& matchDuration() { return Shared().matchDuration; }
  static bool& IS_LOAD_OK() { return Shared().IS_LOAD_OK; }
  // --- read-only views of the play's flags (PlayStatus changes them)
  static bool IS_USE_UNDO() { return PlayStatus::IsUndoTravelling(); }
  // A result or the pause panel is up; a result button's press then takes an interstitial turn.
  static bool IS_GAME_OVER() { return PlayStatus::IsResultOrPauseShown(); }
  static bool IS_RUN_TIMER() { return PlayStatus::IsTimerRunning(); }
  static bool IS_NOTHING_NEXT_STAGE() { return PlayStatus::IsNothingNextStage(); }
  static bool IS_SET_REWARD_GUAGE() { return PlayStatus::IsChapterRewardPending(); }
  static InputAction inputAction() { return PlayStatus::PendingAction(); }
  static int endingPopupOffset() { return PlayStatus::EndingPopupLevel(); }
  static bool& IS_EDITOR_TILE_DRAG() { return Shared().IS_EDITOR_TILE_DRAG; }
  static bool& IS_EDITOR_DRAW() { return Shared().IS_EDITOR_DRAW; }
  static bool& IS_COPY_LAYER_EXIST() { return Shared().IS_COPY_LAYER_EXIST; }
  static int& copyLayer() { return Shared().copyLayer; }

  // 0.5 s plus one frame: the tests then run after the frame in which the wait began is over.
  static float MatchDurationFor(float a_fFrameTime) { return 0.5f + a_fFrameTime; }

 private:
  static State& Shared() { return CStaticState<State>::Get(); }
};
