#include "stage_picker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "curve.h"
#include "solver/solver_random.h"

namespace {

// The size a stage of the chapter is built around: chapter 1 ends at 90 tiles, 5 layers and 10
// kinds; every chapter after it adds about 10 tiles, half a layer and one kind, and within a
// chapter the later levels are a little larger. From chapter 10 on the kinds stay and the tiles
// grow by half as much: with more, nearly every candidate falls far below the last chapters'
// targets (greedy wins 40 % there at most).
double NominalTiles(int chapter, int level) {
  const int grown = std::min(chapter, 10) - 1;
  return 66.0 + 10.0 * grown + 5.0 * std::max(0, chapter - 10) + 30.0 * level / curve::kLevels;
}
int MostLayers(int chapter) { return std::min(10, 4 + (chapter + 1) / 2); }
int NominalKinds(int chapter, int level) {
  return static_cast<int>(std::lround(7.0 + 0.9 * (std::min(chapter, 10) - 1) + 3.0 * level / curve::kLevels));
}

// A stable pseudo-random order of the candidates, so that the ones measured are spread over the
// whole vocabulary and the same on every run.
uint64_t CandidateKey(int chapter, int level, int round, const std::string& name) {
  uint64_t h = solver_random::Mix(static_cast<uint64_t>(round * 10000 + chapter * 100 + level));
  for (char ch : name) h = solver_random::Mix(h ^ static_cast<uint8_t>(ch));
  return h;
}

constexpr int kCandidatesPerStage = 100;

}  // namespace

std::vector<ShapeRecipe> Candidates(int chapter, int level, int round) {
  const double tiles = NominalTiles(chapter, level);
  const int kinds = NominalKinds(chapter, level);
  const int mostLayers = MostLayers(chapter);
  std::vector<std::pair<uint64_t, ShapeRecipe>> all;
  for (int p = 0; p < static_cast<int>(Picture::kCount); ++p) {
    for (int s = 0; s < static_cast<int>(Stacking::kCount); ++s) {
      // The second picture of an alternating stack: a few partners per picture, fixed.
      const int seconds = static_cast<Stacking>(s) == Stacking::kAlternate ? 3 : 1;
      for (int q = 0; q < seconds; ++q) {
        const Picture second = static_cast<Stacking>(s) == Stacking::kAlternate
                                   ? static_cast<Picture>((p + 3 + 4 * q) % static_cast<int>(Picture::kCount))
                                   : Picture::kBlock;
        for (int size = 2; size <= 4; ++size) {
          for (int layers = std::max(2, mostLayers - 6); layers <= mostLayers; ++layers) {
            for (int k = std::max(5, kinds - 6); k <= kinds + 2; ++k) {
              const ShapeRecipe recipe{static_cast<Picture>(p), second, static_cast<Stacking>(s), size, layers, k};
              const auto design = MakeDesign(recipe, level);
              if (!design) continue;
              const int n = TileCount(*design);
              if (n < 0.6 * tiles || n > 1.3 * tiles) continue;
              all.emplace_back(CandidateKey(chapter, level, round, recipe.Name()), recipe);
            }
          }
        }
      }
    }
  }
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ShapeRecipe> picked;
  for (size_t i = 0; i < all.size() && picked.size() < kCandidatesPerStage; ++i) picked.push_back(all[i].second);
  return picked;
}

namespace {

struct Measured {
  ShapeRecipe recipe;
  double rate = 0;  // per cent
};

// Candidates come from MakeDesign's accepted recipes, so every one has a design.
StageSaveData RecordOf(const ShapeRecipe& recipe, int chapter, int level) {
  return ToStageRecord(*MakeDesign(recipe, level), chapter);
}

// Whether a stage measured at `rate` keeps the chapter's shape with the levels before it.
bool KeepsShape(int level, double rate, const std::vector<StagePick>& before) {
  if (curve::IsBreather(level) && !before.empty() && !(rate > before.back().greedy)) return false;
  if (level == curve::kLevels) {
    for (const StagePick& pick : before) {
      if (!(rate < pick.greedy)) return false;
    }
  }
  return true;
}

}  // namespace

namespace {

constexpr int kRounds = 5;

// Screens one round of candidates roughly, measures the closest again over the full run, and
// picks the closest that keeps the chapter's shape and is fair. False when none does.
bool PickFromRound(int chapter, int level, int round, const PickOptions& options, std::vector<StagePick>& picks) {
  const double target = curve::Target(chapter, level);
  std::vector<Measured> screened;
  for (const ShapeRecipe& recipe : Candidates(chapter, level, round)) {
    MeasureOptions rough = options.measure;
    rough.deals = options.screenDeals;
    rough.solveDeals = 0;
    screened.push_back({recipe, 100.0 * MeasureStage(RecordOf(recipe, chapter, level), rough).greedy.rate});
  }
  std::stable_sort(screened.begin(), screened.end(), [&](const Measured& a, const Measured& b) {
    return std::abs(a.rate - target) < std::abs(b.rate - target);
  });
  screened.resize(std::min<size_t>(screened.size(), options.finalists));
  MeasureOptions full = options.measure;
  full.solveDeals = 0;
  for (Measured& m : screened) m.rate = 100.0 * MeasureStage(RecordOf(m.recipe, chapter, level), full).greedy.rate;
  // Closest to the target first; a picture the chapter has shown already counts as two points
  // further off, so that a chapter shows many of the vocabulary's pictures.
  const auto distance = [&](const Measured& m) {
    const bool seen = std::any_of(picks.begin(), picks.end(), [&](const StagePick& pick) {
      return ShapeRecipe::FromName(pick.recipe)->picture == m.recipe.picture;
    });
    return std::abs(m.rate - target) + (seen ? 2.0 : 0.0);
  };
  std::stable_sort(screened.begin(), screened.end(),
                   [&](const Measured& a, const Measured& b) { return distance(a) < distance(b); });
  for (const Measured& m : screened) {
    if (m.rate < curve::BandLow(chapter, level) || m.rate > curve::BandHigh(chapter, level)) continue;
    if (!KeepsShape(level, m.rate, picks)) continue;
    MeasureOptions fair = options.measure;
    fair.deals = 0;
    const StageMeasure judged = MeasureStage(RecordOf(m.recipe, chapter, level), fair);
    if (options.log)
      std::fprintf(options.log, "  %d-%d %s: greedy %.1f (target %.1f), proven %d of %d, unknown %d\n", chapter, level,
                   m.recipe.Name().c_str(), m.rate, target, judged.proven, judged.solved, judged.unknown);
    if (judged.FairShare() < curve::kFairShare) continue;
    picks.push_back({chapter, level, m.recipe.Name(), m.rate});
    return true;
  }
  if (options.log) {
    std::fprintf(options.log, "%d-%d round %d: no candidate fits (target %.1f; closest:", chapter, level, round,
                 target);
    for (const Measured& m : screened) std::fprintf(options.log, " %.1f", m.rate);
    std::fprintf(options.log, ")\n");
  }
  return false;
}

bool PickStage(int chapter, int level, const PickOptions& options, std::vector<StagePick>& picks) {
  for (int round = 0; round < kRounds; ++round) {
    if (PickFromRound(chapter, level, round, options, picks)) return true;
  }
  return false;
}

}  // namespace

std::vector<StagePick> PickChapter(int chapter, const PickOptions& options) {
  std::vector<StagePick> picks;
  for (int level = 1; level <= curve::kLevels; ++level) {
    if (!PickStage(chapter, level, options, picks)) return {};
  }
  return picks;
}
