// The main window on screens of several scales: its mapped size and place, tiles and edit boxes
// on their mapped edges with nothing between them and the panel, presses at the mapped places,
// the settings file in units, the tile numbers drawn from the larger font, the tick drawn for
// the scale, the window's icon drawn for it, and a tooltip at the scale as well.
#include "controls/ButtonComps.h"
#include "controls/XPPanel.h"
#include "platform/graphics/TextEngine.h"
#include "platform/ui/HintWindow.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tests/app/AppIconShape.h"
#include "tests/app/MainWindowTest.h"
#include "tests/support/SurfacePicture.h"

namespace {

const std::uint32_t kBlue = ColorToPixel(kTileBlue);
const std::uint32_t kSky = ColorToPixel(clSkyBlue);

class MainWindowScale : public MainWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  MainWindowScale() : MainWindowTest(TScale::FromQuarters(GetParam())), scale(TScale::FromQuarters(GetParam())) {
    CreateAndShow();
    app.Backend().MouseMove(window, 900, 900);  // the pointer away from the window
    RunFor(1000);                               // the first tick hides the labels "00"
  }
  ~MainWindowScale() override { SaveSurfaceIfFailed(window->Screen()); }

  // A control's rectangle on the surface: its form rectangle mapped.
  TRect Mapped(const TControl& control) const { return scale.Map(control.FormRect()); }
  TPoint CentreOf(const TControl& control) const {
    TRect r = Mapped(control);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  void ClickOnScreen(TPoint p) {
    app.App().RunUntil(app.Backend().NowMs() + HeadlessBackend::DoubleClickTime + 1);
    Press(p);
    Release(p);
  }

  TScale scale;
};

TEST_P(MainWindowScale, TheCompactWindowHasTheMappedSizeAtTheMappedPlaceAndTheFormKeepsItsUnits) {
  const struct {
    int quarters, w, h;
  } sizes[] = {{4, 117, 83}, {5, 146, 104}, {6, 176, 125}, {8, 234, 166}, {12, 351, 249}};
  for (const auto& s : sizes) {
    if (s.quarters != GetParam()) continue;
    EXPECT_EQ(window->ScreenBounds(), (TRect{scale.Map(189), scale.Map(170), scale.Map(189) + s.w, scale.Map(170) + s.h}));
    EXPECT_EQ(window->Screen().Width(), s.w);
    EXPECT_EQ(window->Screen().Height(), s.h);
  }
  EXPECT_EQ(form->Left(), 189);
  EXPECT_EQ(form->Top(), 170);
  EXPECT_EQ(form->Width(), 117);
  EXPECT_EQ(form->Height(), 83);
}

// Each tile fills its mapped rectangle and not a pixel more: the panel shows right next to it.
TEST_P(MainWindowScale, EachTileFillsItsMappedRectangleWithThePanelRightAroundIt) {
  const TSurface& screen = window->Screen();
  for (TControl* tile : {static_cast<TControl*>(form->SpeedButton1), static_cast<TControl*>(form->SpeedButton2), static_cast<TControl*>(form->SpeedButton3),
                         static_cast<TControl*>(form->SpeedButton4)}) {
    const TRect r = Mapped(*tile);
    for (int y = r.Top; y < r.Bottom; ++y) {
      for (int x = r.Left; x < r.Right; ++x) ASSERT_EQ(screen.Pixel(x, y), kBlue) << tile->Name() << " " << x << "," << y;
      EXPECT_EQ(screen.Pixel(r.Left - 1, y), kSky) << tile->Name() << " " << y;
      EXPECT_EQ(screen.Pixel(r.Right, y), kSky) << tile->Name() << " " << y;
    }
    for (int x = r.Left; x < r.Right; ++x) {
      EXPECT_EQ(screen.Pixel(x, r.Top - 1), kSky) << tile->Name() << " " << x;
      EXPECT_EQ(screen.Pixel(x, r.Bottom), kSky) << tile->Name() << " " << x;
    }
  }
}

TEST_P(MainWindowScale, APressAtEachTilesMappedPlaceStartsThatTileAndTheGapStartsNone) {
  ClickOnScreen(CentreOf(*form->SpeedButton4));
  EXPECT_TRUE(Running4);
  EXPECT_FALSE(Running1 || Running2 || Running3);
  ResetSlots();
  ClickOnScreen(CentreOf(*form->SpeedButton2));
  EXPECT_TRUE(Running2);
  EXPECT_FALSE(Running1 || Running3 || Running4);
  ResetSlots();
  // The tile's last mapped pixel still belongs to it; the next one is the gap.
  const TRect r = Mapped(*form->SpeedButton1);
  ClickOnScreen({r.Right - 1, r.Bottom - 1});
  EXPECT_TRUE(Running1);
  ResetSlots();
  RunFor(1000);
  ClickOnScreen({r.Right, r.Top});
  EXPECT_FALSE(Running1 || Running2 || Running3 || Running4);
}

TEST_P(MainWindowScale, APressOnThePanelMovesTheWindowAndTheFileGetsUnits) {
  int before = window->MoveRequests();
  const TPoint origin = scale.Map(form->XPPanel->FormOrigin());
  ClickOnScreen({origin.X + scale.Map(82), origin.Y + scale.Map(25)});
  EXPECT_EQ(window->MoveRequests(), before + 1);
  app.Backend().MoveWindow(window, 600, 501);
  app.App().ProcessMessages();
  EXPECT_EQ(form->Left(), scale.Unmap(600));
  EXPECT_EQ(form->Top(), scale.Unmap(501));
  ClickOnScreen(CentreOf(*form->SelButton1));
  EXPECT_TRUE(app.App().Terminated());
  const std::string file = ReadWholeFile(directory.File("Zorvik.ini"));
  const std::string expected = "Position_X=" + std::to_string(scale.Unmap(600)) + "\r\nPosition_Y=" +
                               std::to_string(scale.Unmap(501)) + "\r\n";
  EXPECT_NE(file.find(expected), std::string::npos) << file;
}

// The settings area: the window widens to the mapped 448, and each edit box's outer ring sits on
// its mapped edges with the panel right outside.
TEST_P(MainWindowScale, TheWideWindowAndItsEditBoxesAreOnTheirMappedEdges) {
  ClickOnScreen(CentreOf(*form->SetupButton));
  app.Backend().MouseMove(window, 900, 900);
  app.App().ProcessMessages();
  const TSurface& screen = window->Screen();
  ASSERT_EQ(screen.Width(), scale.Map(448));
  for (TControl* edit : {static_cast<TControl*>(form->TimerMinEdit), static_cast<TControl*>(form->TimerSecEdit), static_cast<TControl*>(form->XPEdit1),
                         static_cast<TControl*>(form->XPEdit2), static_cast<TControl*>(form->XPEdit3)}) {
    const TRect r = Mapped(*edit);
    const int y = (r.Top + r.Bottom) / 2, x = (r.Left + r.Right) / 2;
    EXPECT_NE(screen.Pixel(r.Left, y), kSky) << edit->Name();
    EXPECT_EQ(screen.Pixel(r.Left - 1, y), kSky) << edit->Name();
    EXPECT_NE(screen.Pixel(r.Right - 1, y), kSky) << edit->Name();
    EXPECT_EQ(screen.Pixel(r.Right, y), kSky) << edit->Name();
    EXPECT_NE(screen.Pixel(x, r.Top), kSky) << edit->Name();
    EXPECT_EQ(screen.Pixel(x, r.Top - 1), kSky) << edit->Name();
    EXPECT_NE(screen.Pixel(x, r.Bottom - 1), kSky) << edit->Name();
    EXPECT_EQ(screen.Pixel(x, r.Bottom), kSky) << edit->Name();
  }
}

// The numbers of a tile come from the font at the scaled height: their ink is about s times as
// tall as the 96-dpi glyph's, and at 2 and 3 it is not made of the 96-dpi rows repeated.
TEST_P(MainWindowScale, ATileNumberIsDrawnFromTheScaledFontNotFromEnlargedPixels) {
  form->Label1->SetVisible(true);
  form->Update();
  app.App().ProcessMessages();
  auto face = CurrentTextEngine().Face(form->Label1->Font());
  TSurface glyph(face->Advance('0') + 4, face->Metrics().tmHeight, 0xFFFFFF);
  face->DrawChar(glyph, 0, 0, '0', 0, {0, 0, glyph.Width(), glyph.Height()});
  int unitRows = 0;
  for (int y = 0; y < glyph.Height(); ++y)
    for (int x = 0; x < glyph.Width(); ++x)
      if (glyph.Pixel(x, y) != 0xFFFFFF) {
        ++unitRows;
        break;
      }
  const TSurface& screen = window->Screen();
  const TRect r = Mapped(*form->Label1);
  int rows = 0, first = -1;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (screen.Pixel(x, y) != kBlue) {
        if (first < 0) first = y;
        ++rows;
        break;
      }
  ASSERT_GT(unitRows, 0);
  // The engine hints each size on its own (GDI's faces most): a pixel of slack per unit of scale.
  const int slack = GetParam() / 4 + 1;
  EXPECT_GE(rows, unitRows * GetParam() / 4 - slack);
  EXPECT_LE(rows, (unitRows * GetParam() + 3) / 4 + slack);
  if (GetParam() % 4 == 0 && GetParam() > 4) {
    // Enlarged rows would come in runs of s equal rows from the first one.
    const int n = GetParam() / 4;
    bool differ = false;
    for (int y = first; y + n <= first + rows; y += n)
      for (int k = 1; k < n; ++k)
        for (int x = r.Left; x < r.Right; ++x) differ |= screen.Pixel(x, y) != screen.Pixel(x, y + k);
    EXPECT_TRUE(differ);
  }
}

// The tick of the checked box is drawn for the scale: every column of it holds one run of the
// same length, the tops of neighbouring columns one pixel apart.
TEST_P(MainWindowScale, TheCheckBoxTickHasEvenStepsOnTheScreen) {
  ClickOnScreen(CentreOf(*form->SetupButton));
  form->XPCheckBox1->SetChecked(true);
  app.Backend().MouseMove(window, 900, 900);
  app.App().ProcessMessages();
  const TSurface& screen = window->Screen();
  const std::uint32_t green = 0x21A221;
  const TRect box = Mapped(*form->XPCheckBox1);
  std::vector<int> counts, tops;
  for (int x = box.Left; x < box.Right; ++x) {
    int count = 0, top = -1, runs = 0;
    for (int y = box.Top; y < box.Bottom; ++y) {
      bool ink = screen.Pixel(x, y) == green;
      if (ink && !(y > box.Top && screen.Pixel(x, y - 1) == green)) ++runs;
      if (ink && top < 0) top = y;
      count += ink;
    }
    if (count == 0) continue;
    EXPECT_EQ(runs, 1) << x;
    counts.push_back(count);
    tops.push_back(top);
  }
  ASSERT_EQ(static_cast<int>(counts.size()), scale.Map(13) - 2 * scale.Span(3));
  for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i], scale.Map(3)) << i;
  for (std::size_t i = 1; i < tops.size(); ++i) EXPECT_EQ(std::abs(tops[i] - tops[i - 1]), 1) << i;
}

TEST_P(MainWindowScale, ATooltipHasItsMappedSizeAndAppearsBelowThePointer) {
  const TPoint pointer = CentreOf(*form->SelButton1);
  app.Backend().MouseMove(window, pointer.X, pointer.Y);
  RunFor(1000);
  ASSERT_NE(app.App().HintWindow(), nullptr);
  ASSERT_TRUE(app.App().HintWindow()->Showing());
  auto* hint = dynamic_cast<HeadlessWindow*>(app.App().HintWindow()->Window());
  ASSERT_NE(hint, nullptr);
  const TRect own = hint->Bounds(), screen = hint->ScreenBounds();
  EXPECT_EQ(screen.Width(), scale.Map(own.Width()));
  EXPECT_EQ(hint->Screen().Width(), screen.Width());
  EXPECT_EQ(hint->Screen().Height(), screen.Height());
  // 20 units below the pointer, whose screen position is the window's corner plus the point in it.
  const TPoint at{scale.Map(189) + pointer.X, scale.Map(170) + pointer.Y};
  EXPECT_EQ(own.Left, scale.Unmap(at.X));
  EXPECT_EQ(own.Top, scale.Unmap(at.Y) + 20);
}

// The window's icon is 48 units, drawn at the screen's pixels and not enlarged from the 48-pixel
// picture (which at 1.5 would give tiles of 26 and 25 pixels).
TEST_P(MainWindowScale, TheWindowIconIsDrawnAtTheMappedSize) {
  ASSERT_EQ(window->Icon().Width(), scale.Map(48));
  ExpectAppIconShape(window->Icon());
}

INSTANTIATE_TEST_SUITE_P(Quarters, MainWindowScale, ::testing::Values(4, 5, 6, 8, 12));

}  // namespace
