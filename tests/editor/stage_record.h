#pragma once
// A stage record as the editor builds one: layer d holds layers[d], in depth order.
#include <vector>

#include "board/save_data.h"

inline StageSaveData StageRecord(int chapter, int level, const std::vector<std::vector<int>>& layers, int limit = 0) {
  StageSaveData record;
  record.chapter = chapter;
  record.stageLevel = level;
  record.limitTileMaxTypes = limit;
  for (size_t d = 0; d < layers.size(); ++d) record.AddTileList(static_cast<int>(d), layers[d]);
  return record;
}
