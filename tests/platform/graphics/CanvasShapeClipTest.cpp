// A shape drawn through a clip rectangle is the unclipped shape cut to that rectangle: the paint
// cycle draws a panel's outline once for every small rectangle it repaints, and the pieces must
// join into the same picture.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/Canvas.h"
#include "tests/support/SurfacePicture.h"

namespace {

constexpr std::uint32_t kPaper = 0xFFFFFF;

struct ShapeCase {
  TRect Box;
  int Ellipse;
  int PenWidth;
};

// Draws a shape with the given clip on a fresh surface.
TSurface Draw(const ShapeCase& c, const TRect& clip) {
  TSurface surface(40, 30, kPaper);
  TCanvas canvas;
  canvas.Bind(&surface, {2, 1}, clip);
  canvas.Pen().SetColor(0x0000FF);
  canvas.Pen().SetWidth(c.PenWidth);
  canvas.Brush().SetColor(0x00FF00);
  canvas.RoundRect(c.Box.Left, c.Box.Top, c.Box.Right, c.Box.Bottom, c.Ellipse, c.Ellipse);
  return surface;
}

class CanvasShapeClip : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CanvasShapeClip, EveryClipShowsThePiecesOfTheWholeShape) {
  const ShapeCase& c = GetParam();
  TSurface whole = Draw(c, {0, 0, 40, 30});
  std::vector<TRect> clips;
  for (int y = 0; y < 30; y += 7)
    for (int x = 0; x < 40; x += 9) clips.push_back({x, y, x + 9, y + 7});  // tiles of the surface
  clips.push_back({3, 2, 4, 3});     // one pixel at a corner
  clips.push_back({0, 12, 40, 13});  // one row through the middle
  clips.push_back({21, 0, 22, 30});  // one column through the middle
  for (const TRect& clip : clips) {
    TSurface piece = Draw(c, clip);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        std::uint32_t want = clip.Contains({x, y}) ? whole.Pixel(x, y) : kPaper;
        if (piece.Pixel(x, y) != want) {
          SaveSurfaceIfFailed(piece);
          FAIL() << "clip (" << clip.Left << ", " << clip.Top << ", " << clip.Right << ", " << clip.Bottom
                 << ") differs at (" << x << ", " << y << ")";
        }
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasShapeClip,
                         ::testing::Values(ShapeCase{{1, 1, 30, 24}, 0, 1}, ShapeCase{{1, 1, 30, 24}, 0, 3},
                                           ShapeCase{{0, 0, 33, 26}, 8, 1}, ShapeCase{{3, 2, 31, 22}, 11, 2},
                                           ShapeCase{{3, 2, 31, 22}, 16, 3}, ShapeCase{{-4, -3, 40, 30}, 9, 4},
                                           ShapeCase{{5, 5, 12, 9}, 3, 1}));

}  // namespace
