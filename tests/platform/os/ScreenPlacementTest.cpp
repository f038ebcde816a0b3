// Where a window opens when its saved position may lie on a screen that is gone.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/os/ScreenPlacement.h"

namespace {

struct Case {
  const char* Name;
  TPoint Asked;
  std::vector<TRect> Screens;
  TPoint Expected;
};

const TRect kLeftScreen{0, 0, 1280, 1024};
const TRect kRightScreen{1280, 0, 3200, 1080};  // taller, beside the first

class KeepReachableTest : public ::testing::TestWithParam<Case> {};

TEST_P(KeepReachableTest, OpensWhereASquareOfTwentyPixelsCanBeGrabbed) {
  const Case& c = GetParam();
  const TPoint at = KeepReachable(c.Asked.X, c.Asked.Y, 117, 83, c.Screens);
  EXPECT_EQ(at.X, c.Expected.X);
  EXPECT_EQ(at.Y, c.Expected.Y);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, KeepReachableTest,
    ::testing::Values(Case{"NoScreenKnown", {5000, 4000}, {}, {5000, 4000}},
                      Case{"Inside", {189, 170}, {kLeftScreen}, {189, 170}},
                      Case{"TwentyPixelsOnTheRightEdge", {1260, 100}, {kLeftScreen}, {1260, 100}},
                      Case{"NineteenPixelsOnTheRightEdge", {1261, 100}, {kLeftScreen}, {1163, 100}},
                      Case{"TwentyPixelsAboveTheTop", {100, -63}, {kLeftScreen}, {100, -63}},
                      Case{"FarBelowAndRight", {5000, 4000}, {kLeftScreen}, {1163, 941}},
                      Case{"FarLeftAndAbove", {-5000, -4000}, {kLeftScreen}, {0, 0}},
                      Case{"LargestPosition", {INT_MAX, INT_MAX}, {kLeftScreen}, {1163, 941}},
                      Case{"SmallestPosition", {INT_MIN, INT_MIN}, {kLeftScreen}, {0, 0}},
                      // Across two screens: a piece on either one keeps the window where it is.
                      Case{"OnTheSecondScreen", {2000, 1000}, {kLeftScreen, kRightScreen}, {2000, 1000}},
                      Case{"OverTheSeam", {1200, 50}, {kLeftScreen, kRightScreen}, {1200, 50}},
                      Case{"BelowTheShorterButOnTheTaller", {1250, 1030}, {kLeftScreen, kRightScreen}, {1250, 1030}},
                      // Ten rows on the taller screen: it is the nearest, and the least move
                      // puts the window wholly on it.
                      Case{"TenRowsOnTheTallerScreen", {1250, 1070}, {kLeftScreen, kRightScreen}, {1280, 997}},
                      Case{"PastTheSecondScreen", {9000, 500}, {kLeftScreen, kRightScreen}, {3083, 500}},
                      Case{"ScreenNarrowerThanTheWindow", {500, 500}, {{0, 0, 100, 60}}, {0, 0}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

}  // namespace
