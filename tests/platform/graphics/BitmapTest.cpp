/*
 * Checks loading, resizing and drawing of bitmaps with a picture of 3 x 2 pixels. MakeBmp builds
 * the file's bytes in memory, TBitmap loads them, and Shown turns a surface back into rows of
 * letters to compare. The drawing fixture loads the picture afresh and binds its canvas to a white
 * 5 x 3 surface for each test. Pixels are 0x00RRGGBB while TColor has blue in the high byte, so
 * 0xFF0000 is red as a pixel and blue as a TColor.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/core/Exception.h"
#include "tests/support/SurfacePicture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Rows = std::vector<std::string>;

// Low byte first; bytes above size are dropped, so a pixel 0xFF0000 written with size 3 becomes 00
// 00 FF.
void PutLE(Bytes& out, std::uint32_t v, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A 24-bit BMP of the given pixels (0x00RRGGBB, top row first), rows stored bottom-up unless
// topDown, each row padded to four bytes.
Bytes MakeBmp(const std::vector<std::vector<std::uint32_t>>& pixels, bool topDown = false, bool fileHeader = true) {
  const int h = static_cast<int>(pixels.size());
  // Needs at least one row, and the other rows must be as long as the first.
  const int w = static_cast<int>(pixels[0].size());
  // Rounds up to a multiple of four: 3 pixels take 9 bytes, (9 + 3) / 4 * 4 = 12, so three bytes
  // of padding follow.
  const int stride = (w * 3 + 3) / 4 * 4;
  Bytes out;
  if (fileHeader) {
    out.push_back('B');
    out.push_back('M');
    PutLE(out, 54 + stride * h, 4);
    PutLE(out, 0, 4);
    // The pixels start after the 14-byte file header and the 40-byte info header.
    PutLE(out, 54, 4);
  }
  PutLE(out, 40, 4);
  PutLE(out, static_cast<std::uint32_t>(w), 4);
  // A negative height marks rows stored from the top down.
  PutLE(out, static_cast<std::uint32_t>(topDown ? -h : h), 4);
  PutLE(out, 1, 2);
  PutLE(out, 24, 2);
  PutLE(out, 0, 4);
  PutLE(out, static_cast<std::uint32_t>(stride * h), 4);
  for (int i = 0; i < 4; ++i) PutLE(out, 0, 4);
  for (int r = 0; r < h; ++r) {
    const auto& row = pixels[topDown ? r : h - 1 - r];
    for (std::uint32_t p : row) PutLE(out, p, 3);  // blue, green, red
    for (int pad = w * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, M = 0xFF00FF, W = 0xFFFFFF;
const std::map<std::uint32_t, char> kLegend{{R, 'r'}, {G, 'g'}, {B, 'b'}, {M, 'm'}, {W, '.'}};
const std::vector<std::vector<std::uint32_t>> kPicture{{R, G, B}, {M, R, G}};

Rows Shown(const TSurface& s) { return Picture(s, {0, 0, s.Width(), s.Height()}, kLegend); }

TEST(Bitmap, ReadsBottomUpTopDownAndHeaderlessBmps) {
  for (bool topDown : {false, true})
    for (bool fileHeader : {true, false}) {
      TBitmap bitmap;
      bitmap.LoadFromBmp(MakeBmp(kPicture, topDown, fileHeader));
      EXPECT_EQ(Shown(bitmap.Surface()), (Rows{"rgb", "mrg"})) << topDown << fileHeader;
    }
}

TEST(Bitmap, RejectsWhatIsNotAnUncompressed24BitBmp) {
  Bytes good = MakeBmp(kPicture);
  Bytes eightBit = good;
  // The bit count lies 14 bytes into the info header, behind the 14-byte file header; the
  // compression field follows at 16.
  eightBit[14 + 14] = 8;
  Bytes compressed = good;
  compressed[14 + 16] = 1;
  Bytes cut(good.begin(), good.end() - 4);  // into the last pixel, past the padding
  for (const Bytes& bad : {eightBit, compressed, cut, Bytes{'B', 'M'}, Bytes{}}) {
    TBitmap bitmap;
    EXPECT_THROW(bitmap.LoadFromBmp(bad), EInvalidGraphic);
  }
}

TEST(Bitmap, ResizingKeepsThePixelsThatFitAndAddsWhite) {
  TBitmap bitmap;
  bitmap.LoadFromBmp(MakeBmp(kPicture));
  // The row "mrg" no longer fits and is cut, while the fourth column is new and white.
  bitmap.SetSize(4, 1);
  EXPECT_EQ(Shown(bitmap.Surface()), (Rows{"rgb."}));
  bitmap.SetHeight(2);
  EXPECT_EQ(bitmap.Width(), 4);
  bitmap.Canvas().Brush().SetColor(0xFF0000);  // TColor blue
  bitmap.Canvas().FillRect({0, 1, 4, 2});
  EXPECT_EQ(Shown(bitmap.Surface()), (Rows{"rgb.", "bbbb"}));
}

class BitmapDraw : public ::testing::Test {
 protected:
  void TearDown() override { SaveSurfaceIfFailed(surface); }
  TSurface surface{5, 3, W};
  TCanvas canvas;
  TBitmap bitmap;
  void SetUp() override {
    canvas.Bind(&surface, {0, 0}, {0, 0, 5, 3});
    bitmap.LoadFromBmp(MakeBmp(kPicture));
  }
};

TEST_F(BitmapDraw, AnOpaqueBitmapIsCopiedWhole) {
  canvas.Draw(1, 1, bitmap);
  EXPECT_EQ(Shown(surface), (Rows{".....", ".rgb.", ".mrg."}));
}

TEST_F(BitmapDraw, ATransparentBitmapLeavesItsKeyColouredPixelsOut) {
  bitmap.SetTransparent(true);
  bitmap.SetTransparentColor(0x0000FF);  // TColor red
  canvas.Draw(1, 0, bitmap);
  // The red pixels at (0, 0) and (1, 1) of the picture land on (1, 0) and (2, 1), where the paper
  // stays.
  EXPECT_EQ(Shown(surface), (Rows{"..gb.", ".m.g.", "....."}));
}

TEST_F(BitmapDraw, TheAutomaticKeyIsTheBottomLeftPixel) {
  // No key was set, so it comes from the lower row's first pixel, 0xFF00FF, which reads the same
  // in both byte orders.
  EXPECT_EQ(bitmap.TransparentColor(), clFuchsia);
  bitmap.SetTransparent(true);
  canvas.Draw(0, 0, bitmap);
  EXPECT_EQ(Shown(surface), (Rows{"rgb..", ".rg..", "....."}));
  bitmap.Canvas().SetPixel(0, 1, 0x00FF00);  // the key follows the pixel
  EXPECT_EQ(bitmap.TransparentColor(), 0x00FF00);
}

TEST_F(BitmapDraw, DrawingIsClippedToTheCanvas) {
  canvas.Bind(&surface, {1, 0}, {1, 0, 3, 3});
  canvas.Draw(-1, 1, bitmap);
  // With the origin at 1, x = -1 is surface column 0. The clip keeps columns 1 and 2, so the
  // picture's first column is lost.
  EXPECT_EQ(Shown(surface), (Rows{".....", ".gb..", ".rg.."}));
}

TEST(BitmapResource, LoadsABitmapCompiledIntoTheProgram) {
  TBitmap bitmap;
  bitmap.LoadFromResourceName(HInstance, "CB_FLAG");
  EXPECT_EQ(bitmap.Width(), 7);
  EXPECT_EQ(bitmap.Height(), 7);
  EXPECT_EQ(bitmap.TransparentColor(), clFuchsia);
}

TEST(BitmapResource, AMissingNameRaisesAnErrorThatNamesIt) {
  TBitmap bitmap;
  try {
    bitmap.LoadFromResourceName(HInstance, "NO_SUCH_BITMAP");
    FAIL() << "no error";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), "Resource NO_SUCH_BITMAP not found");
  }
}

}  // namespace
