#pragma once
// The planned difficulty curve (docs/difficulty-curve.md): per stage the share of deals the
// greedy player without items is to win, the band around it a shipped stage keeps, and the
// shape of a chapter (its breathers and its hardest last stage).
#include <optional>
#include <string>
#include <vector>

namespace curve {

constexpr int kLevels = 20;
// Greedy's win rate may miss the target by this many points: the 95 % interval of 1,000 deals
// is about +-3 points, the rest is room for fitting a stage to its target.
constexpr double kBandHalfWidth = 8.0;
// At least this share of a stage's deals must be proven winnable.
constexpr double kFairShare = 0.99;

double Base(int chapter);
double Rise(int level);
// In per cent of deals.
double Target(int chapter, int level);
double BandLow(int chapter, int level);
double BandHigh(int chapter, int level);
// Levels that are to be easier than the stage before them.
bool IsBreather(int level);

// What a chapter's measured greedy win rates (in per cent, levels 1..20 in order) break of the
// curve's shape: a breather not easier than the stage before it, a last stage that is not the
// chapter's hardest. Empty when the shape holds.
std::vector<std::string> ShapeProblems(const std::vector<double>& rates);

// Chapter 1 was shipped before the curve and is kept as it is (scripts play its stages), so its
// stages are held to their measured rates as shipped instead of to the bands; nullopt for other
// chapters.
std::optional<double> ShippedRate(int chapter, int level);

}  // namespace curve
