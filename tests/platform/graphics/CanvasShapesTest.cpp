/*
 * Draws small shapes through a canvas onto an in-memory surface and compares the result with
 * pictures written as rows of characters. The fixture owns both: Reset gives the surface a new
 * size and binds the canvas over all of it, the test draws, and Shown turns the pixels back into
 * text. Tests that need an origin or a narrower clip bind the canvas themselves, and the focus
 * rectangle tests call Picture with their own colour table. Expected rows run top to bottom, so a
 * string's index is y and a character's index is x.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/Canvas.h"
#include "platform/core/Exception.h"
#include "tests/support/SurfacePicture.h"

namespace {

using Rows = std::vector<std::string>;

// A pixel value, with red in the high byte. The two colours below are TColor values with red in
// the low byte, so Shown passes them through ColorToPixel before comparing.
constexpr std::uint32_t kPaper = 0xFFFFFF;
constexpr TColor kInk = 0xFF0000;   // drawn as pixel 0x0000FF
constexpr TColor kFill = 0x00FF00;  // drawn as pixel 0x00FF00

// A white surface with a canvas over all of it, read back as '.' paper, '#' ink, 'o' fill.
class CanvasShapes : public ::testing::Test {
 protected:
  void TearDown() override { SaveSurfaceIfFailed(surface); }
  // Must come before any drawing, since the canvas starts unbound and the surface has no size.
  // Tests that compare two drawings call it again to start from clean paper.
  void Reset(int w, int h) {
    surface = TSurface(w, h, kPaper);
    canvas.Bind(&surface, {0, 0}, {0, 0, w, h});
    canvas.Pen().SetColor(kInk);
    canvas.Brush().SetColor(kFill);
  }
  // Reads the whole surface, not only the clip, so stray pixels outside the expected shape show up
  // as a difference.
  Rows Shown() const {
    return Picture(surface, {0, 0, surface.Width(), surface.Height()},
                   {{kPaper, '.'}, {ColorToPixel(kInk), '#'}, {ColorToPixel(kFill), 'o'}});
  }

  TSurface surface;
  // Bound to the address of surface, and declared after it so that it is destroyed first.
  TCanvas canvas;
};

TEST_F(CanvasShapes, FillRectLeavesTheRightColumnAndBottomRowOut) {
  Reset(5, 4);
  // Right and bottom are exclusive: {1, 1, 3, 3} covers columns 1 and 2 of rows 1 and 2.
  canvas.FillRect({1, 1, 3, 3});
  EXPECT_EQ(Shown(), (Rows{".....", ".oo..", ".oo..", "....."}));
}

TEST_F(CanvasShapes, FrameRectIsOnePixelInTheBrushColour) {
  Reset(6, 5);
  canvas.Brush().SetColor(kInk);
  canvas.FrameRect({1, 1, 5, 4});
  EXPECT_EQ(Shown(), (Rows{"......", ".####.", ".#..#.", ".####.", "......"}));
}

TEST_F(CanvasShapes, NestedFramesMakeABorderOfThatManyRings) {
  Reset(7, 6);
  canvas.Brush().SetColor(kInk);
  // Each pass shrinks the frame by one pixel a side: {0, 0, 7, 6}, then {1, 1, 6, 5}. That leaves
  // columns 2 to 4 of rows 2 and 3 as paper.
  for (int i = 0; i < 2; ++i) canvas.FrameRect({i, i, 7 - i, 6 - i});
  EXPECT_EQ(Shown(), (Rows{"#######", "#######", "##...##", "##...##", "#######", "#######"}));
}

TEST_F(CanvasShapes, RectangleHasAOnePixelOutlineAroundTheBrushFill) {
  Reset(6, 5);
  canvas.Rectangle(0, 0, 5, 4);
  EXPECT_EQ(Shown(), (Rows{"#####.", "#ooo#.", "#ooo#.", "#####.", "......"}));
}

// The pen is centred on the outermost pixels: a 3-pixel pen reaches one pixel outside (clipped
// away here) and leaves two rings visible inside.
TEST_F(CanvasShapes, AThreePixelPenLeavesTwoRingsInsideTheRectangle) {
  Reset(8, 7);
  canvas.Pen().SetWidth(3);
  canvas.Rectangle(0, 0, 8, 7);
  EXPECT_EQ(Shown(), (Rows{"########", "########", "##oooo##", "##oooo##", "##oooo##", "########",
                           "########"}));
}

TEST_F(CanvasShapes, AThreePixelPenReachesOnePixelOutsideWhereThereIsRoom) {
  Reset(9, 8);
  canvas.Pen().SetWidth(3);
  canvas.Brush().SetStyle(bsClear);
  // The outline runs along columns 2 and 6 and rows 2 and 5. Widened by one pixel each way, the
  // top band takes rows 1 to 3 and the bottom band rows 4 to 6, so they meet and no interior
  // remains.
  canvas.Rectangle(2, 2, 7, 6);
  EXPECT_EQ(Shown(), (Rows{".........", ".#######.", ".#######.", ".#######.", ".#######.", ".#######.",
                           ".#######.", "........."}));
}

// A 2 x 2 ellipse fills its box, so 2 is as square as 0 and 1.
TEST_F(CanvasShapes, RoundRectWithCornerSizeBelowThreeIsARectangle) {
  for (int e : {0, 1, -1, 2}) {
    Reset(6, 5);
    canvas.Rectangle(0, 0, 6, 5);
    Rows square = Shown();
    Reset(6, 5);
    canvas.RoundRect(0, 0, 6, 5, e, e);
    EXPECT_EQ(Shown(), square) << "corner size " << e;
  }
}

TEST_F(CanvasShapes, RoundRectCutsTheCornersWithAnEllipseOfTheGivenSize) {
  Reset(12, 11);
  // The corner size is the full width and height of the ellipse, so 8 rounds within 4 pixels of
  // each corner.
  canvas.RoundRect(0, 0, 12, 11, 8, 8);
  EXPECT_EQ(Shown(), (Rows{
                         "..########..",
                         ".#oooooooo#.",
                         "#oooooooooo#",
                         "#oooooooooo#",
                         "#oooooooooo#",
                         "#oooooooooo#",
                         "#oooooooooo#",
                         "#oooooooooo#",
                         "#oooooooooo#",
                         ".#oooooooo#.",
                         "..########..",
                     }));
}

TEST_F(CanvasShapes, RoundRectWithANegativeCornerSizeUsesItsMagnitude) {
  Reset(14, 12);
  canvas.RoundRect(1, 1, 13, 11, 10, 10);
  Rows positive = Shown();
  Reset(14, 12);
  canvas.RoundRect(1, 1, 13, 11, -10, -10);
  EXPECT_EQ(Shown(), positive);
  // Two equal pictures could both be wrong, so these rows pin the curve itself. The ellipse is as
  // tall as the box, and the top row keeps only columns 4 to 9 of the box's 1 to 12.
  EXPECT_EQ(positive[1], "....######....");
  EXPECT_EQ(positive[5].substr(0, 3), ".#o");
}

TEST_F(CanvasShapes, CornerSizeThreeCutsTheCornerPixel) {
  Reset(5, 4);
  // The smallest size that differs from a plain rectangle: exactly one pixel goes at each corner.
  canvas.RoundRect(0, 0, 5, 4, 3, 3);
  EXPECT_EQ(Shown(), (Rows{".###.", "#ooo#", "#ooo#", ".###."}));
}

TEST_F(CanvasShapes, PolylineLeavesItsLastPointOut) {
  Reset(7, 6);
  const TPoint points[] = {{1, 4}, {1, 1}, {5, 1}, {5, 4}};
  // The last segment goes down column 5 from row 1 and stops at row 3, so (5, 4) stays paper.
  canvas.Polyline(points);
  EXPECT_EQ(Shown(), (Rows{".......", ".#####.", ".#...#.", ".#...#.", ".#.....", "......."}));
}

TEST_F(CanvasShapes, LineToLeavesTheEndOutAndMovesThePenThere) {
  Reset(5, 5);
  canvas.MoveTo(0, 0);
  canvas.LineTo(3, 3);
  EXPECT_EQ(canvas.PenPos(), (TPoint{3, 3}));
  // Starts at the (3, 3) that the first line left out, so the joint is drawn once, by the second
  // line; its own end (3, 0) stays paper.
  canvas.LineTo(3, 0);
  EXPECT_EQ(Shown(), (Rows{"#....", ".#.#.", "..##.", "...#.", "....."}));
}

TEST_F(CanvasShapes, DrawingHappensInCanvasCoordinatesInsideTheClip) {
  surface = TSurface(12, 10, kPaper);
  // The clip is given in surface coordinates and read back in canvas coordinates: {4, 3, 10, 8}
  // less the origin (3, 2) is {1, 1, 7, 6}.
  canvas.Bind(&surface, {3, 2}, {4, 3, 10, 8});
  canvas.Brush().SetColor(kFill);
  EXPECT_EQ(canvas.ClipRect(), (TRect{1, 1, 7, 6}));
  canvas.FillRect({-50, -50, 50, 50});
  canvas.Brush().SetColor(kInk);
  // Lands on surface columns 3 to 5 of rows 2 and 3; the clip leaves columns 4 and 5 of row 3.
  canvas.FillRect({0, 0, 3, 2});
  EXPECT_EQ(Shown(), (Rows{
                         "............",
                         "............",
                         "............",
                         "....##oooo..",
                         "....oooooo..",
                         "....oooooo..",
                         "....oooooo..",
                         "....oooooo..",
                         "............",
                         "............",
                     }));
}

TEST_F(CanvasShapes, OnDrawnReportsTheTouchedSurfaceRectangle) {
  surface = TSurface(20, 20, kPaper);
  canvas.Bind(&surface, {5, 3}, {5, 3, 15, 13});
  std::vector<TRect> drawn;
  canvas.OnDrawn = [&](const TRect& r) { drawn.push_back(r); };
  canvas.FillRect({1, 1, 4, 4});
  canvas.FillRect({20, 20, 30, 30});  // wholly clipped away: nothing to report
  // With the origin added this is {0, -2, 8, 6}, which the clip cuts to {5, 3, 8, 6}. The report
  // is in surface coordinates and already clipped.
  canvas.FrameRect({-5, -5, 3, 3});
  EXPECT_EQ(drawn, (std::vector<TRect>{{6, 4, 9, 7}, {5, 3, 8, 6}}));
}

TEST_F(CanvasShapes, FocusRectInvertsEveryOtherOutlinePixelAndASecondCallRestores) {
  Reset(6, 5);
  // The inverted pixels are the outline pixels where x + y is even, so the dots run on around the
  // corners. Inverting twice gives back the old pixel, which is how the second call erases the
  // rectangle.
  canvas.DrawFocusRect({0, 0, 6, 5});
  EXPECT_EQ(Picture(surface, {0, 0, 6, 5}, {{kPaper, '.'}, {0x000000, 'x'}}),
            (Rows{"x.x.x.", ".....x", "x.....", ".....x", "x.x.x."}));
  canvas.DrawFocusRect({0, 0, 6, 5});
  EXPECT_EQ(Picture(surface, {0, 0, 6, 5}, {{kPaper, '.'}}), Rows(5, "......"));
}

TEST_F(CanvasShapes, FocusRectOfSwappedEdgesIsDrawnAsItsNormalForm) {
  Reset(6, 5);
  // Sorted, the edges are {1, 1, 5, 4}, so the outline spans columns 1 to 4 and rows 1 to 3.
  canvas.DrawFocusRect({5, 4, 1, 1});
  EXPECT_EQ(Picture(surface, {0, 0, 6, 5}, {{kPaper, '.'}, {0x000000, 'x'}}),
            (Rows{"......", ".x.x..", "....x.", ".x.x..", "......"}));
}

TEST_F(CanvasShapes, DrawingOnAnUnboundCanvasRaises) {
  TCanvas unbound;
  EXPECT_THROW(unbound.FillRect({0, 0, 1, 1}), EInvalidOperation);
}

}  // namespace
