// The main window's panel with its three buttons, as its description stores them, in the
// normal, hover and pressed looks side by side: checked by a few pixels and written to a PNG
// (build/test-output/MainWindowButtons.png, and four times larger) for a person to look at.
#include <gtest/gtest.h>

#include <vector>

#include "tests/app/MainWindowButtons.h"
#include "tests/support/PngWriter.h"

namespace {

constexpr TColor kTileBlue = 15247987;
constexpr TColor kCaptionBlue = 16711686;

class MainWindowButtons : public ::testing::Test {
 protected:
  MainWindowButtons() {
    form = new TButtonsForm(&app.App());
    form->SetBounds(189, 170, 117, 83);
    ReadMainWindowButtons(*form);
    for (const char* name : {"SelButton1", "SetupButton", "PauseButton"})
      buttons.push_back(dynamic_cast<TSelButton*>(form->FindComponent(name)));
    form->Show();
    Application->ProcessMessages();
  }

  std::uint32_t ScreenPixel(int x, int y) { return HeadlessApp::WindowOf(*form).Screen().Pixel(x, y); }
  void Input(void (HeadlessBackend::*post)(NativeWindow*, int, int, TMouseButton, TShiftState), TPoint p) {
    (app.Backend().*post)(form->Window(), p.X, p.Y, mbLeft, 0);
    Application->ProcessMessages();
  }
  void MoveTo(TPoint p) {
    app.Backend().MouseMove(form->Window(), p.X, p.Y);
    Application->ProcessMessages();
  }

  // How many pixels of a rectangle of the screen show a colour.
  int Count(const TRect& r, TColor color) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += ScreenPixel(x, y) == ColorToPixel(color);
    return n;
  }

  // Copies a rectangle of the screen into the picture at the given horizontal offset.
  void Copy(TSurface& picture, const TRect& r, int offset) {
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) picture.SetPixel(offset + x, y, ScreenPixel(x, y));
  }

  HeadlessApp app;
  TButtonsForm* form = nullptr;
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
    EXPECT_EQ(ScreenPixel(r.Left + 2, r.Top + 2), ColorToPixel(kTileBlue)) << b->Name() << " normal";
    EXPECT_EQ(ScreenPixel(r.Left, r.Top), ColorToPixel(clNavy)) << b->Name() << " frame";
    EXPECT_EQ(ScreenPixel(r.Left + 1, r.Bottom - 2), ColorToPixel(clNavy)) << b->Name() << " frame";
    const bool blank = b->Caption() == " ";
    EXPECT_EQ(Count(r, kCaptionBlue), 0) << b->Name() << " normal";
    MoveTo(centre);
    EXPECT_EQ(ScreenPixel(r.Left + 2, r.Top + 2), ColorToPixel(kTileBlue)) << b->Name() << " hover";
    EXPECT_EQ(Count(r, kCaptionBlue) > 0, !blank) << b->Name() << " hover caption";
    Copy(picture, r, 117 + kGap);
    Input(&HeadlessBackend::MouseDown, centre);
    EXPECT_EQ(ScreenPixel(r.Left + 2, r.Top + 2), ColorToPixel(b->ColorDown())) << b->Name() << " pressed";
    Copy(picture, r, 2 * (117 + kGap));
    Input(&HeadlessBackend::MouseUp, centre);
    MoveTo(free);
    app.Backend().AdvanceClock(1000);
  }
  ASSERT_TRUE(WritePng(picture, TestOutputPath("MainWindowButtons.png")));
  constexpr int kScale = 4;
  TSurface large(picture.Width() * kScale, picture.Height() * kScale);
  for (int y = 0; y < large.Height(); ++y)
    for (int x = 0; x < large.Width(); ++x) large.SetPixel(x, y, picture.Pixel(x / kScale, y / kScale));
  EXPECT_EQ(form->calls, (std::vector<std::string>{"SelButton1Click(SelButton1)", "SetupButtonClick(SetupButton)",
                                                   "PauseButtonClick(PauseButton)"}));
  ASSERT_TRUE(WritePng(large, TestOutputPath("MainWindowButtons_x4.png")));
}

}  // namespace
