// A canvas bound at a scale: the controls' units mapped to the surface's pixels by the edge
// rule, lines and the focus rectangle at the pixels' resolution, text from the larger font,
// pictures drawn for the scale or else enlarged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/support/SurfacePicture.h"

namespace {

using Rows = std::vector<std::string>;

constexpr std::uint32_t kPaper = 0xFFFFFF;
constexpr TColor kInk = 0xFF0000;   // pixel 0x0000FF
constexpr TColor kFill = 0x00FF00;  // pixel 0x00FF00

class CanvasScale : public ::testing::Test {
 protected:
  void TearDown() override { SaveSurfaceIfFailed(surface); }
  // A surface of w x h units at the scale, the canvas over all of it.
  void Reset(int quarters, int w, int h) {
    scale = TScale::FromQuarters(quarters);
    surface = TSurface(scale.Map(w), scale.Map(h), kPaper);
    canvas.Bind(&surface, {0, 0}, {0, 0, w, h}, scale);
    canvas.Pen().SetColor(kInk);
    canvas.Brush().SetColor(kFill);
  }
  Rows Shown() const {
    return Picture(surface, {0, 0, surface.Width(), surface.Height()},
                   {{kPaper, '.'}, {ColorToPixel(kInk), '#'}, {ColorToPixel(kFill), 'o'}, {0x000000, '*'}});
  }
  // Rows of ink counted per pixel row of a rectangle.
  int InkRows(const TRect& r, std::uint32_t paper) const {
    int rows = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (surface.Pixel(x, y) != paper) {
          ++rows;
          break;
        }
    return rows;
  }

  HeadlessBackend backend;  // the text engine
  TScale scale;
  TSurface surface;
  TCanvas canvas;
};

// Rectangles that meet in units meet in pixels at every scale: no paper between them, none
// drawn twice (each strip keeps its own colour up to the shared mapped edge).
TEST_F(CanvasScale, NeighboursStayNeighboursAtEveryScale) {
  for (int q : {4, 5, 6, 7, 8, 9, 10, 12, 16}) {
    Reset(q, 23, 3);
    const int edges[] = {0, 1, 2, 5, 6, 9, 13, 14, 19, 23};
    for (std::size_t i = 0; i + 1 < std::size(edges); ++i) {
      canvas.Brush().SetColor(i % 2 ? kInk : kFill);
      canvas.FillRect({edges[i], 0, edges[i + 1], 3});
    }
    for (int x = 0; x < surface.Width(); ++x) {
      int unit = scale.Unmap(x);
      std::size_t strip = 0;
      while (edges[strip + 1] <= unit) ++strip;
      ASSERT_EQ(surface.Pixel(x, 1), ColorToPixel(strip % 2 ? kInk : kFill)) << "quarters " << q << " x " << x;
    }
  }
}

TEST_F(CanvasScale, OriginAndClipAreUnitsMappedWhenPixelsAreTouched) {
  Reset(6, 8, 4);
  canvas.Bind(&surface, {2, 1}, {2, 1, 6, 4}, scale);
  EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 4, 3}));
  canvas.FillRect({-5, -5, 50, 50});
  // Units 2..6 x 1..4 are pixels 3..9 x 2..6 at 1.5.
  TRect ink;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (surface.Pixel(x, y) != kPaper) ink = ink.Union({x, y, x + 1, y + 1});
  EXPECT_EQ(ink, (TRect{3, 2, 9, 6}));
}

TEST_F(CanvasScale, AOnePixelPenIsTwoPixelsWideAtTwoAndStaysInsideTheMappedRectangle) {
  Reset(8, 5, 4);
  canvas.Rectangle(0, 0, 5, 4);
  EXPECT_EQ(Shown(), (Rows{"##########", "##########", "##oooooo##", "##oooooo##", "##oooooo##", "##oooooo##",
                           "##########", "##########"}));
}

TEST_F(CanvasScale, FramesOfOneUnitNestWithoutGapsAtOneAndAHalf) {
  Reset(6, 6, 6);
  canvas.Brush().SetColor(kInk);
  for (int i = 0; i < 2; ++i) canvas.FrameRect({i, i, 6 - i, 6 - i});
  // Two rings of units 0 and 1: pixels 0..3 (Map(2) = 3) from each side, paper inside.
  EXPECT_EQ(Shown(), (Rows{"#########", "#########", "#########", "###...###", "###...###", "###...###",
                           "#########", "#########", "#########"}));
}

TEST_F(CanvasScale, TheFocusRectangleIsOnePixelDottedOnTheMappedOutlineAndUndoesItself) {
  Reset(8, 4, 3);
  canvas.DrawFocusRect({0, 0, 4, 3});
  EXPECT_EQ(Shown()[0], "*.*.*.*.");
  EXPECT_EQ(Shown()[1], ".......*");
  EXPECT_EQ(Shown()[2], "*.......");
  EXPECT_EQ(Shown()[5], ".*.*.*.*");
  canvas.DrawFocusRect({0, 0, 4, 3});
  EXPECT_EQ(InkRows({0, 0, surface.Width(), surface.Height()}, kPaper), 0);
}

TEST_F(CanvasScale, SetPixelFillsTheUnitsSquareAndInvertRectInvertsEveryPixel) {
  Reset(6, 3, 2);
  canvas.SetPixel(1, 0, kInk);
  EXPECT_EQ(Shown(), (Rows{"..#..", "..#..", "....."}));
  EXPECT_EQ(canvas.Pixel(1, 0), kInk);
  canvas.InvertRect({0, 0, 3, 2});
  EXPECT_EQ(surface.Pixel(0, 0), 0x000000u);
  EXPECT_EQ(surface.Pixel(2, 1), 0xFFFF00u);
}

// A picture without a drawing for the scale is enlarged unit by unit, its key colour left out.
TEST_F(CanvasScale, APictureWithoutADrawingForTheScaleIsEnlarged) {
  Reset(8, 4, 2);
  TBitmap bitmap;
  bitmap.SetSize(2, 1);
  bitmap.Canvas().SetPixel(0, 0, kInk);
  bitmap.Canvas().SetPixel(1, 0, clFuchsia);
  bitmap.SetTransparentColor(clFuchsia);
  bitmap.SetTransparent(true);
  canvas.Draw(1, 1, bitmap);
  EXPECT_EQ(Shown(), (Rows{"........", "........", "..##....", "..##...."}));
}

// Text: the same width and height in units as at 1, glyphs from the font at the scaled height.
TEST_F(CanvasScale, TextMeasuresInUnitsAndDrawsTheLargerFontNotEnlargedPixels) {
  Reset(4, 40, 20);
  const int width = canvas.TextWidth("Hg8");
  const int height = canvas.TextHeight("Hg8");
  canvas.Brush().SetStyle(bsClear);
  canvas.Font().SetColor(kInk);
  canvas.TextOut(2, 2, "8");
  const int rowsAtOne = InkRows({0, 0, surface.Width(), surface.Height()}, kPaper);
  Reset(8, 40, 20);
  EXPECT_EQ(canvas.TextWidth("Hg8"), width);
  EXPECT_EQ(canvas.TextHeight("Hg8"), height);
  canvas.Brush().SetStyle(bsClear);
  canvas.Font().SetColor(kInk);
  canvas.TextOut(2, 2, "8");
  const int rowsAtTwo = InkRows({0, 0, surface.Width(), surface.Height()}, kPaper);
  EXPECT_GE(rowsAtTwo, 2 * rowsAtOne - 2);
  EXPECT_LE(rowsAtTwo, 2 * rowsAtOne + 2);
  // Enlarged pixels would make every pair of rows 2k, 2k + 1 the same; the larger font does not.
  bool pairsDiffer = false;
  for (int y = 0; y + 1 < surface.Height(); y += 2)
    for (int x = 0; x < surface.Width(); ++x) pairsDiffer |= surface.Pixel(x, y) != surface.Pixel(x, y + 1);
  EXPECT_TRUE(pairsDiffer);
}

}  // namespace
