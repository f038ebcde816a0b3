#include <gtest/gtest.h>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/SymbolFace.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tests/support/SurfacePicture.h"

namespace {

constexpr std::uint32_t kBlue = 0x73AAE8;  // tile blue as a pixel
constexpr std::uint32_t kWhite = 0xFFFFFF;

TEST(SymbolFace, StandsInForWingdings3InAnyCase) {
  EXPECT_TRUE(SymbolFace::Serves("Wingdings 3"));
  EXPECT_TRUE(SymbolFace::Serves("WINGDINGS 3"));
  EXPECT_FALSE(SymbolFace::Serves("Wingdings"));
  EXPECT_FALSE(SymbolFace::Serves("Arial"));

  HeadlessBackend backend;  // makes the system's text engine current
  TextEngine& engine = CurrentTextEngine();
  TFont font;
  font.SetName("Wingdings 3");
  font.SetHeight(-24);
  EXPECT_NE(dynamic_cast<const SymbolFace*>(engine.Face(font).get()), nullptr);
  EXPECT_EQ(engine.Face(font), engine.Face(font));
}

// Pinned to the measures and pixels of the Linux fonts: the suffix keeps them off the Windows runs.
TEST(SymbolFaceLinuxFonts, MetricsFollowTheDefaultSansFace) {
  HeadlessBackend backend;
  TextEngine& engine = CurrentTextEngine();
  for (int height : {-11, -16, -24, 13, 28}) {
    TFont sans;
    sans.SetName("Arial");
    sans.SetHeight(height);
    const TTextMetric& expected = engine.Face(sans)->Metrics();
    SymbolFace face(height);
    EXPECT_EQ(face.Metrics().tmHeight, expected.tmHeight) << height;
    EXPECT_EQ(face.Metrics().tmAscent, expected.tmAscent) << height;
  }
}

// On the settings button (29 x 21, caption centred at W div 2 - TW div 2, H div 2 - TH div 2) the
// triangle's middle row and middle column fall on the button's middle row and column.
TEST(SymbolFace, TheTriangleIsCentredOnTheSettingsButton) {
  SymbolFace face(-24);
  const int tw = face.Advance('1');
  const int th = face.Metrics().tmHeight;
  const TRect box = face.TriangleBox().Offset(29 / 2 - tw / 2, 21 / 2 - th / 2);
  EXPECT_EQ(box.Height() % 2, 1);
  EXPECT_EQ(box.Top + box.Height() / 2, 10);
  EXPECT_EQ(box.Left + box.Width() / 2, 14);
  EXPECT_GE(box.Top, 3);
  EXPECT_LE(box.Bottom, 18);
  EXPECT_GT(box.Width(), box.Height() / 2);
}

TEST(SymbolFace, DrawsARightPointingTriangleForOneAndNothingElse) {
  SymbolFace face(-24);
  const TRect t = face.TriangleBox();
  TSurface surface(40, 40, kBlue);
  face.DrawChar(surface, 0, 0, '1', kWhite, {0, 0, 40, 40});
  const int middle = t.Top + t.Height() / 2;
  // The base column is solid from the top row to the bottom row; the tip is in the middle row.
  for (int y = t.Top; y < t.Bottom; ++y) EXPECT_NE(surface.Pixel(t.Left, y), kBlue) << y;
  EXPECT_EQ(surface.Pixel(t.Left, middle), kWhite);
  EXPECT_EQ(surface.Pixel(t.Left + t.Width() / 2, middle), kWhite);
  EXPECT_NE(surface.Pixel(t.Right - 1, middle), kBlue);
  // Nothing outside the box; the far corners of the box stay untouched.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (!t.Contains({x, y})) {
        EXPECT_EQ(surface.Pixel(x, y), kBlue) << x << "," << y;
      }
  EXPECT_EQ(surface.Pixel(t.Right - 1, t.Top), kBlue);
  EXPECT_EQ(surface.Pixel(t.Right - 1, t.Bottom - 1), kBlue);
  // Mirror image about the middle row.
  for (int y = t.Top; y < t.Bottom; ++y)
    for (int x = t.Left; x < t.Right; ++x)
      EXPECT_EQ(surface.Pixel(x, y), surface.Pixel(x, 2 * middle - y)) << x << "," << y;
  if (HasFailure()) SaveSurfaceIfFailed(surface);

  TSurface blank(40, 40, kBlue);
  for (unsigned char c : {'0', '2', 'A', 'u', ' '}) face.DrawChar(blank, 0, 0, c, kWhite, {0, 0, 40, 40});
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(blank.Pixel(x, y), kBlue);
  EXPECT_GT(face.Advance('2'), 0);
}

TEST(SymbolFace, DrawingKeepsToTheClipAndTheCell) {
  SymbolFace face(-24);
  const TRect t = face.TriangleBox();
  TSurface surface(40, 40, kBlue);
  const TRect clip{0, 0, 40, t.Top + 3};
  face.DrawChar(surface, 0, 0, '1', kWhite, clip);
  for (int y = clip.Bottom; y < 40; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(surface.Pixel(x, y), kBlue) << x << "," << y;
  EXPECT_NE(surface.Pixel(t.Left, t.Top), kBlue);
  // A cell partly off the surface is cut, not written out of bounds.
  TSurface small(5, 5, kBlue);
  face.DrawChar(small, -3, -12, '1', kWhite, {-100, -100, 100, 100});
}

TEST(SymbolFace, TheCanvasDrawsItThroughTheFontName) {
  HeadlessBackend backend;
  TSurface surface(29, 21, kBlue);
  TCanvas canvas;
  canvas.Bind(&surface, {0, 0}, {0, 0, 29, 21});
  canvas.Font().SetName("Wingdings 3");
  canvas.Font().SetCharset(SYMBOL_CHARSET);
  canvas.Font().SetHeight(-24);
  canvas.Font().SetColor(clWhite);
  canvas.Brush().SetColor(0xE8AA73);
  const int tw = canvas.TextWidth("1");
  const int th = canvas.TextHeight("1");
  canvas.TextOut(29 / 2 - tw / 2, 21 / 2 - th / 2, "1");
  EXPECT_EQ(surface.Pixel(14, 10), kWhite);
  EXPECT_EQ(surface.Pixel(2, 2), kBlue);
  EXPECT_EQ(surface.Pixel(26, 18), kBlue);
  if (HasFailure()) SaveSurfaceIfFailed(surface);
}

}  // namespace
