// The main window's panel with its three buttons, set up as the main window sets them, in the
// normal, hover and pressed looks side by side: checked by a few pixels and written to a PNG
// (build/test-output/MainWindowButtons.png, and four times larger) for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ButtonComps.h"
#include "controls/XPPanel.h"
#include "platform/Text1251.h"
#include "tests/controls/FormFixture.h"

namespace {

constexpr TColor kTileBlue = 15247987;
constexpr TColor kCaptionBlue = 16711686;

struct ButtonSetup {
  const char* Name;
  TRect Bounds;  // left, top, right, bottom
  const char* Caption;
  const char* FontName;
  int FontCharset;
  int FontHeight;
  TFontStyles FontStyle;
  TColor FontColor;
  TColor ColorDown;
  const char* HintUtf8;
};

const ButtonSetup kButtons[] = {
    {"SelButton1", {99, 4, 113, 18}, " ", "Arial", DEFAULT_CHARSET, -1, 0, clGray, clWhite, "Закрыть"},
    {"SetupButton", {84, 32, 113, 53}, "1", "Wingdings 3", SYMBOL_CHARSET, -24, 0, clWhite, clSkyBlue, "Настройки"},
    {"PauseButton", {84, 56, 113, 78}, "II", "Arial", DEFAULT_CHARSET, -16, fsBold, clWhite, clSkyBlue, "Пауза"},
};

class MainWindowButtons : public FormFixture {
 protected:
  MainWindowButtons() {
    Form().SetBounds(300, 200, 117, 83);
    panel = new TXPPanel(&Form());
    panel->SetName("XPPanel");
    panel->SetParent(&Form());
    panel->SetBounds(0, 0, 117, 83);
    panel->SetCaption("");
    panel->SetBorderColor(clBlack);
    panel->SetBorderWidth(3);
    panel->SetCaptionOffset(1);
    panel->SetColor(clSkyBlue);
    panel->SetCornersOffset(1);
    panel->Font().SetCharset(DEFAULT_CHARSET);
    panel->Font().SetColor(13652736);
    panel->Font().SetHeight(-11);
    panel->Font().SetName("MS Sans Serif");
    for (const ButtonSetup& setup : kButtons) {
      auto* b = new TSelButton(&Form());
      b->SetName(setup.Name);
      b->SetParent(panel);
      b->SetBounds(setup.Bounds.Left, setup.Bounds.Top, setup.Bounds.Width(), setup.Bounds.Height());
      b->SetHint(Utf8ToAnsi(setup.HintUtf8));
      b->SetCaption(setup.Caption);
      b->SetColor(kTileBlue);
      b->SetColorBorder(clNavy);
      b->SetEnabled(true);
      b->SetColorOverCaption(kCaptionBlue);
      b->SetColorOver(kTileBlue);
      b->SetColorDown(setup.ColorDown);
      b->SetAlignment(taCenter);
      b->SetBorderWidth(2);
      b->SetShowHint(true);
      b->SetParentShowHint(false);
      b->Font().SetCharset(setup.FontCharset);
      b->Font().SetColor(setup.FontColor);
      b->Font().SetHeight(setup.FontHeight);
      b->Font().SetName(setup.FontName);
      b->Font().SetStyle(setup.FontStyle);
      buttons.push_back(b);
    }
    ShowForm();
  }

  // Copies a rectangle of the screen into the picture at the given horizontal offset.
  void Copy(TSurface& picture, const TRect& r, int offset) {
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) picture.SetPixel(offset + x, y, ScreenPixel(x, y));
  }

  TXPPanel* panel = nullptr;
  std::vector<TSelButton*> buttons;
};

TEST_F(MainWindowButtons, NormalHoverAndPressedLooks) {
  constexpr int kGap = 6;
  TSurface picture(3 * 117 + 2 * kGap, 83, 0xFFFFFF);
  for (int look = 0; look < 3; ++look) Copy(picture, {0, 0, 117, 83}, look * (117 + kGap));
  const TPoint free{40, 10};
  for (TSelButton* b : buttons) {
    const TRect r = b->BoundsRect();
    const TPoint centre{r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    EXPECT_EQ(ScreenPixel(r.Left + 2, r.Top + 2), Px(kTileBlue)) << b->Name() << " normal";
    EXPECT_EQ(ScreenPixel(r.Left, r.Top), Px(clNavy)) << b->Name() << " frame";
    EXPECT_EQ(ScreenPixel(r.Left + 1, r.Bottom - 2), Px(clNavy)) << b->Name() << " frame";
    MoveTo(centre);
    EXPECT_EQ(ScreenPixel(r.Left + 2, r.Top + 2), Px(kTileBlue)) << b->Name() << " hover";
    Copy(picture, r, 117 + kGap);
    Press(centre);
    EXPECT_EQ(ScreenPixel(r.Left + 2, r.Top + 2), Px(b->ColorDown())) << b->Name() << " pressed";
    Copy(picture, r, 2 * (117 + kGap));
    Release(centre);
    MoveTo(free);
    Backend().AdvanceClock(1000);
  }
  ASSERT_TRUE(WritePng(picture, TestOutputPath("MainWindowButtons.png")));
  constexpr int kScale = 4;
  TSurface large(picture.Width() * kScale, picture.Height() * kScale);
  for (int y = 0; y < large.Height(); ++y)
    for (int x = 0; x < large.Width(); ++x) large.SetPixel(x, y, picture.Pixel(x / kScale, y / kScale));
  ASSERT_TRUE(WritePng(large, TestOutputPath("MainWindowButtons_x4.png")));
}

}  // namespace
