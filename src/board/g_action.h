#pragma once
// Game-wide flags and animation timings, alive for the whole run.
#include "board/input_action.h"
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
    bool IS_USE_UNDO = false;            // an undone tile is on its way back to the board
    bool IS_GAME_OVER = false;           // a result or the pause panel is up
    bool IS_RUN_TIMER = false;           // the stage timer counts down
    bool IS_LOAD_OK = false;             // the player record is loaded and may be saved
    bool IS_NOTHING_NEXT_STAGE = false;  // no stage follows the one just won
    bool IS_SET_REWARD_GUAGE = false;    // the pending reward is the chapter reward
    bool IS_RECONTINUE = false;          // a continue is being carried out (the button's flag)
    bool IS_REWARD_ADS_OK = false;       // the rewarded ad asked for is the gift box's
    bool IS_DOUBLE_REWARD_ADS = false;   // the rewarded ad asked for doubles the reward panel's goods
    InputAction inputAction = InputAction::DEFAULT;
    int endingPopupOffset = 0;  // the level whose ending shows a popup (set at scene start)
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
  static bool& IS_USE_UNDO() { return Shared().IS_USE_UNDO; }
  static bool& IS_GAME_OVER() { return Shared().IS_GAME_OVER; }
  static bool& IS_RUN_TIMER() { return Shared().IS_RUN_TIMER; }
  static bool& IS_LOAD_OK() { return Shared().IS_LOAD_OK; }
  static bool& IS_NOTHING_NEXT_STAGE() { return Shared().IS_NOTHING_NEXT_STAGE; }
  static bool& IS_SET_REWARD_GUAGE() { return Shared().IS_SET_REWARD_GUAGE; }
  static bool& IS_RECONTINUE() { return Shared().IS_RECONTINUE; }
  static bool& IS_REWARD_ADS_OK() { return Shared().IS_REWARD_ADS_OK; }
  static bool& IS_DOUBLE_REWARD_ADS() { return Shared().IS_DOUBLE_REWARD_ADS; }
  static InputAction& inputAction() { return Shared().inputAction; }
  static int& endingPopupOffset() { return Shared().endingPopupOffset; }
  static bool& IS_EDITOR_TILE_DRAG() { return Shared().IS_EDITOR_TILE_DRAG; }
  static bool& IS_EDITOR_DRAW() { return Shared().IS_EDITOR_DRAW; }
  static bool& IS_COPY_LAYER_EXIST() { return Shared().IS_COPY_LAYER_EXIST; }
  static int& copyLayer() { return Shared().copyLayer; }

  // 0.5 s plus one frame: the tests then run after the frame in which the wait began is over.
  static float MatchDurationFor(float a_fFrameTime) { return 0.5f + a_fFrameTime; }

 private:
  static State& Shared() { return CStaticState<State>::Get(); }
};
