// The main window beside a screen of another scale: a 175 % laptop with a 100 % monitor, and the
// other pairs a user may have. Each screen keeps its corner in units and measures from there at
// its own scale (ScreenLayout), so that the window saved on the second screen opens there at that
// screen's scale, the pointer over it reaches its buttons and tooltips, and the place it is
// closed at is the place it was saved at.
#include <string>

#include "platform/os/Os.h"
#include "platform/ui/HintWindow.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tests/app/MainWindowTest.h"
#include "tests/support/SurfacePicture.h"

namespace {

struct TwoScreens {
  const char* Name;
  ScreenLayout::Monitor First;
  ScreenLayout::Monitor Second;
  TPoint Saved;  // in units, on the second screen
};

ScreenLayout::Monitor At(TRect pixels, int quarters) { return {pixels, TScale::FromQuarters(quarters)}; }

class MainWindowScreens : public MainWindowTest, public ::testing::WithParamInterface<TwoScreens> {
 protected:
  MainWindowScreens() : MainWindowTest(GetParam().First.Scale), second(GetParam().Second) {
    app.Backend().SetMonitors({GetParam().First, second});
    const TPoint saved = GetParam().Saved;
    WriteWholeFile(directory.File("Zorvik.ini"), "[Application]\nPosition_X=" + std::to_string(saved.X) +
                                                     "\nPosition_Y=" + std::to_string(saved.Y) + "\n");
    CreateAndShow();
  }
  ~MainWindowScreens() override {
    if (window) SaveSurfaceIfFailed(window->Screen());
  }

  // A point of the second screen in units: its corner plus the offset at its scale.
  TPoint Units(TPoint pixels) const {
    return {second.Pixels.Left + second.Scale.Unmap(pixels.X - second.Pixels.Left),
            second.Pixels.Top + second.Scale.Unmap(pixels.Y - second.Pixels.Top)};
  }
  TPoint CentreOnScreen(const TControl& control) const {
    const TRect r = second.Scale.Map(control.FormRect());
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }

  ScreenLayout::Monitor second;
};

TEST_P(MainWindowScreens, TheSavedPlaceIsKeptAndTheWindowIsDrawnAtTheSecondScreensScale) {
  const TPoint saved = GetParam().Saved;
  EXPECT_EQ(form->Left(), saved.X);
  EXPECT_EQ(form->Top(), saved.Y);
  ASSERT_EQ(window->Scale(), second.Scale);
  const TScale s = second.Scale;
  const TRect p = second.Pixels;
  const TRect expected{p.Left + s.Map(saved.X - p.Left), p.Top + s.Map(saved.Y - p.Top),
                       p.Left + s.Map(saved.X - p.Left) + s.Map(117), p.Top + s.Map(saved.Y - p.Top) + s.Map(83)};
  EXPECT_EQ(window->ScreenBounds(), expected);
  EXPECT_EQ(window->ScreenBounds().Intersect(p), expected) << "wholly on the second screen";
  EXPECT_EQ(window->Screen().Width(), s.Map(117));
  EXPECT_EQ(window->Screen().Height(), s.Map(83));
  // Closed where it opened, the same place is saved again.
  const TPoint close = CentreOnScreen(*form->SelButton1);
  Press(close);
  Release(close);
  ASSERT_TRUE(app.App().Terminated());
  const std::string file = ReadWholeFile(directory.File("Zorvik.ini"));
  for (const std::string& line : {"Position_X=" + std::to_string(saved.X), "Position_Y=" + std::to_string(saved.Y)})
    EXPECT_TRUE(file.find(line + "\r\n") != std::string::npos || file.find(line + "\n") != std::string::npos) << file;
  window = nullptr;
}

// The pointer's place on the second screen in units is the window's corner plus the point in it,
// so the tile under it hears of the pointer's coming and going, and the tooltip opens 20 units
// below it, on the same screen and at its scale.
TEST_P(MainWindowScreens, APointerOverTheWindowEntersAndLeavesItsButtonsAndItsTooltipOpensBelowIt) {
  const TRect b = window->ScreenBounds();
  const TPoint tile = CentreOnScreen(*form->SpeedButton1);
  app.Backend().MouseMove(window, tile.X, tile.Y);
  app.App().ProcessMessages();
  EXPECT_EQ(GetCursorPos(), Units({b.Left + tile.X, b.Top + tile.Y}));
  EXPECT_TRUE(form->SpeedButton1->MouseInControl());
  const TPoint beside = CentreOnScreen(*form->SpeedButton2);
  app.Backend().MouseMove(window, beside.X, beside.Y);
  app.App().ProcessMessages();
  EXPECT_FALSE(form->SpeedButton1->MouseInControl());
  EXPECT_TRUE(form->SpeedButton2->MouseInControl());

  const TPoint close = CentreOnScreen(*form->SelButton1);
  app.Backend().MouseMove(window, close.X, close.Y);
  RunFor(1000);
  ASSERT_NE(app.App().HintWindow(), nullptr);
  ASSERT_TRUE(app.App().HintWindow()->Showing());
  auto* hint = dynamic_cast<HeadlessWindow*>(app.App().HintWindow()->Window());
  ASSERT_NE(hint, nullptr);
  const TPoint pointer = Units({b.Left + close.X, b.Top + close.Y});
  EXPECT_EQ(hint->Bounds().Left, pointer.X);
  EXPECT_EQ(hint->Bounds().Top, pointer.Y + 20);
  EXPECT_EQ(hint->Scale(), second.Scale);
  const TRect shown = hint->ScreenBounds();
  EXPECT_EQ(shown.Width(), second.Scale.Map(hint->Bounds().Width()));
  EXPECT_EQ(hint->Screen().Width(), shown.Width());
  EXPECT_TRUE(second.Pixels.Contains({shown.Left, shown.Top})) << shown.Left << "," << shown.Top;

  app.Backend().PointerLeave();
  RunFor(100);
  EXPECT_FALSE(app.App().HintWindow()->Showing());
}

// The window system drags the window from the first screen onto the second: it takes the second
// screen's scale and is drawn again at it, and its place in units is measured on that screen.
TEST_P(MainWindowScreens, AWindowDraggedOntoTheOtherScreenTakesItsScale) {
  const ScreenLayout::Monitor first = GetParam().First;
  app.Backend().MoveWindow(window, first.Pixels.Left + 40, first.Pixels.Top + 50);
  app.App().ProcessMessages();
  EXPECT_EQ(window->Scale(), first.Scale);
  EXPECT_EQ(form->Left(), first.Pixels.Left + first.Scale.Unmap(40));
  EXPECT_EQ(window->Screen().Width(), first.Scale.Map(117));
  const TPoint to{second.Pixels.Left + 60, second.Pixels.Top + 70};
  app.Backend().MoveWindow(window, to.X, to.Y);
  app.App().ProcessMessages();
  EXPECT_EQ(window->Scale(), second.Scale);
  EXPECT_EQ((TPoint{form->Left(), form->Top()}), Units(to));
  EXPECT_EQ(window->Screen().Width(), second.Scale.Map(117));
  EXPECT_EQ(window->Screen().Height(), second.Scale.Map(83));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, MainWindowScreens,
    ::testing::Values(
        // A 175 % laptop with a 100 % monitor on its right.
        TwoScreens{"Laptop175Monitor100", At({0, 0, 1920, 1080}, 7), At({1920, 0, 3840, 1080}, 4), {2500, 600}},
        // A 100 % laptop with a 200 % monitor on its right.
        TwoScreens{"Laptop100Monitor200", At({0, 0, 1366, 768}, 4), At({1366, 0, 5206, 2160}, 8), {1500, 500}},
        // A 125 % screen with a 150 % one below it.
        TwoScreens{"Screen125Below150", At({0, 0, 2560, 1440}, 5), At({0, 1440, 1920, 2520}, 6), {300, 1700}}),
    [](const ::testing::TestParamInfo<TwoScreens>& info) { return std::string(info.param.Name); });

}  // namespace
