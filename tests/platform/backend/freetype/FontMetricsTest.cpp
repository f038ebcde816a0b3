/*
 * Pins down how the FreeType text engine turns a font request into a file, a pixel size and a
 * face. The tests go from names to files, then from heights to metrics, and last to cached faces
 * and their advances. Expected numbers rest on Liberation Sans, so the tests need that font
 * installed, and DejaVu Sans for one of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/Font.h"
#include "platform/backend/freetype/FreeTypeTextEngine.h"

namespace {

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare file name comes back whole.
std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

TTextMetric MetricsOf(FreeTypeTextEngine& engine, const char* name, int height, TFontStyles style = 0) {
  TFont font;
  font.SetName(name);
  font.SetHeight(height);
  font.SetStyle(style);
  return engine.Face(font)->Metrics();
}

TEST(FontMetrics, TheClassicSansNamesMapToLiberationSans) {
  FreeTypeTextEngine engine;
  for (const char* name : {"MS Sans Serif", "Arial", "arial"}) {
    EXPECT_EQ(FileName(engine.FontFile(name, 0)), "LiberationSans-Regular.ttf") << name;
    EXPECT_EQ(FileName(engine.FontFile(name, fsBold)), "LiberationSans-Bold.ttf") << name;
  }
}

TEST(FontMetrics, UnknownNamesFallBackToTheDefaultFace) {
  FreeTypeTextEngine engine;
  for (const char* name : {"Marlett", "No Such Font", ""}) {
    EXPECT_EQ(FileName(engine.FontFile(name, 0)), "LiberationSans-Regular.ttf") << name;
    TFont font;
    font.SetName(name);
    // No height is set, so this also fixes the default font's line at 13 pixels.
    EXPECT_EQ(engine.Face(font)->Metrics().tmHeight, 13) << name;
  }
}

TEST(FontMetrics, AnInstalledFaceIsUsedByItsOwnName) {
  FreeTypeTextEngine engine;
  EXPECT_EQ(FileName(engine.FontFile("DejaVu Sans", 0)), "DejaVuSans.ttf");
}

// Liberation Sans declares 1854 units above and 434 below the baseline in 2048 per em. At 11
// pixels per em that is 9.96 and 2.33 pixels; whole pixels that hold them give 10 + 3 = 13, the
// line the classic 8-point control font has.
TEST(FontMetrics, HeightMinusElevenGivesAThirteenPixelLine) {
  FreeTypeTextEngine engine;
  for (TFontStyles style : {TFontStyles{0}, fsBold}) {
    TTextMetric m = MetricsOf(engine, "MS Sans Serif", -11, style);
    EXPECT_EQ(m.tmHeight, 13);
    EXPECT_EQ(m.tmAscent, 10);
    EXPECT_EQ(m.tmDescent, 3);
    // The cell less the em size: 13 - 11 = 2.
    EXPECT_EQ(m.tmInternalLeading, 2);
    EXPECT_EQ(m.tmExternalLeading, 0);
  }
}

TEST(FontMetrics, APositiveHeightIsTheCellHeight) {
  FreeTypeTextEngine engine;
  for (int cell : {10, 13, 14, 16, 20, 30}) {
    TTextMetric m = MetricsOf(engine, "Arial", cell);
    EXPECT_EQ(m.tmHeight, cell) << cell;
  }
  // A 13-pixel cell must lead back to the same ascent as an em of 11, the reverse of the
  // calculation above.
  TTextMetric thirteen = MetricsOf(engine, "Arial", 13);
  TTextMetric minusEleven = MetricsOf(engine, "Arial", -11);
  EXPECT_EQ(thirteen.tmAscent, minusEleven.tmAscent);
}

TEST(FontMetrics, LargerFontsHaveTallerCells) {
  FreeTypeTextEngine engine;
  int previous = 0;
  for (int height = -6; height >= -40; --height) {
    TTextMetric m = MetricsOf(engine, "Arial", height);
    EXPECT_GE(m.tmHeight, -height) << height;
    // Neighbouring sizes may share a height: 10 pixels per em give 9.05 and 2.12, which round up
    // to 10 + 3 = 13, just as 11 does.
    EXPECT_GE(m.tmHeight, previous) << height;
    previous = m.tmHeight;
  }
}

TEST(FontMetrics, FacesAreCachedPerFont) {
  FreeTypeTextEngine engine;
  TFont a;
  TFont b;
  b.SetColor(clNavy);  // the colour does not make another face
  // Compares the returned pointers, so equal metrics in two separate faces would not pass.
  EXPECT_EQ(engine.Face(a), engine.Face(b));
  b.SetStyle(fsBold);
  EXPECT_NE(engine.Face(a), engine.Face(b));
}

TEST(FontMetrics, BoldDigitsAreNoNarrowerThanRegularOnes) {
  FreeTypeTextEngine engine;
  TFont regular;
  TFont bold;
  bold.SetStyle(fsBold);
  for (char c = '0'; c <= '9'; ++c) {
    EXPECT_GT(engine.Face(regular)->Advance(static_cast<unsigned char>(c)), 0);
    // Equal widths are allowed, since rounding to whole pixels can hide the difference at small
    // sizes.
    EXPECT_GE(engine.Face(bold)->Advance(static_cast<unsigned char>(c)),
              engine.Face(regular)->Advance(static_cast<unsigned char>(c)));
  }
}

// The classic "MS Sans Serif" is a bitmap font: asked for an em size between two of its sizes,
// the font mapper takes the smaller one, so the tiles' -12 shows as -11 does. Other names scale.
TEST(FontMetrics, MsSansSerifKeepsToTheSizesOfTheBitmapFont) {
  FreeTypeTextEngine engine;
  struct Case {
    int Height;
    int SameAs;
  };
  // SameAs is the em size expected after rounding down. The cell height 14 belongs to an em of 12,
  // which lies between 11 and 13 and so becomes 11. Arial serves as the yardstick because it maps
  // to the same files but scales freely.
  for (Case c : {Case{-12, -11}, Case{-13, -13}, Case{-15, -13}, Case{-16, -16}, Case{-18, -16}, Case{14, -11},
                 Case{-33, -33}, Case{-9, -9}}) {
    for (TFontStyles style : {TFontStyles{0}, fsBold}) {
      TTextMetric m = MetricsOf(engine, "MS Sans Serif", c.Height, style);
      TTextMetric expected = MetricsOf(engine, "Arial", c.SameAs, style);
      EXPECT_EQ(m.tmHeight, expected.tmHeight) << c.Height;
      EXPECT_EQ(m.tmAscent, expected.tmAscent) << c.Height;
    }
  }
  EXPECT_EQ(MetricsOf(engine, "Arial", -12).tmHeight, 14);
  EXPECT_EQ(MetricsOf(engine, "ms sans serif", -12).tmHeight, 13);

  // The name stays at TFont's default, which must round -12 to -11 too for the advances to agree.
  TFont sans;
  sans.SetHeight(-12);
  sans.SetStyle(fsBold);
  TFont arial;
  arial.SetName("Arial");
  arial.SetHeight(-11);
  arial.SetStyle(fsBold);
  EXPECT_EQ(engine.Face(sans)->Advance('0'), engine.Face(arial)->Advance('0'));
  // Both fonts now have the same file, style and requested height but differ in real size, so a
  // cache keyed on those three alone would hand out the wrong face.
  arial.SetHeight(-12);
  EXPECT_GT(engine.Face(arial)->Advance('0'), engine.Face(sans)->Advance('0'))
      << "the same file and height, yet another size";
}

}  // namespace
