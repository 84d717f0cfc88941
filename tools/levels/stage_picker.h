#pragma once
// Picks, per stage of a chapter, among candidate designs from the shape vocabulary the one whose
// measured greedy win rate lies closest to the stage's target, keeps the chapter's shape (its
// breathers easier than the stage before, its last stage the hardest) and whose deals the solver
// proves winnable.
#include <cstdio>
#include <string>
#include <vector>

#include "shape_stack.h"
#include "stage_measure.h"

struct StagePick {
  int chapter = 0;
  int level = 0;
  std::string recipe;  // ShapeRecipe::Name()
  double greedy = 0;   // measured when picked, per cent
};

// The picks the shipped stages were made from (chapter_picks.cpp, written by `pick`).
const std::vector<StagePick>& ShippedPicks();

// The recipes tried for a stage: sizes, layers and kinds that rise with the chapter and the level.
// Each round draws another sample of them.
std::vector<ShapeRecipe> Candidates(int chapter, int level, int round);

struct PickOptions {
  int screenDeals = 200;  // a first, rough rate for every candidate
  int finalists = 12;     // candidates measured again over the full run
  MeasureOptions measure;
  std::FILE* log = nullptr;
};

// The chapter's 20 picks, or an empty list when some stage found no candidate that fits.
std::vector<StagePick> PickChapter(int chapter, const PickOptions& options);
