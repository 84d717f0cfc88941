#pragma once

// The axis a paging scroll view turns its pages along.
enum class EScrollDirection {
  NONE = -1,
  VERTICAL = 0,
  HORIZONTAL = 1,
  MAX_VALUE = 2,
};
