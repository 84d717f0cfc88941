// Written by `quenlode-levels pick`.
#include "stage_picker.h"

const std::vector<StagePick>& ShippedPicks() {
  static const std::vector<StagePick> picks = {};
  return picks;
}
