/*
 * Paints a text entry onto a small surface and checks the result by counting pixels of known
 * colours. Paint starts from fresh green paper while PaintOver keeps what is there, so green marks
 * what the field left alone. The rectangles to count in come from the entry's own PositionX and
 * CaretRect. Focus, selection and blink state live in the entry, so a change to them shows only
 * after another paint.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/Canvas.h"
#include "tests/platform/widgets/TextEntryFixture.h"
#include "tests/support/PngWriter.h"

namespace {

constexpr TColor kBackground = 16311507;  // 0xF8E4D3
constexpr TColor kPaper = 0x00FF00;

// The field painted on a green 50 x 21 surface; the picture is saved when a test fails.
class TextEntryPaint : public TextEntryTest {
 protected:
  void TearDown() override {
    if (HasFailure()) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      WritePng(surface, TestOutputPath(std::string("TextEntryPaint_") + info->name() + ".png"));
    }
  }
  // The default clip is the whole surface, larger than the field's area, so painting outside the
  // area would show.
  void Paint(const TRect& clip = {0, 0, 50, 21}) {
    surface = TSurface(50, 21, ColorToPixel(kPaper));
    PaintOver(clip);
  }
  void PaintOver(const TRect& clip) {
    TCanvas canvas;
    canvas.Bind(&surface, {0, 0}, clip);
    entry.Paint(canvas, kBackground, clBlack);
  }
  int Count(const TRect& r, TColor color) const {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += surface.Pixel(x, y) == ColorToPixel(color);
    return n;
  }
  // Pixels of text ink: antialiased edges included.
  int Ink(const TRect& r) const {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        std::uint32_t p = surface.Pixel(x, y);
        // A pixel is ink when all three channels are below 0x80. The background's lowest channel
        // is 0xD3 and the paper's green is 0xFF, so neither counts, while the darker part of a
        // blended edge does.
        n += ((p >> 16) & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80 && (p & 0xFF) < 0x80;
      }
    return n;
  }
  // The box of characters from up to, but not including, to. It borrows its rows from the caret,
  // which is as tall as the text.
  TRect Band(int from, int to) const {
    TRect caret = entry.CaretRect();
    return {entry.PositionX(from), caret.Top, entry.PositionX(to), caret.Bottom};
  }

  TSurface surface;
};

TEST_F(TextEntryPaint, TheAreaGetsTheBackgroundAndNothingOutsideIsTouched) {
  Start("");
  // Without focus no caret is drawn, so all 46 * 17 = 782 pixels of the area must be background.
  entry.SetFocused(false);
  Paint();
  EXPECT_EQ(Count({2, 2, 48, 19}, kBackground), 46 * 17);
  EXPECT_EQ(Count({0, 0, 50, 21}, kPaper), 50 * 21 - 46 * 17);
}

TEST_F(TextEntryPaint, TextIsDrawnInTheTextColourCentredInTheArea) {
  Start("2600");
  entry.SetFocused(false);
  Paint();
  TRect text = Band(0, 4);
  EXPECT_EQ(text.Top, 4);  // 17 rows of area, 13 of text
  EXPECT_GT(Ink(text), 30);
  EXPECT_EQ(Ink({2, 2, 48, text.Top}), 0);
  EXPECT_EQ(Ink({text.Right, 2, 48, 19}), 0);
}

TEST_F(TextEntryPaint, TheSelectionIsHighlightedOnlyWhileFocused) {
  Start("2600");
  entry.SetSel(1, 3);
  Paint();
  TRect band = Band(1, 3);
  int highlight = Count(band, clHighlight);
  // The glyphs cover part of the band, so only a third of it is required to be pure highlight.
  EXPECT_GT(highlight, band.Width() * band.Height() / 3);
  EXPECT_GT(Count(band, clHighlightText), 0);
  EXPECT_EQ(Count(band, clBlack), 0);
  EXPECT_EQ(Count(Band(0, 1), clHighlight), 0);
  EXPECT_EQ(Count(Band(3, 4), clHighlight), 0);

  entry.SetFocused(false);
  Paint();
  EXPECT_EQ(Count(band, clHighlight), 0);
}

// Pinned to the measures and pixels of the Linux fonts: the suffix keeps them off the Windows runs.
using TextEntryPaintLinuxFonts = TextEntryPaint;

TEST_F(TextEntryPaintLinuxFonts, TheCaretBlinksOnlyWhileFocused) {
  Start("");
  Paint();
  TRect caret = entry.CaretRect();
  EXPECT_EQ(caret.Width(), 1);
  EXPECT_EQ(caret.Height(), 13);
  // The caret inverts the background: 0xF8E4D3 becomes 0x071B2C, in one column of 13 pixels.
  EXPECT_EQ(Count(caret, kBackground ^ 0xFFFFFF), 13);

  invalidated.clear();
  entry.BlinkCaret();
  EXPECT_EQ(invalidated, std::vector<TRect>{caret});
  Paint();
  EXPECT_EQ(Count(caret, kBackground), 13);
  entry.BlinkCaret();
  Paint();
  EXPECT_EQ(Count(caret, kBackground ^ 0xFFFFFF), 13);

  entry.SetFocused(false);
  invalidated.clear();
  entry.BlinkCaret();
  EXPECT_TRUE(invalidated.empty());
  Paint();
  EXPECT_EQ(Count(caret, kBackground), 13);
}

TEST_F(TextEntryPaint, EveryCaretMoveShowsTheCaretAgain) {
  Start("10");
  entry.BlinkCaret();
  EXPECT_FALSE(entry.CaretShown());
  // Cleared here so that only the End key's move is counted.
  caretMoves = 0;
  Key(VK_END);
  EXPECT_TRUE(entry.CaretShown());
  EXPECT_EQ(caretMoves, 1);
}

TEST_F(TextEntryPaint, APartialRepaintDrawsTheSamePixels) {
  Start("2600");
  entry.SetSel(0, 2);
  Paint();
  TSurface whole = surface;
  surface = TSurface(50, 21, ColorToPixel(kPaper));
  // Strips of 7 pixels cut through glyphs and the selection's edge. The last one runs from 49 to
  // 56, past the surface, and must do no harm.
  for (int x = 0; x < 50; x += 7) PaintOver({x, 0, x + 7, 21});
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(surface.Pixel(x, y), whole.Pixel(x, y)) << x << ", " << y;
}

TEST_F(TextEntryPaint, AMaskedTextLooksLikeItsMaskCharacters) {
  entry.SetFocused(false);
  Start("***");
  Paint();
  TSurface plain = surface;
  // The mask is set only after the plain asterisks were painted, so the two pictures reach the
  // same pixels by different ways.
  entry.SetPasswordChar('*');
  Start("abc");
  Paint();
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(surface.Pixel(x, y), plain.Pixel(x, y)) << x << ", " << y;
}

}  // namespace
