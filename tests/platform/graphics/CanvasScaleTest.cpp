// A canvas bound at a scale: the controls' units mapped to the surface's pixels by the edge
// rule, lines and the focus rectangle at the pixels' resolution, text from the larger font,
// pictures drawn for the scale or else enlarged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Text1251.h"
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
  for (int i = 0; i < 2; ++i) canvas.FrameRect({0, 0, 6, 6}, i);
  // Two rings of units 0 and 1: Span(2) = 3 pixels from each mapped edge, paper inside.
  EXPECT_EQ(Shown(), (Rows{"#########", "#########", "#########", "###...###", "###...###", "###...###",
                           "#########", "#########", "#########"}));
}

// How many pixels of ink run in from each side of a rectangle along its middle row and column.
struct Runs {
  int Left, Top, Right, Bottom;
  friend bool operator==(const Runs&, const Runs&) = default;
};
std::ostream& operator<<(std::ostream& out, const Runs& r) {
  return out << "{" << r.Left << " " << r.Top << " " << r.Right << " " << r.Bottom << "}";
}
Runs InkRuns(const TSurface& s, const TRect& r, std::uint32_t ink) {
  Runs runs{0, 0, 0, 0};
  const int my = (r.Top + r.Bottom) / 2, mx = (r.Left + r.Right) / 2;
  while (r.Left + runs.Left < r.Right && s.Pixel(r.Left + runs.Left, my) == ink) ++runs.Left;
  while (r.Right - 1 - runs.Right >= r.Left && s.Pixel(r.Right - 1 - runs.Right, my) == ink) ++runs.Right;
  while (r.Top + runs.Top < r.Bottom && s.Pixel(mx, r.Top + runs.Top) == ink) ++runs.Top;
  while (r.Bottom - 1 - runs.Bottom >= r.Top && s.Pixel(mx, r.Bottom - 1 - runs.Bottom) == ink) ++runs.Bottom;
  return runs;
}

// Outlines and frames are as wide on four sides at every quarter scale, wherever the rectangle
// lies and whatever its size: a pen's outline (clipped by the surface, as a window's, or whole),
// one-unit frames and frames of several rings. Odd pens are centred; even ones lean inwards on
// the right and bottom as at 1, so their left equals their top and their right their bottom.
TEST_F(CanvasScale, OutlinesAndFramesAreAsWideOnFourSidesAtEveryScale) {
  const std::uint32_t ink = ColorToPixel(kInk);
  for (int q = TScale::kMinQuarters; q <= TScale::kMaxQuarters; ++q) {
    for (int at = 0; at < 4; ++at) {
      for (int size : {29, 30, 117}) {
        const TRect r{at, at + 1, at + size, at + 1 + size - 2};
        const std::string where = "quarters " + std::to_string(q) + " at " + std::to_string(at) + " size " +
                                  std::to_string(size);
        for (int pen = 1; pen <= 4; ++pen) {
          // The window's outline: the rectangle is the whole surface.
          Reset(q, r.Width(), r.Height());
          canvas.Pen().SetWidth(pen);
          canvas.Rectangle(0, 0, r.Width(), r.Height());
          Runs clipped = InkRuns(surface, {0, 0, surface.Width(), surface.Height()}, ink);
          EXPECT_EQ(clipped.Top, clipped.Left) << where << " pen " << pen;
          EXPECT_EQ(clipped.Bottom, clipped.Right) << where << " pen " << pen;
          if (pen % 2) {
            EXPECT_EQ(clipped.Right, clipped.Left) << where << " pen " << pen;
          }
          // Inside a larger surface, the part outside the rectangle as well.
          Reset(q, r.Right + 4, r.Bottom + 4);
          canvas.Pen().SetWidth(pen);
          canvas.Brush().SetStyle(bsClear);
          canvas.Rectangle(r.Left + 2, r.Top + 2, r.Right + 2, r.Bottom + 2);
          Runs whole = InkRuns(surface, {0, 0, surface.Width(), surface.Height()}, kPaper);
          const TRect inkBox{whole.Left, whole.Top, surface.Width() - whole.Right, surface.Height() - whole.Bottom};
          Runs outline = InkRuns(surface, inkBox, ink);
          EXPECT_EQ(outline.Left, scale.LineWidth(pen)) << where << " pen " << pen;
          EXPECT_EQ(outline, (Runs{outline.Left, outline.Left, outline.Left, outline.Left})) << where << " pen " << pen;
        }
        for (int rings = 1; rings <= 3; ++rings) {
          Reset(q, r.Right + 2, r.Bottom + 2);
          canvas.Brush().SetStyle(bsSolid);
          TRect inside = r;
          DrawFrame(canvas, inside, kInk, kInk, rings);
          const Runs frame = InkRuns(surface, scale.Map(r), ink);
          EXPECT_EQ(frame, (Runs{frame.Left, frame.Left, frame.Left, frame.Left})) << where << " rings " << rings;
          EXPECT_EQ(frame.Left, scale.Span(rings)) << where << " rings " << rings;
          // The next frame drawn inside the same rectangle starts where this one ends.
          Reset(q, r.Right + 2, r.Bottom + 2);
          canvas.Brush().SetStyle(bsSolid);
          int inset = 0;
          DrawFrame(canvas, r, inset, kInk, kInk, rings);
          DrawFrame(canvas, r, inset, kFill, kFill, 1);
          const Runs outer = InkRuns(surface, scale.Map(r), ink);
          EXPECT_EQ(outer, frame) << where << " rings " << rings;
          const TRect mapped = scale.Map(r);
          const Runs next = InkRuns(surface, {mapped.Left + frame.Left, mapped.Top + frame.Left,
                                              mapped.Right - frame.Left, mapped.Bottom - frame.Left},
                                    ColorToPixel(kFill));
          EXPECT_EQ(next, (Runs{next.Left, next.Left, next.Left, next.Left})) << where << " rings " << rings;
          EXPECT_EQ(next.Left, scale.Span(rings + 1) - scale.Span(rings)) << where << " rings " << rings;
        }
      }
    }
  }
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

// Text laid out by the 96-dpi face and drawn at each quarter scale, at places whose units map to
// pixels in each way and in each alignment: the ink lies wholly inside the box that the 96-dpi
// measure gives (mapped), with either system's fonts (GDI's glyphs may reach past their advance,
// and its faces at a scale may be deeper than the box). Ink is whatever is not paper: the glyphs
// are smoothed.
TEST_F(CanvasScale, TextInkStaysInsideItsMappedBoxAtEveryScale) {
  const char* const texts[] = {"Частота", "Повторов", "Минуты", "Секунды", "Задержка", "Таймер", "Пищалка",
                               "/home/user/.config/Zorvik.ini", "(1 x 10 s, 300 Hz)", "Wj0"};
  const struct {
    const char* name;
    int height;
    TFontStyles style;
  } fonts[] = {{"MS Sans Serif", -11, 0}, {"MS Sans Serif", -11, fsBold}, {"Arial", -16, 0}, {"Tahoma", -11, 0}};
  for (int q = TScale::kMinQuarters; q <= TScale::kMaxQuarters; ++q) {
    for (const auto& font : fonts) {
      for (const char* utf8 : texts) {
        const AnsiString text = Utf8ToAnsi(utf8);
        Reset(q, 240, 30);
        canvas.Font().SetName(font.name);
        canvas.Font().SetHeight(font.height);
        canvas.Font().SetStyle(font.style);
        canvas.Font().SetColor(kInk);
        canvas.Brush().SetStyle(bsClear);
        const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
        for (int at = 0; at < 4; ++at) {
          for (unsigned align : {DT_LEFT, DT_CENTER, DT_RIGHT}) {
            surface = TSurface(surface.Width(), surface.Height(), kPaper);
            canvas.Bind(&surface, {0, 0}, {0, 0, 240, 30}, scale);
            TRect box{3 + at, 2 + at, 3 + at + w, 2 + at + h};
            canvas.DrawText(text, box, align | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
            const TRect mapped = scale.Map(box);
            int inside = 0;
            for (int y = 0; y < surface.Height(); ++y)
              for (int x = 0; x < surface.Width(); ++x)
                if (surface.Pixel(x, y) != kPaper) {
                  ASSERT_TRUE(mapped.Contains({x, y})) << "quarters " << q << " " << font.name << " " << utf8 << " at "
                                                       << at << " align " << align << " pixel " << x << "," << y << " box " << mapped.Left << "," << mapped.Top << "," << mapped.Right << "," << mapped.Bottom;
                  ++inside;
                }
            ASSERT_GT(inside, 0) << q << " " << utf8;
          }
        }
      }
    }
  }
}

}  // namespace
