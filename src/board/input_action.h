#pragma once
// The pending back-key action, read by the result handling and the back key.
enum class InputAction : int {
  DEFAULT = -1,
  A_OPEN_EXIT_PANEL = 0,
  A_OPEN_RESULT = 1,
};
