/*
 * Works out the greedy win rate planned for a stage and checks measured rates against the planned
 * shape. Target takes a base that falls 4.5 points per chapter and subtracts the level's entry in
 * kRise; the band functions widen it by kBandHalfWidth. ShapeProblems compares measured rates with
 * one another, not with the targets.
 */
#include "curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace curve {

namespace {

// Points taken off the base, so a larger entry means a harder level. Breathers need a smaller
// entry than the level before them, and level 20 the largest.
constexpr std::array<double, kLevels> kRise = {0, 2, 0, 5, 7, 9, 4, 10, 12, 6, 12, 14, 16, 9, 15, 17, 10, 18, 11, 22};
constexpr std::array<int, 5> kBreathers = {3, 7, 10, 14, 17};
// Greedy without items, 1,000 deals of seed 1, as chapter 1 was shipped.
constexpr std::array<double, kLevels> kChapter1 = {100.0, 100.0, 100.0, 100.0, 100.0, 99.8, 99.5, 98.8, 99.2, 100.0,
                                                   83.2,  100.0, 88.5,  93.7,  85.5,  63.8, 60.2, 87.1, 86.7, 80.8};

}  // namespace

double Base(int chapter) { return 97.0 - 4.5 * (chapter - 1); }
double Rise(int level) { return kRise[std::clamp(level, 1, kLevels) - 1]; }
double Target(int chapter, int level) { return Base(chapter) - Rise(level); }
double BandLow(int chapter, int level) { return Target(chapter, level) - kBandHalfWidth; }
// Chapter 1, level 1 has target 97, so the upper edge would be 105 without the cap.
double BandHigh(int chapter, int level) { return std::min(100.0, Target(chapter, level) + kBandHalfWidth); }

bool IsBreather(int level) { return std::find(kBreathers.begin(), kBreathers.end(), level) != kBreathers.end(); }

std::vector<std::string> ShapeProblems(const std::vector<double>& rates) {
  std::vector<std::string> problems;
  for (size_t i = 1; i < rates.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    // Equal rates also count as a problem.
    if (IsBreather(level) && !(rates[i] > rates[i - 1]))
      problems.push_back(fmt::format("level {} ({:.1f}) is a breather but not easier than level {} ({:.1f})", level,
                                     rates[i], level - 1, rates[i - 1]));
  }
  if (rates.size() == kLevels) {
    for (int i = 0; i + 1 < kLevels; ++i) {
      if (!(rates[kLevels - 1] < rates[i]))
        problems.push_back(
            fmt::format("level 20 ({:.1f}) is not harder than level {} ({:.1f})", rates[kLevels - 1], i + 1, rates[i]));
    }
  }
  return problems;
}

std::optional<double> ShippedRate(int chapter, int level) {
  if (chapter != 1 || level < 1 || level > kLevels) return std::nullopt;
  return kChapter1[level - 1];
}

}  // namespace curve
