/*
 * Checks the font's defaults, the conversion between point size and pixel height, and when
 * OnChange fires. Size and height are two views of one setting, so setting either changes what the
 * other reads. The rounding they rest on is tested through MulDiv at the end.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Font.h"

namespace {

TEST(Font, DefaultsToTheClassicControlFont) {
  TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Color(), clWindowText);
  EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(font.Style(), 0);
}

TEST(Font, SizeInPointsAndHeightInPixelsConvertAt96Dpi) {
  struct Case {
    int points;
    int height;
  };
  // Points become a height of the opposite sign: 8 * 96 / 72 = 10.67 rounds to 11 and is stored as
  // -11. Back again, 11 * 72 / 96 = 8.25 rounds to 8.
  for (Case c : {Case{8, -11}, Case{9, -12}, Case{10, -13}, Case{12, -16}, Case{0, 0}, Case{-8, 11}}) {
    TFont font;
    font.SetSize(c.points);
    EXPECT_EQ(font.Height(), c.height) << c.points << " pt";
    EXPECT_EQ(font.Size(), c.points) << c.points << " pt";
  }
  TFont font;
  font.SetHeight(13);  // a cell height reads back as a negative size
  EXPECT_EQ(font.Size(), -10);
}

TEST(Font, EachChangeRaisesOnChangeOnceAndAnUnchangedValueNone) {
  TFont font;
  int changes = 0;
  font.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &font);
    ++changes;
  };
  font.SetColor(clNavy);
  font.SetStyle(fsBold);
  font.SetName("Arial");
  font.SetSize(8);  // already -11
  font.SetColor(clNavy);
  // Colour, style and name count once each; the size of 8 and the repeated navy match what is
  // already set.
  EXPECT_EQ(changes, 3);
}

TEST(Font, AssignCopiesEverythingWithOneChange) {
  TFont source;
  source.SetName("Arial");
  source.SetHeight(-12);
  source.SetStyle(fsBold | fsUnderline);
  source.SetColor(clGray);
  source.SetCharset(RUSSIAN_CHARSET);
  TFont target;
  int changes = 0;
  target.OnChange = [&](TObject*) { ++changes; };
  target.Assign(source);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(target.Name(), "Arial");
  EXPECT_EQ(target.Height(), -12);
  EXPECT_EQ(target.Style(), fsBold | fsUnderline);
  EXPECT_EQ(target.Color(), clGray);
  EXPECT_EQ(target.Charset(), RUSSIAN_CHARSET);
  target.Assign(source);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(source.OnChange);
}

TEST(Font, MulDivRoundsHalfAwayFromZero) {
  EXPECT_EQ(MulDiv(8, 96, 72), 11);   // 10.67
  EXPECT_EQ(MulDiv(-11, 72, 96), -8);  // -8.25
  EXPECT_EQ(MulDiv(3, 1, 2), 2);
  EXPECT_EQ(MulDiv(-3, 1, 2), -2);
  EXPECT_EQ(MulDiv(3, -1, 2), -2);
  // A zero divisor gives -1 instead of a division fault.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

}  // namespace
