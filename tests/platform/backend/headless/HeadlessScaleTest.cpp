// The headless backend on a screen of scale 2: the window and its pixels twice as large, the
// program's coordinates unchanged, and screen positions of input and moves halved.
#include <gtest/gtest.h>

#include <optional>

#include "platform/os/Os.h"
#include "platform/widgets/Panel.h"
#include "tests/support/HeadlessApp.h"

namespace {

class HeadlessScale : public ::testing::Test {
 protected:
  HeadlessScale() {
    form = app.ShowForm(40, 30, 100, 120);
    form->SetColor(clWhite);
    spot = new TPanel(form);
    spot->SetBevelOuter(bvNone);
    spot->SetBounds(10, 6, 5, 4);
    spot->SetColor(clNavy);
    spot->SetParent(form);
    spot->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) { pressed = TPoint{x, y}; };
    window = &HeadlessApp::WindowOf(*form);
    app.App().ProcessMessages();
  }

  HeadlessApp app{2};
  TForm* form = nullptr;
  TPanel* spot = nullptr;
  HeadlessWindow* window = nullptr;
  std::optional<TPoint> pressed;  // where the spot was last pressed, in its own pixels
};

TEST_F(HeadlessScale, TheWindowIsTwiceAsLargeAtTwiceThePositionWhileTheFormKeepsItsOwnPixels) {
  EXPECT_EQ(window->ScreenBounds(), (TRect{200, 240, 280, 300}));
  EXPECT_EQ(window->Bounds(), (TRect{100, 120, 140, 150}));
  EXPECT_EQ(form->Left(), 100);
  EXPECT_EQ(form->Width(), 40);
}

TEST_F(HeadlessScale, EverySurfacePixelIsATwoByTwoSquareOnTheScreen) {
  const TSurface& screen = window->Screen();
  ASSERT_EQ(screen.Width(), 80);
  ASSERT_EQ(screen.Height(), 60);
  const std::uint32_t white = ColorToPixel(clWhite), navy = ColorToPixel(clNavy);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 80; ++x) {
      const bool inSpot = x >= 20 && x < 30 && y >= 12 && y < 20;
      ASSERT_EQ(screen.Pixel(x, y), inSpot ? navy : white) << x << "," << y;
    }
  }
}

TEST_F(HeadlessScale, APressAtAScreenPointReachesTheControlUnderItsProgramPixel) {
  struct Case {
    TPoint Screen;
    std::optional<TPoint> Pressed;
  };
  // The spot covers screen pixels 20..29 x 12..19, both pixels of each square.
  const Case cases[] = {
      {{20, 12}, TPoint{0, 0}}, {{29, 19}, TPoint{4, 3}}, {{23, 14}, TPoint{1, 1}},
      {{19, 12}, std::nullopt}, {{30, 12}, std::nullopt}, {{20, 11}, std::nullopt},
  };
  for (const Case& c : cases) {
    pressed.reset();
    app.App().RunUntil(app.Backend().NowMs() + 1000);  // no double clicks
    app.Backend().Click(window, c.Screen.X, c.Screen.Y);
    app.App().ProcessMessages();
    EXPECT_EQ(pressed, c.Pressed) << c.Screen.X << "," << c.Screen.Y;
    EXPECT_EQ(GetCursorPos(), (TPoint{100 + c.Screen.X / 2, 120 + c.Screen.Y / 2}));
  }
}

TEST_F(HeadlessScale, AMoveToAScreenPositionPutsTheFormAtHalfOfIt) {
  app.Backend().MoveWindow(window, 301, 401);
  app.App().ProcessMessages();
  EXPECT_EQ(form->Left(), 150);
  EXPECT_EQ(form->Top(), 200);
  form->SetBounds(60, 70, 40, 30);
  EXPECT_EQ(window->ScreenBounds(), (TRect{120, 140, 200, 200}));
}

}  // namespace
