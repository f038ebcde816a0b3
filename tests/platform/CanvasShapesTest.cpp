/*
 * Draws rectangles on a small surface and compares the result with a picture written as text, one
 * character for each pixel. The fixture owns both the surface and the canvas bound to it; a test
 * picks its size with Reset, sets the brush, draws, and reads the surface back through Picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "tests/support/PngWriter.h"

namespace {

constexpr std::uint32_t kPaper = 0xFFFFFF;
constexpr std::uint32_t kInk = 0x0000FF;  // pixel of TColor 0xFF0000
// A TColor has red in its low byte and a pixel has blue there, so this blue would come out red if
// the swap were missed. Green is the middle byte in both, which is why the fill's two constants
// are equal.
constexpr TColor kInkColor = 0xFF0000;
constexpr std::uint32_t kFill = 0x00FF00;
constexpr TColor kFillColor = 0x00FF00;

// A white surface with a canvas over all of it; the picture is saved when a test fails.
class CanvasShapes : public ::testing::Test {
 protected:
  void SetUp() override { Reset(20, 16); }
  void TearDown() override {
    if (HasFailure()) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      WritePng(surface, TestOutputPath(std::string("CanvasShapes_") + info->name() + ".png"));
    }
  }
  // Binds the canvas again along with the new surface, so that the bound rectangle matches the new
  // size.
  void Reset(int w, int h) {
    surface = TSurface(w, h, kPaper);
    canvas.Bind(&surface, {0, 0}, {0, 0, w, h});
  }
  // The picture as rows of '.' (paper), '#' (ink), 'o' (fill) and '?' (anything else).
  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (int y = 0; y < surface.Height(); ++y) {
      std::string row;
      for (int x = 0; x < surface.Width(); ++x) {
        std::uint32_t p = surface.Pixel(x, y);
        row += p == kPaper ? '.' : p == kInk ? '#' : p == kFill ? 'o' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }

  TSurface surface;
  TCanvas canvas;
};

TEST_F(CanvasShapes, FrameRectIsOnePixelInTheBrushColourWithExclusiveRightAndBottom) {
  Reset(6, 5);
  canvas.Brush().SetColor(kInkColor);
  // The right and bottom edges are outside: columns 1 to 4 and rows 1 to 3 are framed, which
  // leaves two paper pixels in the middle.
  canvas.FrameRect({1, 1, 5, 4});
  EXPECT_EQ(Picture(), (std::vector<std::string>{
                           "......",
                           ".####.",
                           ".#..#.",
                           ".####.",
                           "......",
                       }));
}

TEST_F(CanvasShapes, FillRectLeavesRightColumnAndBottomRowOut) {
  Reset(5, 4);
  canvas.Brush().SetColor(kFillColor);
  canvas.FillRect({1, 1, 3, 3});
  EXPECT_EQ(Picture(), (std::vector<std::string>{
                           ".....",
                           ".oo..",
                           ".oo..",
                           ".....",
                       }));
}

}  // namespace
