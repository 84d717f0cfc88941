#pragma once
// The report's plot: across the stages of a chapter, the share of deals the solver wins and the
// win rate of each policy, 0 to 100 %, drawn by our own code into an RGB image.
#include <string>
#include <vector>

#include "png_writer.h"

struct PlotSeries {
  std::string name;
  uint32_t colour = 0;
  bool asBars = false;         // bars behind the lines (the solver's share)
  std::vector<double> values;  // 0..1 per stage; below 0: no value
};

RgbImage DrawChapterPlot(const std::string& title, const std::vector<std::string>& stageNames,
                         const std::vector<PlotSeries>& series);
