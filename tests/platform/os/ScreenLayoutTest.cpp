// The screens with their own scales: each keeps its corner in units and measures from it at its
// scale; windows and the pointer are mapped on the screen that holds them, or the nearest one.
#include <gtest/gtest.h>

#include <vector>

#include "platform/os/ScreenLayout.h"

namespace {

TScale Q(int quarters) { return TScale::FromQuarters(quarters); }

// A 175 % laptop and a 100 % monitor on its right, a 200 % one below the laptop.
const ScreenLayout kLayout({{{0, 0, 1920, 1080}, Q(7)}, {{1920, 0, 3840, 1080}, Q(4)}, {{0, 1080, 3840, 3240}, Q(8)}},
                           Q(6));

TEST(ScreenLayout, EachScreenKeepsItsCornerAndMeasuresItsSizeAtItsScale) {
  EXPECT_EQ(kLayout.UnitRects(),
            (std::vector<TRect>{{0, 0, 1097, 617}, {1920, 0, 3840, 1080}, {0, 1080, 1920, 2160}}));
}

TEST(ScreenLayout, AWindowIsMappedOnTheScreenThatHoldsMostOfIt) {
  const struct {
    TRect Units;
    TScale Scale;
    TPoint Pixels;
    bool OnOneScreen;
  } cases[] = {
      {{100, 100, 217, 183}, Q(7), {175, 175}, true},      // on the laptop
      {{2000, 50, 2117, 133}, Q(4), {2000, 50}, true},     // on the monitor, where units are pixels
      {{1050, 100, 1167, 183}, Q(7), {1838, 175}, false},  // mostly on the laptop's units, past its edge
      {{1500, 100, 1617, 183}, Q(4), {1500, 100}, false},  // between the two in units: the nearest
      {{10, 1500, 127, 1583}, Q(8), {20, 1920}, true},     // on the lower screen: from its corner
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Units.Left) + "," + std::to_string(c.Units.Top));
    EXPECT_EQ(kLayout.ScaleAt(c.Units), c.Scale);
    const TPoint corner = kLayout.CornerToPixels(c.Units);
    EXPECT_EQ(corner, c.Pixels);
    // And back: the window's pixels give a corner in units that puts it at the same pixels (the
    // same corner where the window lies on one screen), so that the system's report of the place
    // moves nothing.
    const TRect pixels{corner.X, corner.Y, corner.X + c.Scale.Map(c.Units.Width()),
                       corner.Y + c.Scale.Map(c.Units.Height())};
    const TPoint back = kLayout.CornerToUnits(pixels);
    if (c.OnOneScreen) {
      EXPECT_EQ(back, (TPoint{c.Units.Left, c.Units.Top}));
    }
    const TRect again = TRect{c.Units}.Offset(back.X - c.Units.Left, back.Y - c.Units.Top);
    EXPECT_EQ(kLayout.CornerToPixels(again), corner);
  }
}

TEST(ScreenLayout, ThePointerIsMeasuredOnTheScreenItIsOn) {
  EXPECT_EQ(kLayout.PointToUnits({700, 350}), (TPoint{400, 200}));
  EXPECT_EQ(kLayout.PointToUnits({1919, 0}), (TPoint{1096, 0}));
  EXPECT_EQ(kLayout.PointToUnits({1920, 0}), (TPoint{1920, 0}));
  EXPECT_EQ(kLayout.PointToUnits({3000, 1080}), (TPoint{1500, 1080}));
  EXPECT_EQ(kLayout.PointToUnits({5000, 500}), (TPoint{5000, 500}));  // off every screen: the nearest
}

TEST(ScreenLayout, WithoutScreensEveryPlaceIsAtTheFallbackScaleFromZero) {
  const ScreenLayout none({}, Q(6));
  EXPECT_TRUE(none.UnitRects().empty());
  EXPECT_EQ(none.ScaleAt({5000, 4000, 5117, 4083}), Q(6));
  EXPECT_EQ(none.CornerToPixels({100, -100, 217, -17}), (TPoint{150, -150}));
  EXPECT_EQ(none.PointToUnits({150, -150}), (TPoint{100, -100}));
}

}  // namespace
