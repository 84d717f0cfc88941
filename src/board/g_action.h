#pragma once
// Game-wide flags and animation timings, alive for the whole run.
#include "board/input_action.h"

class GAction {
 public:
  // Seconds of the press highlight; the tile template's value replaces it.
  static inline float hilightDuration = 0.1f;
  // Nominal seconds of a tile move; the tile template's value replaces it.
  static inline float moveDuration = 0.5f;
  // Board units per second of a tile flying to its destination.
  static inline float moveSpeed = 1200.0f;
  static inline float tileMatchSpeed = 0.2f;
  // Wait before the win and lose checks: half a second plus the frame time at the moment the
  // class is first used. Statics are set before the first frame runs, when the frame time is 0.
  static inline float matchDuration = 0.5f;

  static inline bool IS_USE_UNDO = false;
  static inline bool IS_GAME_OVER = false;
  static inline bool IS_RUN_TIMER = false;
  static inline bool IS_LOAD_OK = false;
  static inline bool IS_NOTHING_NEXT_STAGE = false;
  static inline bool IS_SET_REWARD_GUAGE = false;
  static inline InputAction inputAction = InputAction::DEFAULT;
  static inline int endingPopupOffset = 0;

  // Editor drawing and copy state.
  static inline bool IS_EDITOR_TILE_DRAG = false;
  static inline bool IS_EDITOR_DRAW = false;
  static inline bool IS_COPY_LAYER_EXIST = false;
  static inline int copyLayer = -1;
};
