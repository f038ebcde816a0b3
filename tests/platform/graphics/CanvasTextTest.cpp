#include <gtest/gtest.h>

#include "platform/graphics/Canvas.h"
#include "platform/text/Text1251.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tests/support/SurfacePicture.h"

namespace {

constexpr std::uint32_t kPaper = 0xFFFFFF;
constexpr TColor kCell = 0x00FFFF;  // pixel 0xFFFF00
constexpr TColor kText = 0x000080;  // pixel 0x800000

// Text on a white surface in the default font ("MS Sans Serif" -11, drawn in Liberation Sans).
class CanvasText : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.Bind(&surface, {0, 0}, {0, 0, surface.Width(), surface.Height()});
    canvas.Font().SetColor(kText);
    canvas.Brush().SetColor(kCell);
  }
  void TearDown() override { SaveSurfaceIfFailed(surface); }

  // The smallest rectangle holding every pixel that is not paper (empty when there is none).
  TRect Touched() const {
    TRect r;
    for (int y = 0; y < surface.Height(); ++y)
      for (int x = 0; x < surface.Width(); ++x)
        if (surface.Pixel(x, y) != kPaper) r = r.Union({x, y, x + 1, y + 1});
    return r;
  }
  int CountInRow(int y, std::uint32_t pixel, int left = 0, int right = -1) const {
    if (right < 0) right = surface.Width();
    int n = 0;
    for (int x = left; x < right; ++x) n += surface.Pixel(x, y) == pixel;
    return n;
  }
  bool HasInk(const TRect& r) const {
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (surface.Pixel(x, y) != kPaper && surface.Pixel(x, y) != ColorToPixel(kCell)) return true;
    return false;
  }

  HeadlessBackend backend;  // makes the FreeType text engine current
  TSurface surface{80, 30, kPaper};
  TCanvas canvas;
};

// Pinned to the measures and pixels of the Linux fonts: the suffix keeps them off the Windows runs.
using CanvasTextLinuxFonts = CanvasText;

TEST_F(CanvasTextLinuxFonts, TextOutPaintsTheCellsInTheBrushColourAndGlyphsInTheFontColour) {
  const int width = canvas.TextWidth("Hi");
  canvas.TextOut(3, 2, "Hi");
  EXPECT_EQ(Touched(), (TRect{3, 2, 3 + width, 2 + 13}));
  EXPECT_EQ(surface.Pixel(3, 2), ColorToPixel(kCell));
  // Antialiased glyphs blend the font colour (pixel 0x800000) over the cell (pixel 0xFFFF00):
  // blue stays 0 and green falls with the coverage.
  int inked = 0;
  for (int x = 3; x < 3 + width; ++x) {
    std::uint32_t p = surface.Pixel(x, 6);
    EXPECT_EQ(p & 0xFF, 0u) << "x " << x;
    inked += ((p >> 8) & 0xFF) < 0x80;
  }
  EXPECT_GE(inked, 3);  // the two stems of 'H' and the one of 'i'
  EXPECT_EQ(canvas.PenPos(), (TPoint{3 + width, 2}));
}

TEST_F(CanvasText, TextOutWithAClearBrushLeavesTheBackground) {
  canvas.Brush().SetStyle(bsClear);
  canvas.TextOut(3, 2, "Hi");
  EXPECT_EQ(CountInRow(2, ColorToPixel(kCell)), 0);
  EXPECT_TRUE(HasInk({3, 2, 3 + canvas.TextWidth("Hi"), 15}));
}

TEST_F(CanvasTextLinuxFonts, DrawTextIsClippedAtTheRectanglesEdge) {
  TRect r{2, 2, 20, 10};
  int height = canvas.DrawText("WWWWWWWW", r, DT_LEFT);
  EXPECT_EQ(height, 13);
  EXPECT_EQ(Touched(), r);
  EXPECT_TRUE(HasInk({17, 2, 20, 10}));  // glyphs run right up to the edge
}

TEST_F(CanvasTextLinuxFonts, DrawTextWithNoClipRunsPastTheRectangle) {
  TRect r{2, 2, 20, 10};
  canvas.DrawText("WWWWW", r, DT_NOCLIP);
  EXPECT_EQ(Touched(), (TRect{2, 2, 2 + canvas.TextWidth("WWWWW"), 15}));
}

TEST_F(CanvasTextLinuxFonts, DrawTextPlacesEachLineLeftCentredOrRight) {
  canvas.Brush().SetColor(0x000000);
  const int w = canvas.TextWidth("ab");
  struct Case {
    unsigned format;
    int left;
  };
  for (Case c : {Case{DT_LEFT, 10}, Case{DT_CENTER, (10 + 70 - w) / 2}, Case{DT_RIGHT, 70 - w}}) {
    surface = TSurface(80, 30, kPaper);
    TRect r{10, 0, 70, 30};
    canvas.DrawText("ab", r, c.format);
    EXPECT_EQ(Touched(), (TRect{c.left, 0, c.left + w, 13})) << "format " << c.format;
  }
}

TEST_F(CanvasTextLinuxFonts, LinesBreakOnlyAtLineBreaks) {
  TRect r{0, 0, 80, 30};
  EXPECT_EQ(canvas.DrawText("one two", r, DT_LEFT), 13);
  EXPECT_EQ(canvas.DrawText("one\r\ntwo", r, DT_LEFT), 26);
  EXPECT_EQ(canvas.DrawText("one\ntwo\rthree", r, DT_CALCRECT), 39);
  EXPECT_EQ(r.Right, canvas.TextWidth("three"));
  EXPECT_EQ(r.Bottom, 39);
}

TEST_F(CanvasTextLinuxFonts, WordBreakingWrapsAtSpacesAndKeepsALongWordWhole) {
  TRect r{0, 0, canvas.TextWidth("one two"), 30};
  EXPECT_EQ(canvas.DrawText("one two three", r, DT_WORDBREAK | DT_CALCRECT), 26);
  EXPECT_EQ(r.Right, canvas.TextWidth("one two"));
  r = {0, 0, 5, 30};
  EXPECT_EQ(canvas.DrawText("unbreakable x", r, DT_WORDBREAK | DT_CALCRECT), 26);
  EXPECT_EQ(r.Right, canvas.TextWidth("unbreakable"));
}

TEST_F(CanvasTextLinuxFonts, AnAmpersandUnderlinesTheNextCharacter) {
  canvas.Brush().SetStyle(bsClear);
  TRect r{4, 1, 80, 30};
  canvas.DrawText("&Ab", r, DT_LEFT);
  const int row = 1 + 11;  // the underline row of Liberation Sans at 11 pixels
  const int a = canvas.TextWidth("A");
  EXPECT_EQ(CountInRow(row, ColorToPixel(kText)), a);
  EXPECT_EQ(CountInRow(row, ColorToPixel(kText), 4, 4 + a), a);
  EXPECT_EQ(Touched().Right, 4 + canvas.TextWidth("Ab"));  // the '&' itself takes no room
}

TEST_F(CanvasText, DoubledAmpersandsShowOneAndNoPrefixShowsThemAll) {
  TRect r{0, 0, 80, 30};
  canvas.DrawText("a&&b", r, DT_CALCRECT);
  EXPECT_EQ(r.Right, canvas.TextWidth("a&b"));
  canvas.DrawText("a&&b", r, DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(r.Right, canvas.TextWidth("a&&b"));
  canvas.Brush().SetStyle(bsClear);
  canvas.DrawText("a&&b", r, DT_LEFT);
  EXPECT_EQ(CountInRow(11, ColorToPixel(kText)), 0);  // no underline
}

TEST_F(CanvasTextLinuxFonts, VerticalCentringOfASingleLineReturnsTheTextsBottom) {
  TRect r{0, 0, 80, 30};
  EXPECT_EQ(canvas.DrawText("x", r, DT_SINGLELINE | DT_VCENTER), (30 - 13) / 2 + 13);
  EXPECT_EQ(Touched().Top, (30 - 13) / 2);
}

TEST_F(CanvasTextLinuxFonts, UnderlinedFontsDrawALineUnderTheWholeRun) {
  canvas.Font().SetStyle(fsUnderline);
  canvas.Brush().SetStyle(bsClear);
  canvas.TextOut(0, 0, "a b");
  EXPECT_EQ(CountInRow(11, ColorToPixel(kText)), canvas.TextWidth("a b"));
}

// Each byte, drawn alone, stays inside its cell: its advance wide and one line high.
TEST_F(CanvasTextLinuxFonts, EveryByteDrawsInsideItsCell) {
  canvas.Brush().SetStyle(bsClear);
  for (int c = 1; c < 256; ++c) {
    surface = TSurface(80, 30, kPaper);
    AnsiString text(1, static_cast<char>(c));
    canvas.TextOut(10, 5, text);
    TRect touched = Touched();
    if (touched.IsEmpty()) continue;
    EXPECT_EQ(touched.Intersect({10, 5, 10 + canvas.TextWidth(text), 5 + 13}), touched) << "byte " << c;
  }
}

TEST_F(CanvasText, EveryCyrillicLetterHasAGlyph) {
  AnsiString letters = Utf8ToAnsi("ЁёЂђЃѓЄєЅѕІіЇїЈјЉљЊњЋћЌќЎўЏџҐґ");
  for (int c = 0xC0; c <= 0xFF; ++c) letters += static_cast<char>(c);
  canvas.Brush().SetStyle(bsClear);
  for (char c : letters) {
    surface = TSurface(80, 30, kPaper);
    canvas.TextOut(10, 5, AnsiString(1, c));
    EXPECT_GT(canvas.TextWidth(AnsiString(1, c)), 0) << "byte " << int(static_cast<unsigned char>(c));
    EXPECT_FALSE(Touched().IsEmpty()) << "byte " << int(static_cast<unsigned char>(c));
  }
}

}  // namespace
