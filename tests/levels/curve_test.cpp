#include "curve.h"

#include <gtest/gtest.h>

namespace {

std::vector<double> Targets(int chapter) {
  std::vector<double> rates;
  for (int level = 1; level <= curve::kLevels; ++level) rates.push_back(curve::Target(chapter, level));
  return rates;
}

TEST(Curve, TargetsAndBands) {
  struct Case {
    int chapter, level;
    double target, low, high;
  };
  const Case cases[] = {
      {1, 1, 97.0, 89.0, 100.0},  // the band is cut at 100 %
      {4, 1, 83.5, 75.5, 91.5},
      {8, 13, 49.5, 41.5, 57.5},
      {12, 20, 25.5, 17.5, 33.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level));
    EXPECT_DOUBLE_EQ(curve::Target(c.chapter, c.level), c.target);
    EXPECT_DOUBLE_EQ(curve::BandLow(c.chapter, c.level), c.low);
    EXPECT_DOUBLE_EQ(curve::BandHigh(c.chapter, c.level), c.high);
  }
}

// The planned targets keep the chapter's shape; a breather that is not easier than the stage
// before it, or a last stage that is not the hardest, is named.
TEST(Curve, ShapeProblemsNameTheBrokenLevels) {
  for (int chapter = 1; chapter <= 12; ++chapter) EXPECT_TRUE(curve::ShapeProblems(Targets(chapter)).empty());

  std::vector<double> flatBreather = Targets(5);
  flatBreather[6] = flatBreather[5];  // level 7 as hard as level 6
  const auto flat = curve::ShapeProblems(flatBreather);
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_NE(flat[0].find("level 7"), std::string::npos);

  std::vector<double> easyLast = Targets(5);
  easyLast[19] = easyLast[17];  // level 20 only as hard as level 18
  const auto last = curve::ShapeProblems(easyLast);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_NE(last[0].find("level 18"), std::string::npos);
}

TEST(Curve, OnlyChapterOneHasShippedRates) {
  EXPECT_DOUBLE_EQ(curve::ShippedRate(1, 20).value_or(-1), 80.8);
  EXPECT_FALSE(curve::ShippedRate(2, 1));
  EXPECT_FALSE(curve::ShippedRate(1, 21));
}

}  // namespace
