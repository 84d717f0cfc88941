#pragma once
// The largest stage there can be, for the benchmarks: ten full layers, 720 cells.
#include <vector>

#include "board/g_data.h"
#include "board/save_data.h"

inline StageSaveData FullStage() {
  StageSaveData record;
  record.chapter = 1;
  record.stageLevel = 1;
  std::vector<int> cells(GData::tileCellCnt);
  for (int i = 0; i < GData::tileCellCnt; ++i) cells[i] = i;
  for (int d = 0; d < GData::maxLayerCnt; ++d) record.AddTileList(d, cells);
  return record;
}
