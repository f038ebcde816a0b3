// Draws the check box in each of its looks, enlarged, to build/test-output/XPCheckBoxSpecimen.png
// so that a person can look at it: rows unchecked, checked, grayed; columns normal, hover,
// pressed, disabled; below, two whole controls with a caption, the first one focused.
#include <gtest/gtest.h>

#include "controls/XPCheckBox.h"
#include "platform/text/Text1251.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PngWriter.h"

namespace {

constexpr int kZoom = 8;
constexpr int kGap = 16;
constexpr std::uint32_t kPaper = 0xF0F0F0;

// The check box on a fresh form, brought into a look by real input, as the screen shows it.
TSurface ShownLook(TXPCheckBoxState state, bool enabled, bool hover, bool pressed, TXPCheckBoxAlign align,
                   const AnsiString& caption, bool focused) {
  HeadlessApp app;
  TForm* form = app.ShowForm(120, 30);
  form->SetColor(clWhite);
  auto* box = new TXPCheckBox(form);
  box->SetBounds(10, 5, 97, 17);
  box->SetAlignment(align);
  box->SetCaption(caption);
  box->SetParent(form);
  box->SetState(state);
  HeadlessWindow& window = HeadlessApp::WindowOf(*form);
  if (pressed || focused) box->SetFocus();
  if (pressed) app.Backend().KeyDown(&window, VK_SPACE);
  if (hover) app.Backend().MouseMove(&window, align == taLeft ? 14 : 100, 12);
  app.App().ProcessMessages();
  if (!enabled) box->SetEnabled(false);
  app.App().ProcessMessages();
  TSurface shown(97, 17);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 97; ++x) shown.SetPixel(x, y, window.Screen().Pixel(10 + x, 5 + y));
  return shown;
}

void Enlarge(TSurface& sheet, const TSurface& part, const TRect& from, int zoom, TPoint at) {
  for (int y = 0; y < from.Height() * zoom; ++y)
    for (int x = 0; x < from.Width() * zoom; ++x)
      sheet.SetPixel(at.X + x, at.Y + y, part.Pixel(from.Left + x / zoom, from.Top + y / zoom));
}

TEST(XPCheckBoxSpecimen, ShowsEveryLookEnlarged) {
  const int cell = 13 * kZoom;
  const int controlsTop = kGap + 3 * (cell + kGap);
  TSurface sheet(kGap + 4 * (cell + kGap), controlsTop + 2 * (17 * 4 + kGap), kPaper);
  const TXPCheckBoxState states[] = {cbUnchecked, cbChecked, cbGrayed};
  struct Look {
    bool Enabled, Hover, Pressed;
  };
  const Look looks[] = {{true, false, false}, {true, true, false}, {true, false, true}, {false, false, false}};
  TSurface cells[3][4];
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      const Look& l = looks[col];
      cells[row][col] = ShownLook(states[row], l.Enabled, l.Hover, l.Pressed, taLeft, "", false);
      Enlarge(sheet, cells[row][col], {0, 2, 13, 15}, kZoom, {kGap + col * (cell + kGap), kGap + row * (cell + kGap)});
    }
  TSurface left = ShownLook(cbChecked, true, false, false, taLeft, Utf8ToAnsi("Пищалка"), true);
  TSurface right = ShownLook(cbGrayed, true, true, false, taRight, Utf8ToAnsi("Звук"), false);
  Enlarge(sheet, left, {0, 0, 97, 17}, 4, {kGap, controlsTop});
  Enlarge(sheet, right, {0, 0, 97, 17}, 4, {kGap, controlsTop + 17 * 4 + kGap});
  ASSERT_TRUE(WritePng(sheet, TestOutputPath("XPCheckBoxSpecimen.png")));

  // What the eye looks for first: a dark frame, the ring only on hover, a darker pressed face,
  // a green tick and square, and a pale box when disabled.
  auto at = [&](int row, int col, int x, int y) { return cells[row][col].Pixel(x, 2 + y); };
  for (int col = 0; col < 3; ++col) EXPECT_EQ(at(0, col, 0, 0), 0x1F5080u);
  EXPECT_EQ(at(0, 1, 11, 11), 0xFFB231u);
  EXPECT_NE(at(0, 0, 11, 11), 0xFFB231u);
  EXPECT_LT(at(0, 2, 6, 6) & 0xFF, at(0, 0, 6, 6) & 0xFF);
  EXPECT_EQ(at(1, 0, 9, 3), 0x21A221u);
  EXPECT_GT((at(2, 0, 6, 6) >> 8) & 0xFF, (at(2, 0, 6, 6) >> 16) & 0xFF);
  EXPECT_EQ(at(0, 3, 6, 6), 0xFFFFFFu);
}

}  // namespace
