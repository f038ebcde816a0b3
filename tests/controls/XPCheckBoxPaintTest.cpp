// A full repaint: the background in Color, the box, the caption in its rectangle with DrawText
// format 0, and the focus rectangle while the control has the focus.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/graphics/Canvas.h"
#include "platform/text/Text1251.h"
#include "tests/controls/CheckBoxFixture.h"

namespace {

struct PaintCase {
  const char* Name;
  TXPCheckBoxAlign Align;
  const char* Caption;  // UTF-8
  int Width;
  int Height;
  bool Focused;
  TRect CaptionRect;
  // The focus rectangle for the caption's text width.
  std::function<TRect(int tw)> FocusRect;
};

// Pinned to the measures of the Linux fonts: the suffix keeps them off the Windows runs.
class XPCheckBoxPaintLinuxFonts : public CheckBoxFixture, public ::testing::WithParamInterface<PaintCase> {};

// The expected picture comes from the platform's canvas calls with the rectangles written out
// in the case, on a surface of the control's size.
TEST_P(XPCheckBoxPaintLinuxFonts, DrawsBackgroundBoxCaptionAndFocus) {
  const PaintCase& p = GetParam();
  const AnsiString caption = Utf8ToAnsi(p.Caption);
  box->SetAlignment(p.Align);
  box->SetBounds(kPlace.X, kPlace.Y, p.Width, p.Height);
  box->SetCaption(caption);
  box->SetState(cbChecked);
  if (p.Focused) box->SetFocus();
  Run();
  ASSERT_EQ(box->Focused(), p.Focused);

  TSurface expected(p.Width, p.Height);
  TCanvas canvas;
  canvas.Bind(&expected, {0, 0}, {0, 0, p.Width, p.Height});
  canvas.Brush().SetColor(kFormColor);
  canvas.FillRect({0, 0, p.Width, p.Height});
  canvas.Font().Assign(box->Font());
  ASSERT_EQ(canvas.TextHeight("W"), 13);
  Paste(expected, ExpectedBox(cbChecked, true, false, false), BoxAt());
  TRect captionRect = p.CaptionRect;
  canvas.DrawText(caption, captionRect, DT_LEFT);
  if (p.Focused) canvas.DrawFocusRect(p.FocusRect(canvas.TextWidth(caption)));

  EXPECT_TRUE(SamePixels(ShownControl(), expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XPCheckBoxPaintLinuxFonts,
    ::testing::Values(
        PaintCase{"LeftCaption", taLeft, "Пищалка", 97, 17, false, {18, 1, 97, 14}, nullptr},
        PaintCase{"LeftCaptionFocused", taLeft, "Пищалка", 97, 17, true, {18, 1, 97, 14},
                  [](int tw) { return TRect{17, 1, tw + 19, 15}; }},
        PaintCase{"RightCaptionFocused", taRight, "Пищалка", 97, 17, true, {2, 1, 79, 14},
                  [](int tw) { return TRect{0, 1, tw + 4, 15}; }},
        PaintCase{"LeftClippedAtTheEdge", taLeft, "Звуковой сигнал", 50, 17, true, {18, 1, 50, 14},
                  [](int) { return TRect{17, 2, 50, 15}; }},
        PaintCase{"RightClippedBeforeTheBox", taRight, "Звуковой сигнал", 50, 17, false, {2, 1, 32, 14}, nullptr},
        PaintCase{"TallControl", taLeft, "&Beep && more", 120, 30, true, {18, 8, 120, 21},
                  [](int tw) { return TRect{17, 8, tw + 19, 22}; }},
        PaintCase{"SecondLineClippedOff", taLeft, "One\r\nTwo", 97, 40, false, {18, 13, 97, 26}, nullptr},
        PaintCase{"ShortControlClipsTheLine", taLeft, "Beep", 97, 9, true, {18, -3, 97, 10},
                  [](int tw) { return TRect{17, 0, tw + 19, 9}; }},
        PaintCase{"MainWindowInstanceFocused", taLeft, "", 15, 16, true, {18, 1, 15, 14},
                  [](int) { return TRect{17, 0, 15, 16}; }}),
    [](const auto& info) { return std::string(info.param.Name); });

using XPCheckBoxPaintOnly = CheckBoxFixture;

TEST_F(XPCheckBoxPaintOnly, ColorAndFontOfTheControlWinOverTheParents) {
  box->SetCaption("Beep");
  box->SetColor(clWhite);
  box->Font().SetColor(clNavy);
  Run();
  TSurface shown = ShownControl();
  int ink = 0;
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x) {
      EXPECT_NE(shown.Pixel(x, y), ColorToPixel(kFormColor)) << x << "," << y;
      // Glyph edges blend navy into white: count the pixels that are clearly navy-ish.
      std::uint32_t p = shown.Pixel(x, y);
      int r = static_cast<int>(p >> 16) & 0xFF, b = static_cast<int>(p & 0xFF);
      if (x >= 18 && r < 0x80 && b > r + 0x40) ++ink;
    }
  EXPECT_GT(ink, 10);
  EXPECT_EQ(shown.Pixel(96, 16), 0xFFFFFFu);
}

TEST_F(XPCheckBoxPaintOnly, CaptionChangeRepaintsTheWholeControl) {
  box->SetCaption("Beep");
  Run();
  TSurface withBeep = ShownControl();
  box->SetCaption("");
  EXPECT_TRUE(form->HasPendingPaint());
  Run();
  TSurface expected(97, 17, ColorToPixel(kFormColor));
  Paste(expected, ExpectedBox(cbUnchecked, true, false, false), BoxAt());
  EXPECT_TRUE(SamePixels(ShownControl(), expected));
  EXPECT_FALSE(SamePixels(withBeep, expected));
}

}  // namespace
