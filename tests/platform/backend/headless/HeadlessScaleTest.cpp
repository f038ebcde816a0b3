// The headless backend on screens of several scales: the window at its mapped place and size,
// the form's surface at the screen's resolution and shown 1:1, the program's coordinates
// unchanged, and screen positions of input and moves mapped back to units.
#include <gtest/gtest.h>

#include <optional>

#include "platform/os/Os.h"
#include "platform/widgets/Panel.h"
#include "tests/support/HeadlessApp.h"

namespace {

class HeadlessScale : public ::testing::TestWithParam<int> {
 protected:
  HeadlessScale() : scale(TScale::FromQuarters(GetParam())), app(scale) {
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

  TScale scale;
  HeadlessApp app;
  TForm* form = nullptr;
  TPanel* spot = nullptr;
  HeadlessWindow* window = nullptr;
  std::optional<TPoint> pressed;  // where the spot was last pressed, in its own units
};

TEST_P(HeadlessScale, TheWindowIsAtItsMappedPlaceWithItsMappedSizeWhileTheFormKeepsItsUnits) {
  const int left = scale.Map(100), top = scale.Map(120);
  EXPECT_EQ(window->ScreenBounds(), (TRect{left, top, left + scale.Map(40), top + scale.Map(30)}));
  EXPECT_EQ(window->Bounds(), (TRect{100, 120, 140, 150}));
  EXPECT_EQ(form->Left(), 100);
  EXPECT_EQ(form->Width(), 40);
  EXPECT_EQ(window->Scale(), scale);
}

// The surface is the screen's pixels: the spot covers exactly its mapped rectangle.
TEST_P(HeadlessScale, TheScreenShowsTheSurfaceOneToOneWithTheSpotOnItsMappedRectangle) {
  const TSurface& screen = window->Screen();
  ASSERT_EQ(screen.Width(), scale.Map(40));
  ASSERT_EQ(screen.Height(), scale.Map(30));
  const TRect mapped = scale.Map(TRect{10, 6, 15, 10});
  const std::uint32_t white = ColorToPixel(clWhite), navy = ColorToPixel(clNavy);
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x)
      ASSERT_EQ(screen.Pixel(x, y), mapped.Contains({x, y}) ? navy : white) << x << "," << y;
}

TEST_P(HeadlessScale, APressAtAScreenPointReachesTheControlUnderTheUnitThatHoldsIt) {
  struct Case {
    TPoint Screen;
    std::optional<TPoint> Pressed;
  };
  const TRect m = scale.Map(TRect{10, 6, 15, 10});
  // The spot's first and last mapped pixels belong to it; the pixels next to them do not.
  const Case cases[] = {
      {{m.Left, m.Top}, TPoint{0, 0}},  {{m.Right - 1, m.Bottom - 1}, TPoint{4, 3}},
      {{m.Left - 1, m.Top}, std::nullopt}, {{m.Right, m.Top}, std::nullopt}, {{m.Left, m.Top - 1}, std::nullopt},
      {{m.Left, m.Bottom}, std::nullopt},
  };
  for (const Case& c : cases) {
    pressed.reset();
    app.App().RunUntil(app.Backend().NowMs() + 1000);  // no double clicks
    app.Backend().Click(window, c.Screen.X, c.Screen.Y);
    app.App().ProcessMessages();
    EXPECT_EQ(pressed, c.Pressed) << c.Screen.X << "," << c.Screen.Y;
    EXPECT_EQ(GetCursorPos(),
              (TPoint{scale.Unmap(scale.Map(100) + c.Screen.X), scale.Unmap(scale.Map(120) + c.Screen.Y)}));
  }
}

TEST_P(HeadlessScale, AMoveToAScreenPositionPutsTheFormAtTheUnitThatHoldsIt) {
  app.Backend().MoveWindow(window, 301, 401);
  app.App().ProcessMessages();
  EXPECT_EQ(form->Left(), scale.Unmap(301));
  EXPECT_EQ(form->Top(), scale.Unmap(401));
  form->SetBounds(60, 70, 40, 30);
  EXPECT_EQ(window->ScreenBounds(),
            (TRect{scale.Map(60), scale.Map(70), scale.Map(60) + scale.Map(40), scale.Map(70) + scale.Map(30)}));
}

// A move to a monitor of another dpi: the form follows with a surface at the new resolution.
TEST_P(HeadlessScale, ANewScaleForTheWindowRedrawsTheSurfaceAtIt) {
  const TScale other = TScale::FromQuarters(GetParam() == 8 ? 6 : 8);
  window->SetScale(other);
  InputEvent e;
  e.Kind = EventKind::ScaleChanged;
  e.Window = window;
  app.Backend().Post(e);
  app.App().ProcessMessages();
  const TSurface& screen = window->Screen();
  ASSERT_EQ(screen.Width(), other.Map(40));
  ASSERT_EQ(screen.Height(), other.Map(30));
  const TRect mapped = other.Map(TRect{10, 6, 15, 10});
  EXPECT_EQ(screen.Pixel(mapped.Left, mapped.Top), ColorToPixel(clNavy));
  EXPECT_EQ(screen.Pixel(mapped.Right, mapped.Top), ColorToPixel(clWhite));
  EXPECT_EQ(screen.Pixel(mapped.Right - 1, mapped.Bottom - 1), ColorToPixel(clNavy));
}

INSTANTIATE_TEST_SUITE_P(Quarters, HeadlessScale, ::testing::Values(4, 5, 6, 8, 12));

}  // namespace
