// The main window on a screen of scale 2: twice as large at twice its position, every pixel a
// square; a press on a tile's place on the screen starts that tile, one on the panel moves the
// window, the settings file keeps the program's own pixels, and a tooltip is scaled as well.
#include "controls/ButtonComps.h"
#include "controls/XPPanel.h"
#include "platform/ui/HintWindow.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tests/app/MainWindowTest.h"
#include "tests/support/SurfacePicture.h"

namespace {

constexpr int kScale = 2;

class MainWindowScale : public MainWindowTest {
 protected:
  MainWindowScale() : MainWindowTest(kScale) {
    CreateAndShow();
    app.Backend().MouseMove(window, 900, 900);  // the pointer away from the window
    RunFor(1000);                               // the first tick hides the labels "00"
  }
  ~MainWindowScale() override { SaveSurfaceIfFailed(window->Screen()); }

  // Where a point of a control is on the screen, in the window's screen pixels.
  static TPoint OnScreen(const TControl& control, int x = -1, int y = -1) {
    TPoint p = At(control, x, y);
    return {p.X * kScale, p.Y * kScale};
  }
  void ClickOnScreen(TPoint p) {
    Press(p);
    Release(p);
  }
};

TEST_F(MainWindowScale, TheCompactWindowIs234By166At378And340AndTheFormKeeps117By83At189And170) {
  EXPECT_EQ(window->ScreenBounds(), (TRect{378, 340, 378 + 234, 340 + 166}));
  EXPECT_EQ(form->Left(), 189);
  EXPECT_EQ(form->Top(), 170);
  EXPECT_EQ(form->Width(), 117);
  EXPECT_EQ(form->Height(), 83);
  EXPECT_EQ(window->Screen().Width(), 234);
  EXPECT_EQ(window->Screen().Height(), 166);
}

TEST_F(MainWindowScale, EachTileIsTwiceAsLargeWithItsEdgesOnEvenScreenPixels) {
  const std::uint32_t blue = ColorToPixel(kTileBlue), sky = ColorToPixel(clSkyBlue);
  const TSurface& screen = window->Screen();
  // Tile 1 covers the program's pixels 4..40, the screen's 8..81; sky around it.
  for (int y = 8; y < 82; ++y) {
    for (int x = 8; x < 82; ++x) ASSERT_EQ(screen.Pixel(x, y), blue) << x << "," << y;
    EXPECT_EQ(screen.Pixel(7, y), sky) << y;
    EXPECT_EQ(screen.Pixel(82, y), sky) << y;
  }
  EXPECT_EQ(screen.Pixel(3, 40), ColorToPixel(clBlack)) << "the outline, two program pixels wide inside";
  EXPECT_EQ(screen.Pixel(4, 40), sky);
}

TEST_F(MainWindowScale, APressOnATilesPlaceOnTheScreenStartsThatTile) {
  ClickOnScreen(OnScreen(*form->SpeedButton4));
  EXPECT_TRUE(Running4);
  EXPECT_FALSE(Running1 || Running2 || Running3);
  // The tile's last screen pixel still belongs to it; the next one is the gap.
  ClickOnScreen({2 * 41 - 1, 2 * 41 - 1});
  EXPECT_TRUE(Running1);
  ResetSlots();
  RunFor(1000);
  ClickOnScreen({2 * 41, 2 * 4});
  EXPECT_FALSE(Running1 || Running2 || Running3 || Running4);
}

TEST_F(MainWindowScale, APressOnThePanelMovesTheWindowAndTheFileGetsTheProgramsPixels) {
  int before = window->MoveRequests();
  ClickOnScreen(OnScreen(*form->XPPanel, 82, 25));
  EXPECT_EQ(window->MoveRequests(), before + 1);
  app.Backend().MoveWindow(window, 600, 501);
  app.App().ProcessMessages();
  EXPECT_EQ(form->Left(), 300);
  EXPECT_EQ(form->Top(), 250);
  ClickOnScreen(OnScreen(*form->SelButton1));
  EXPECT_TRUE(app.App().Terminated());
  const std::string file = ReadWholeFile(directory.File("Zorvik.ini"));
  EXPECT_NE(file.find("Position_X=300\r\nPosition_Y=250\r\n"), std::string::npos) << file;
}

TEST_F(MainWindowScale, ATooltipIsTwiceAsLargeAndAppearsBelowThePointerOnTheScreen) {
  const TPoint pointer = OnScreen(*form->SelButton1);
  app.Backend().MouseMove(window, pointer.X, pointer.Y);
  RunFor(1000);
  ASSERT_NE(app.App().HintWindow(), nullptr);
  ASSERT_TRUE(app.App().HintWindow()->Showing());
  auto* hint = dynamic_cast<HeadlessWindow*>(app.App().HintWindow()->Window());
  ASSERT_NE(hint, nullptr);
  const TRect own = hint->Bounds(), screen = hint->ScreenBounds();
  EXPECT_EQ(screen, (TRect{own.Left * 2, own.Top * 2, own.Right * 2, own.Bottom * 2}));
  // 20 of the program's pixels below the pointer, whose screen position is the window's corner
  // plus the point in it.
  const TPoint at{378 + pointer.X, 340 + pointer.Y};
  EXPECT_EQ(screen.Left, at.X / 2 * 2);
  EXPECT_EQ(screen.Top, (at.Y / 2 + 20) * 2);
  EXPECT_EQ(hint->Screen().Width(), screen.Width());
  EXPECT_EQ(hint->Screen().Height(), screen.Height());
}

}  // namespace
