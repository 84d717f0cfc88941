/*
 * Checks qe::evaluate, which turns a curve and a progress t into an eased value. One test walks
 * kAllEases for the exact ends; the others compare chosen curves with worked values, look at the
 * joint of the two-part curves and measure how far OutBack overshoots. A curve added to Ease has
 * its ends checked here only once it is also listed in kAllEases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/anim/easing.h"

namespace {

using qe::Ease;

constexpr Ease kAllEases[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad, Ease::InOutQuad,
                              Ease::OutCubic, Ease::InOutSine, Ease::OutBack, Ease::InExpo,
                              Ease::OutExpo,  Ease::InOutExpo, Ease::InBack};

TEST(Easing, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
  for (Ease e : kAllEases) {
    SCOPED_TRACE(static_cast<int>(e));
    // Exact equality matters most for the exponential curves: the bare formula 2^(10t - 10) gives
    // about 0.001 at t = 0, not 0.
    EXPECT_EQ(qe::evaluate(e, 0.f), 0.f);
    EXPECT_EQ(qe::evaluate(e, 1.f), 1.f);
    // Outside the range the ends hold, and a NaN progress is treated as the start.
    EXPECT_EQ(qe::evaluate(e, -0.5f), 0.f);
    EXPECT_EQ(qe::evaluate(e, 3.f), 1.f);
    EXPECT_EQ(qe::evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.f);
  }
}

TEST(Easing, KnownValuesInsideTheRange) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::OutBack, 0.5f, 1.0876975f},  // 1 + 2.70158 * (-1/8) + 1.70158 / 4
      {Ease::InExpo, 0.5f, 0.03125f},     // 2^-5
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InOutExpo, 0.75f, 0.984375f}, {Ease::InBack, 0.5f, -0.0876975f},  // 2.70158 / 8 - 1.70158 / 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " t " << c.t);
    EXPECT_NEAR(qe::evaluate(c.ease, c.t), c.expected, 1e-6f);
  }
}

TEST(Easing, PiecewiseCurvesJoinAtTheMiddle) {
  for (Ease e : {Ease::InOutQuad, Ease::InOutExpo}) {
    SCOPED_TRACE(static_cast<int>(e));
    // Just below the joint InOutExpo gives 2^(20 * 0.4999 - 10) / 2, about 0.4993, hence the wider
    // tolerance than at 0.5 itself.
    EXPECT_NEAR(qe::evaluate(e, 0.4999f), 0.5f, 1e-3f);
    EXPECT_NEAR(qe::evaluate(e, 0.5f), 0.5f, 1e-6f);
  }
}

TEST(Easing, BackOutOvershootsThenSettles) {
  float peak = 0;
  // The curve is highest near t = 0.58, at about 1.1, so steps of 0.01 come close enough to find
  // the peak.
  for (int i = 1; i < 100; ++i) peak = std::max(peak, qe::evaluate(Ease::OutBack, i / 100.f));
  // The customary overshoot peaks about 10 % past the end.
  EXPECT_GT(peak, 1.09f);
  EXPECT_LT(peak, 1.11f);
  EXPECT_EQ(qe::evaluate(Ease::OutBack, 1.f), 1.f);
}

}  // namespace
