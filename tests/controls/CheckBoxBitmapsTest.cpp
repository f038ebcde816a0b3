// The seven check box bitmaps compiled into the program: sizes, colours and key-coloured areas.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/core/Types.h"

namespace {

// Red sits in the low byte, so Rgb(206, 203, 189) is 0xBDCBCE.
constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr TColor kMagenta = Rgb(255, 0, 255);
constexpr TColor kPale = Rgb(206, 203, 189);

int Red(TColor c) { return c & 0xFF; }
int Green(TColor c) { return (c >> 8) & 0xFF; }
int Blue(TColor c) { return (c >> 16) & 0xFF; }
// A plain sum from 0 to 765, with no weighting by channel: enough to tell lighter from darker.
int Lightness(TColor c) { return Red(c) + Green(c) + Blue(c); }

struct Loaded {
  explicit Loaded(const char* name) { bitmap.LoadFromResourceName(HInstance, name); }
  TColor operator()(int x, int y) { return bitmap.Canvas().Pixel(x, y); }
  TBitmap bitmap;
};

struct GradientCase {
  const char* Name;
  int Size;
  TColor TopLeft;
  TColor BottomRight;
};

class CheckBoxGradient : public ::testing::TestWithParam<GradientCase> {};

// Darkest at the top left, lightening step by step to the bottom right.
TEST_P(CheckBoxGradient, RunsDiagonallyBetweenItsTwoColours) {
  const GradientCase& c = GetParam();
  Loaded px(c.Name);
  // The sizes are asserted before any pixel is read, since the reads below rely on them.
  ASSERT_EQ(px.bitmap.Width(), c.Size);
  ASSERT_EQ(px.bitmap.Height(), c.Size);
  EXPECT_EQ(px(0, 0), c.TopLeft);
  EXPECT_EQ(px(c.Size - 1, c.Size - 1), c.BottomRight);
  for (int y = 0; y < c.Size; ++y)
    for (int x = 0; x < c.Size; ++x) {
      // Each pixel is compared with its left and upper neighbours, where it has them. Equal
      // lightness passes, so a step may span several pixels.
      if (x > 0) {
        EXPECT_GE(Lightness(px(x, y)), Lightness(px(x - 1, y))) << x << "," << y;
      }
      if (y > 0) {
        EXPECT_GE(Lightness(px(x, y)), Lightness(px(x, y - 1))) << x << "," << y;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, CheckBoxGradient,
                         ::testing::Values(GradientCase{"CB_UNPRESS", 11, Rgb(222, 223, 214), Rgb(255, 255, 255)},
                                           GradientCase{"CB_PRESS", 11, Rgb(181, 178, 165), Rgb(247, 239, 222)},
                                           GradientCase{"CB_GRAYED", 7, Rgb(107, 186, 107), Rgb(115, 199, 115)}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CheckBoxBitmaps, PressedFaceIsDarkerThanTheNormalOne) {
  Loaded normal("CB_UNPRESS");
  Loaded pressed("CB_PRESS");
  // Strictly darker at every pixel, not just on average. At the top left that is 181 + 178 + 165 =
  // 524 against 222 + 223 + 214 = 659.
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 11; ++x) EXPECT_LT(Lightness(pressed(x, y)), Lightness(normal(x, y))) << x << "," << y;
}

TEST(CheckBoxBitmaps, GrayedMarkStaysGreen) {
  Loaded px("CB_GRAYED");
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) {
      TColor c = px(x, y);
      // The darker corner has green 186 against 107 + 60 = 167, the lighter one 199 against 115 +
      // 60 = 175.
      EXPECT_GT(Green(c), Red(c) + 60);
      EXPECT_EQ(Red(c), Blue(c));
    }
}

// Two pixels of yellow to orange around a 7 by 7 centre of the key colour.
TEST(CheckBoxBitmaps, HoverRingIsTwoPixelsWideAroundAMagentaCentre) {
  Loaded px("CB_BORDER");
  ASSERT_EQ(px.bitmap.Width(), 11);
  ASSERT_EQ(px.bitmap.Height(), 11);
  EXPECT_EQ(px(0, 0), Rgb(255, 243, 206));
  EXPECT_EQ(px(10, 10), Rgb(255, 178, 49));
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 11; ++x) {
      // Columns and rows 2 to 8 are seven pixels, which leaves (11 - 7) / 2 = 2 on each side.
      bool centre = x >= 2 && x <= 8 && y >= 2 && y <= 8;
      if (centre) {
        EXPECT_EQ(px(x, y), kMagenta) << x << "," << y;
      } else {
        // Both checks are needed: magenta also has red 255, so red alone would not tell the ring
        // from the key colour.
        EXPECT_NE(px(x, y), kMagenta) << x << "," << y;
        EXPECT_EQ(Red(px(x, y)), 255) << x << "," << y;
      }
    }
}

// The tick: ink on magenta, with the bottom-left pixel magenta so that it is the automatic key.
TEST(CheckBoxBitmaps, TicksShareOneShapeInTheirOwnInk) {
  Loaded tick("CB_FLAG");
  Loaded pale("CB_DISFLAG");
  ASSERT_EQ(tick.bitmap.Width(), 7);
  ASSERT_EQ(tick.bitmap.Height(), 7);
  ASSERT_EQ(pale.bitmap.Width(), 7);
  ASSERT_EQ(pale.bitmap.Height(), 7);
  EXPECT_EQ(tick(0, 6), kMagenta);
  EXPECT_EQ(tick.bitmap.TransparentColor(), kMagenta);
  int ink = 0;
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) {
      // The dark tick decides where ink belongs, and the pale one must match it pixel for pixel.
      bool inked = tick(x, y) != kMagenta;
      if (inked) {
        ++ink;
        EXPECT_EQ(tick(x, y), Rgb(33, 162, 33)) << x << "," << y;
      }
      EXPECT_EQ(pale(x, y), inked ? kPale : kMagenta) << x << "," << y;
    }
  // Of 49 pixels, 11 to 39 may be ink, which rules out an empty or a filled picture.
  EXPECT_GT(ink, 10);
  EXPECT_LT(ink, 40);
}

// The bottom-left pixel is pale like the rest, so taking it as the transparent key would make the
// whole mark vanish. The mark has to be drawn opaque.
TEST(CheckBoxBitmaps, DisabledGrayedMarkIsOnePaleSquare) {
  Loaded px("CB_DISGRAYED");
  ASSERT_EQ(px.bitmap.Width(), 7);
  ASSERT_EQ(px.bitmap.Height(), 7);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(px(x, y), kPale) << x << "," << y;
}

}  // namespace
