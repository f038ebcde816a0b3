/*
 * Compares the GDI text engine, and the canvas that draws with it, against GDI called directly.
 * The first tests ask the engine for metrics, faces and substitute names. The GdiCanvasText
 * fixture then draws lines on a memory surface and compares them pixel by pixel with the picture
 * from DrawWithGdi. That reference is built from the canvas's own character widths, so the
 * comparison is about glyph shapes and placing, not about GDI's spacing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/SymbolFace.h"
#include "platform/text/Text1251.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/gdi/GdiTextEngine.h"
#include "tests/platform/backend/gdi/GdiReference.h"
#include "tests/support/SurfacePicture.h"

namespace {

// A pixel value, with red in the high byte. The two colours below are TColor, with red in the low
// byte, and go through ColorToPixel before they are compared with pixels.
constexpr std::uint32_t kPaper = 0xFFFFFF;
constexpr TColor kCell = 0x00FFFF;  // pixel 0xFFFF00
constexpr TColor kText = 0x000080;  // pixel 0x800000
// The same line twice, for the canvas and for GDI; change both together. Each of the 24 characters
// is one byte here, so the advances counted from this string fit the wide one.
const AnsiString kCyrillic = Utf8ToAnsi("Ошибка загрузки настроек");
const std::wstring kCyrillicWide = L"Ошибка загрузки настроек";

TTextMetric MetricsOf(TextEngine& engine, const char* name, int height) {
  TFont font;
  font.SetName(name);
  font.SetHeight(height);
  return engine.Face(font)->Metrics();
}

// Widens byte by byte, which is right for ASCII only.
std::wstring Wide(const char* ascii) { return std::wstring(ascii, ascii + std::strlen(ascii)); }

TEST(GdiTextEngine, MetricsAreGdisOwn) {
  GdiTextEngine engine;
  // The last name does not exist, so the substitute GDI picks has to have matching metrics as
  // well.
  for (const char* name : {"MS Sans Serif", "Arial", "Tahoma", "No Such Font Zorvik"})
    for (int height : {-11, -16, -24, 13, 20}) {
      const TTextMetric m = MetricsOf(engine, name, height);
      const GdiMetrics gdi = MetricsWithGdi(Wide(name), height);
      EXPECT_EQ(m.tmHeight, gdi.Height) << name << " " << height;
      EXPECT_EQ(m.tmAscent, gdi.Ascent) << name << " " << height;
      EXPECT_EQ(m.tmDescent, gdi.Descent) << name << " " << height;
      EXPECT_EQ(m.tmInternalLeading, gdi.InternalLeading) << name << " " << height;
      EXPECT_EQ(m.tmHeight, m.tmAscent + m.tmDescent) << name << " " << height;
    }
}

// Sizes come from the metrics: Windows gives "MS Sans Serif" at -11 a 13-pixel cell, Wine 12.
TEST(GdiTextEngine, HeightsFollowTheClassicRule) {
  GdiTextEngine engine;
  // Negative: the character height, the cell less its internal leading.
  const TTextMetric sans = MetricsOf(engine, "MS Sans Serif", -11);
  // A 13-pixel cell must therefore have a leading of 2, and a 12-pixel cell a leading of 1.
  EXPECT_EQ(sans.tmHeight - sans.tmInternalLeading, 11);
  for (int height : {11, 16, 24, 40}) {
    const TTextMetric character = MetricsOf(engine, "Arial", -height);
    const TTextMetric cell = MetricsOf(engine, "Arial", height);
    EXPECT_NEAR(character.tmHeight - character.tmInternalLeading, height, 1) << height;
    // Positive: the cell height, which holds the character height and its leading.
    EXPECT_NEAR(cell.tmHeight, height, 1) << height;
    // The same number asks for less when positive, because the leading then has to fit inside it.
    EXPECT_LT(cell.tmHeight, character.tmHeight) << height;
  }
}

TEST(GdiTextEngine, FacesAreCachedPerFont) {
  GdiTextEngine engine;
  TFont a;
  TFont b;
  EXPECT_EQ(engine.Face(a), engine.Face(b));
  b.SetStyle(fsBold);
  EXPECT_NE(engine.Face(a), engine.Face(b));
  b.SetStyle(fsUnderline);  // drawn by the canvas, the same face
  EXPECT_EQ(engine.Face(a), engine.Face(b));
  b.SetHeight(-16);
  EXPECT_NE(engine.Face(a), engine.Face(b));
}

TEST(GdiTextEngine, ANameTheSystemLacksGetsGdisSubstitute) {
  GdiTextEngine engine;
  TFont font;
  font.SetName("No Such Font Zorvik");
  // Gives the name of the face GDI really selected, which is how a substitution shows.
  const AnsiString selected = engine.SelectedName(font);
  EXPECT_FALSE(selected.empty());
  EXPECT_NE(selected, font.Name());
  const FontFace& face = *engine.Face(font);
  EXPECT_GT(face.Metrics().tmHeight, 0);
  // Cyrillic letters lie above 0x7F in this code page, so where char is signed they are negative.
  // The first letter is 0xCE: 206 after the cast, -50 without it.
  EXPECT_GT(face.Advance(static_cast<unsigned char>(kCyrillic[0])), 0);
}

// Where GDI has no face of that name (under Wine), it gives another one in its place.
TEST(GdiTextEngine, WithoutTheFontWingdingsThreeIsTheLibrarysOwnFace) {
  GdiTextEngine engine;
  TFont font;
  font.SetName("Wingdings 3");
  font.SetHeight(-24);
  font.SetCharset(SYMBOL_CHARSET);
  // Checks the type of the face, since a substitute from GDI would also have plausible metrics.
  EXPECT_NE(dynamic_cast<const SymbolFace*>(engine.Face(font).get()), nullptr);
}

// The canvas draws one character at a time; the line must come out as GDI draws it whole.
class GdiCanvasText : public ::testing::Test {
 protected:
  // The canvas gets the whole surface as its clip rectangle, with its origin at the corner. Name
  // and height stay at their defaults unless a test sets them.
  void SetUp() override {
    canvas.Bind(&surface, {0, 0}, {0, 0, surface.Width(), surface.Height()});
    canvas.Font().SetColor(kText);
    canvas.Brush().SetColor(kCell);
  }
  void TearDown() override { SaveSurfaceIfFailed(surface); }

  // Every pixel of the reference's box at (x, y): ink where GDI inks, else `background`.
  void ExpectLikeGdi(const GdiReference& gdi, int x, int y, std::uint32_t background) {
    // On a difference, both pictures: '#' ink, '.' none.
    std::string pictures;
    for (int row = 0; row < gdi.Height; ++row) {
      for (int col = 0; col < gdi.Width; ++col) pictures += gdi.At(col, row) ? '#' : '.';
      pictures += "   ";
      for (int col = 0; col < gdi.Width; ++col) pictures += surface.Pixel(x + col, y + row) == ColorToPixel(kText) ? '#' : '.';
      pictures += '\n';
    }
    // The trace is printed only if a check in this scope fails.
    SCOPED_TRACE("GDI, then the canvas:\n" + pictures);
    // Counts the reference's ink, so that two blank pictures cannot pass as equal.
    int inked = 0;
    for (int row = 0; row < gdi.Height; ++row)
      for (int col = 0; col < gdi.Width; ++col) {
        std::uint32_t expected = gdi.At(col, row) ? ColorToPixel(kText) : background;
        inked += gdi.At(col, row);
        // Stops at the first wrong pixel instead of reporting each one. It leaves only this
        // helper; the calling test goes on.
        ASSERT_EQ(surface.Pixel(x + col, y + row), expected) << "at " << col << "," << row;
      }
    EXPECT_GT(inked, 0);
  }
  // GDI's drawing of the line, each character at the canvas's advance for it.
  GdiReference Gdi(const std::wstring& face, bool underline, const AnsiString& text) {
    std::vector<int> advances;
    // Measured one character at a time, as the canvas draws. The text must be as long as
    // kCyrillicWide, which is what gets drawn, or DrawWithGdi throws.
    for (char c : text) advances.push_back(canvas.TextWidth(AnsiString(1, c)));
    // The fixed -11 relies on the tests leaving the canvas font at its default height.
    return DrawWithGdi(face, -11, underline, kCyrillicWide, advances);
  }
  // Right and Bottom are exclusive, so adjoining rectangles count no pixel twice.
  int CountNot(std::uint32_t pixel, const TRect& r) const {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += surface.Pixel(x, y) != pixel;
    return n;
  }

  // Declared first, so it exists before the canvas and outlives it.
  HeadlessBackend backend;  // makes the GDI text engine current
  TSurface surface{220, 40, kPaper};
  TCanvas canvas;
};

TEST_F(GdiCanvasText, CyrillicTextIsInkedWhereGdiInksIt) {
  for (const char* name : {"MS Sans Serif", "Arial"}) {
    // Assigning keeps the object the canvas was bound to, and the unchanged size keeps its clip
    // rectangle valid.
    surface = TSurface(220, 40, kPaper);
    canvas.Font().SetName(name);
    const int width = canvas.TextWidth(kCyrillic);
    const int height = canvas.TextHeight(kCyrillic);
    GdiReference gdi = Gdi(Wide(name), false, kCyrillic);
    // The reference's width is the sum of single-character widths, so this also checks that the
    // whole line measures the same. The sizes must agree before the boxes can be compared.
    ASSERT_EQ(width, gdi.Width) << name;
    ASSERT_EQ(height, gdi.Height) << name;
    // The offset leaves paper on the left and above, where stray drawing would show in the counts
    // below.
    canvas.TextOut(5, 7, kCyrillic);
    ExpectLikeGdi(gdi, 5, 7, ColorToPixel(kCell));
    // Nothing outside the line's cells.
    EXPECT_EQ(CountNot(kPaper, {0, 0, 220, 7}) + CountNot(kPaper, {0, 7 + height, 220, 40}) +
                  CountNot(kPaper, {0, 7, 5, 7 + height}) + CountNot(kPaper, {5 + width, 7, 220, 7 + height}),
              0)
        << name;
  }
}

TEST_F(GdiCanvasText, DistinctCyrillicLettersHaveDistinctGlyphs) {
  const AnsiString letters = Utf8ToAnsi("ОшибкзгрунтеЖЯ");
  const int height = canvas.TextHeight(letters);
  std::vector<std::vector<std::uint32_t>> seen;
  int x = 0;
  for (char c : letters) {
    const AnsiString one(1, c);
    const int w = canvas.TextWidth(one);
    canvas.TextOut(x, 0, one);
    std::vector<std::uint32_t> cell;
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < w; ++col) cell.push_back(surface.Pixel(x + col, row));
    // Letters of different widths differ already in the number of pixels; those of equal width
    // must differ in ink. A placeholder glyph drawn for several letters would fail here.
    for (const auto& other : seen) EXPECT_NE(cell, other) << AnsiToUtf8(one);
    seen.push_back(cell);
    // Moves on by the letter's width so that no cell is drawn over the one before.
    x += w;
  }
}

TEST_F(GdiCanvasText, AClearBrushKeepsTheBackgroundUnderTheText) {
  // With no cell painted, the pixels between the strokes must still be paper, hence kPaper as the
  // expected background.
  canvas.Brush().SetStyle(bsClear);
  GdiReference gdi = Gdi(L"MS Sans Serif", false, kCyrillic);
  canvas.TextOut(5, 7, kCyrillic);
  ExpectLikeGdi(gdi, 5, 7, kPaper);
}

TEST_F(GdiCanvasText, AnUnderlinedLineIsUnderlinedWhereGdiPutsTheLine) {
  // The engine's face ignores underlining and the canvas adds the line itself, whereas GDI draws
  // it as part of the font. The comparison covers its position and thickness.
  canvas.Font().SetStyle(fsUnderline);
  canvas.Font().SetName("Arial");
  GdiReference gdi = Gdi(L"Arial", true, kCyrillic);
  canvas.TextOut(5, 7, kCyrillic);
  ExpectLikeGdi(gdi, 5, 7, ColorToPixel(kCell));
}

TEST_F(GdiCanvasText, GlyphsKeepToTheClipRectangle) {
  // 30 by 7 pixels, smaller than the line both ways, so the glyphs are cut on the right and at the
  // bottom.
  TRect r{10, 5, 40, 12};
  const int lineHeight = canvas.TextHeight(kCyrillic);
  // The result is the full line height, not the 7 rows that were visible.
  EXPECT_EQ(canvas.DrawText(kCyrillic, r, DT_LEFT), lineHeight);
  // Equal counts for the surface and the rectangle mean that nothing was drawn outside it.
  EXPECT_EQ(CountNot(kPaper, {0, 0, 220, 40}), CountNot(kPaper, r));
  EXPECT_EQ(CountNot(kPaper, r), r.Width() * r.Height());  // the cell fills the rectangle
  EXPECT_GT(CountNot(ColorToPixel(kCell), r), 0);
}

}  // namespace
