// The scale's one rule for edges, its way back for pixels, and what it makes of odd dpi values.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/graphics/Scale.h"

namespace {

// A dpi becomes quarter steps by rounding dpi / 24 and keeping the result within 4 to 16: 110
// gives 4.58 and so 5, 100 gives 4.17 and so 4. Infinity counts as no usable number and gives 4,
// while the finite 10000 is held at 16.
TEST(Scale, DpiGivesQuarterStepsFromOneToFourAndOneForWhatIsNotAPositiveNumber) {
  const struct {
    double dpi;
    int quarters;
  } cases[] = {{96, 4},   {120, 5},  {144, 6},     {168, 7},   {192, 8},    {288, 12}, {384, 16},
               {110, 5},  {100, 4},  {10000, 16},  {0, 4},     {-144, 4},   {1, 4},    {48, 4},
               {std::numeric_limits<double>::quiet_NaN(), 4}, {std::numeric_limits<double>::infinity(), 4}};
  for (const auto& c : cases) EXPECT_EQ(TScale::ForDpi(c.dpi).Quarters(), c.quarters) << c.dpi;
  EXPECT_EQ(TScale::FromQuarters(0).Quarters(), 4);
  EXPECT_EQ(TScale::FromQuarters(40).Quarters(), 16);
}

// Halves round up: at 6 quarters 117 * 1.5 = 175.5 gives 176 and 83 * 1.5 = 124.5 gives 125.
TEST(Scale, TheCompactWindowMapsToTheSizesTheScreenShows) {
  const struct {
    int quarters, w, h;
  } cases[] = {{4, 117, 83}, {5, 146, 104}, {6, 176, 125}, {7, 205, 145}, {8, 234, 166}, {12, 351, 249}};
  for (const auto& c : cases) {
    TScale s = TScale::FromQuarters(c.quarters);
    EXPECT_EQ(s.Map(117), c.w) << c.quarters;
    EXPECT_EQ(s.Map(83), c.h) << c.quarters;
    EXPECT_EQ(s.Map(117), static_cast<int>(std::floor(117 * s.Factor() + 0.5)));
  }
}

// Every pixel belongs to exactly one unit, every unit has at least one pixel, mapped edges come
// back as they went, and neighbouring rectangles share their mapped edge.
TEST(Scale, EdgesRoundTripAndEveryPixelBelongsToTheUnitWhoseSpanHoldsIt) {
  for (int q = TScale::kMinQuarters; q <= TScale::kMaxQuarters; ++q) {
    TScale s = TScale::FromQuarters(q);
    // Negative units matter because the rounding must go the same way on both sides of zero. At 6
    // quarters unit -1 holds pixel -1, unit 0 holds pixels 0 and 1, and unit 1 holds pixel 2.
    for (int v = -40; v <= 40; ++v) {
      ASSERT_EQ(s.Unmap(s.Map(v)), v) << q << " " << v;
      ASSERT_GE(s.Map(v + 1) - s.Map(v), 1) << q << " " << v;
      for (int d = s.Map(v); d < s.Map(v + 1); ++d) ASSERT_EQ(s.Unmap(d), v) << q << " " << d;
    }
    TRect left{3, 2, 10, 9}, right{10, 2, 17, 9};
    EXPECT_EQ(s.Map(left).Right, s.Map(right).Left);
  }
}

// Doubling either limit leaves the int range, so Map has to stop at the limit instead of
// overflowing.
TEST(Scale, FarEdgesStopAtTheEndOfTheIntRange) {
  TScale two = TScale::FromQuarters(8);
  EXPECT_EQ(two.Map(INT_MAX), INT_MAX);
  EXPECT_EQ(two.Map(INT_MIN), INT_MIN);
  EXPECT_EQ(two.Unmap(INT_MAX), INT_MAX / 2);
}

// Font heights are cut toward zero, not floored: -11 * 1.5 = -16.5 gives -16. A line never gets
// thinner than one pixel, even for width 0.
TEST(Scale, LinesAreFloorOfWidthTimesScaleAndFontsKeepTheirSign) {
  TScale s = TScale::FromQuarters(6);
  EXPECT_EQ(s.LineWidth(1), 1);
  EXPECT_EQ(s.LineWidth(2), 3);
  EXPECT_EQ(s.LineWidth(0), 1);
  EXPECT_EQ(TScale::FromQuarters(8).LineWidth(1), 2);
  EXPECT_EQ(s.FontHeight(-11), -16);
  EXPECT_EQ(s.FontHeight(13), 19);
  EXPECT_EQ(TScale::FromQuarters(5).FontHeight(-11), -13);
}

TEST(Scale, AScaleTooLargeForTheScreenStepsDownUntilTheWindowFits) {
  TScale four = TScale::FromQuarters(16);
  EXPECT_EQ(four.FittingIn(117, 83, 1920, 1080).Quarters(), 16);
  EXPECT_EQ(four.FittingIn(117, 83, 300, 1080).Quarters(), 10);  // 117 * 2.5 = 292.5
  EXPECT_EQ(four.FittingIn(117, 83, 1920, 200).Quarters(), 9);   // 83 * 2.25 = 186.75
  // Not even the smallest scale fits here, so the search ends at 4 quarters.
  EXPECT_EQ(four.FittingIn(117, 83, 50, 50).Quarters(), 4);
  // A screen size of zero sets no limit, and the scale stays as it was.
  EXPECT_EQ(four.FittingIn(117, 83, 0, 0).Quarters(), 16);
}

}  // namespace
