// The standard controls as the main window uses them: labels that size themselves, panels with
// a lowered bevel, and flat transparent speed buttons over a tile.
#include <gtest/gtest.h>

#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PngWriter.h"

namespace {

// A TColor has blue in its high byte and red in its low one: 0x55AAFF is red 255, green 170, blue
// 85. ColorToPixel converts it before it is compared with a screen pixel.
constexpr TColor TileBlue = 0xE8AA73;
constexpr TColor Orange = 0x55AAFF;
constexpr TColor SeparatorBlue = 0xEBB889;

class StandardControls : public ::testing::Test {
 protected:
  // The tile covers form pixels 4 to 40 in both directions. Without a bevel its edge pixels have
  // the plain tile colour too, which the frame checks of the speed button depend on.
  StandardControls() {
    form = app.ShowForm(200, 100);
    tile = new TPanel(form);
    tile->SetBevelOuter(bvNone);
    tile->SetColor(TileBlue);
    tile->SetBounds(4, 4, 37, 37);
    tile->SetParent(form);
  }

  // The 15 x 13 bounds are only a starting size, which the label gives up once it has a caption.
  // ParentFont is off before the label joins the tile, so the tile's font does not replace the
  // bold navy one.
  TLabel* Label(int left, int top, TAlignment alignment) {
    auto* label = new TLabel(form);
    label->SetBounds(left, top, 15, 13);
    label->SetAlignment(alignment);
    label->SetParentFont(false);
    label->Font().SetHeight(-12);
    label->Font().SetStyle(fsBold);
    label->Font().SetColor(clNavy);
    label->SetParent(tile);
    return label;
  }

  // Measures on a canvas of its own, so the expected width does not come from the label under
  // test.
  int TextWidth(const TFont& font, const AnsiString& text) {
    TCanvas canvas;
    canvas.Font().Assign(font);
    return canvas.TextWidth(text);
  }

  // Lets pending repaints run. Call it after a change and before Screen, or the pixels read are
  // the old ones.
  void Idle() { app.App().ProcessMessages(); }
  std::uint32_t Screen(int x, int y) { return HeadlessApp::WindowOf(*form).Screen().Pixel(x, y); }
  void Dump(const char* name) { WritePng(HeadlessApp::WindowOf(*form).Screen(), TestOutputPath(name)); }

  HeadlessApp app;
  TForm* form = nullptr;
  TPanel* tile = nullptr;
};

// The right-aligned label starts at 18 with width 15, so its right edge is 33. Each new caption
// must move Left and keep that edge, also when "7" makes the label narrower than "00" did.
TEST_F(StandardControls, ALabelSizesItselfKeepingItsLeftOrRightEdge) {
  TLabel* minutes = Label(4, 4, taLeftJustify);
  TLabel* seconds = Label(18, 20, taRightJustify);
  minutes->SetCaption("00");
  seconds->SetCaption("00");
  int w = TextWidth(minutes->Font(), "00");
  EXPECT_EQ(minutes->BoundsRect(), (TRect{4, 4, 4 + w, 4 + minutes->Height()}));
  EXPECT_EQ(seconds->Left() + seconds->Width(), 33);
  EXPECT_EQ(seconds->Width(), w);
  seconds->SetCaption("7");
  EXPECT_EQ(seconds->Left() + seconds->Width(), 33);
  EXPECT_EQ(seconds->Width(), TextWidth(seconds->Font(), "7"));
  TCanvas canvas;
  canvas.Font().Assign(minutes->Font());
  EXPECT_EQ(minutes->Height(), canvas.TextHeight("W"));
}

// Between Loading and Loaded the caption leaves the width at 15; Loaded then makes up for the
// skipped sizing.
TEST_F(StandardControls, ALabelWaitsForTheEndOfLoadingToSizeItself) {
  auto* label = new TLabel(form);
  label->Loading();
  label->SetBounds(10, 10, 15, 13);
  label->SetCaption("Minutes");
  EXPECT_EQ(label->Width(), 15);
  label->Loaded();
  EXPECT_EQ(label->Width(), TextWidth(label->Font(), "Minutes"));
}

TEST_F(StandardControls, ALabelFollowsItsTilesColour) {
  TLabel* minutes = Label(4, 4, taLeftJustify);
  minutes->SetCaption("00");
  tile->SetColor(Orange);
  EXPECT_EQ(minutes->Color(), Orange);
  Idle();
  // FormRect gives form coordinates, as Screen expects. The top right pixel of the label is read
  // because it should show background and no digit.
  TRect r = minutes->FormRect();
  EXPECT_EQ(Screen(r.Right - 1, r.Top), ColorToPixel(Orange));
}

TEST_F(StandardControls, AHiddenLabelShowsTheTileBeneath) {
  TLabel* minutes = Label(4, 4, taLeftJustify);
  minutes->SetCaption("00");
  Idle();
  TRect r = minutes->FormRect();
  // One pure navy pixel is enough to prove that text is drawn. Blended edge pixels do not match,
  // so the whole rectangle is searched.
  auto navy = [&] {
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (Screen(x, y) == ColorToPixel(clNavy)) return true;
    return false;
  };
  EXPECT_TRUE(navy());
  minutes->Hide();
  Idle();
  EXPECT_FALSE(navy());
}

// The panel has columns 0 to 94 and rows 0 to 2. Shadow takes the top row and left column,
// highlight the right column and bottom row, and the corners (94, 0) and (0, 2) go to the
// highlight. Only row 1, columns 1 to 93, keeps the fill.
TEST_F(StandardControls, ALoweredThreePixelPanelIsALine) {
  auto* line = new TPanel(form);
  line->SetBevelOuter(bvLowered);
  line->SetColor(SeparatorBlue);
  line->SetBounds(50, 60, 95, 3);
  line->SetParent(form);
  Idle();
  const std::uint32_t shadow = ColorToPixel(clBtnShadow);
  const std::uint32_t light = ColorToPixel(clBtnHighlight);
  const std::uint32_t fill = ColorToPixel(SeparatorBlue);
  struct Case {
    int x, y;
    std::uint32_t pixel;
  };
  for (Case c : {Case{0, 0, shadow}, Case{93, 0, shadow}, Case{94, 0, light}, Case{0, 1, shadow},
                 Case{1, 1, fill}, Case{93, 1, fill}, Case{94, 1, light}, Case{0, 2, light}, Case{94, 2, light}})
    EXPECT_EQ(Screen(50 + c.x, 60 + c.y), c.pixel) << c.x << "," << c.y;
}

// Adds a flat button that covers the whole tile, so the button's corners are the tile's corners.
// The constructor ends with Idle, so each test starts from a painted screen, and the click handler
// counts into clicks.
class FlatSpeedButton : public StandardControls {
 protected:
  FlatSpeedButton() {
    button = new TSpeedButton(form);
    button->SetFlat(true);
    button->SetBounds(0, 0, 37, 37);
    button->SetParent(tile);
    button->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, button);
      ++clicks;
    };
    Idle();
  }

  // The frame's top-left and bottom-right pixels on screen (form coordinates of the tile).
  std::pair<std::uint32_t, std::uint32_t> Corners() { return {Screen(4, 4), Screen(40, 40)}; }
  // Checks for a window first because WindowOf throws when the form has none.
  HeadlessWindow* Window() { return form->Window() ? &HeadlessApp::WindowOf(*form) : nullptr; }

  TSpeedButton* button = nullptr;
  int clicks = 0;
};

// Follows one full click. Hovering raises the frame with a light top left, pressing swaps the two
// colours, releasing over the button raises it again, and leaving removes it. The centre pixel
// stays tile-coloured, so the face is not filled.
TEST_F(FlatSpeedButton, ShowsNoFrameUntilHoveredAndTheTileThroughIt) {
  const std::uint32_t tilePixel = ColorToPixel(TileBlue);
  EXPECT_EQ(Corners(), std::make_pair(tilePixel, tilePixel));
  app.Backend().MouseMove(Window(), 20, 20);
  Idle();
  EXPECT_TRUE(button->MouseInControl());
  EXPECT_EQ(Corners(), std::make_pair(ColorToPixel(clBtnHighlight), ColorToPixel(clBtnShadow)));
  EXPECT_EQ(Screen(20, 20), tilePixel);
  app.Backend().MouseDown(Window(), 20, 20);
  Idle();
  EXPECT_EQ(Corners(), std::make_pair(ColorToPixel(clBtnShadow), ColorToPixel(clBtnHighlight)));
  app.Backend().MouseUp(Window(), 20, 20);
  Idle();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Corners(), std::make_pair(ColorToPixel(clBtnHighlight), ColorToPixel(clBtnShadow)));
  app.Backend().MouseMove(Window(), 100, 80);
  Idle();
  EXPECT_EQ(Corners(), std::make_pair(tilePixel, tilePixel));
}

// A pressed button goes on following the pointer outside its bounds: it shows bsUp there and
// bsDown on return, without a second press. Only the place of the release decides about the click,
// and (100, 80) is off the tile.
TEST_F(FlatSpeedButton, ReleasedElsewhereDoesNotClickAndComingBackPressesAgain) {
  app.Backend().MouseMove(Window(), 20, 20);
  app.Backend().MouseDown(Window(), 20, 20);
  app.Backend().MouseMove(Window(), 100, 80);
  Idle();
  EXPECT_EQ(button->State(), bsUp);
  app.Backend().MouseMove(Window(), 21, 21);
  Idle();
  EXPECT_EQ(button->State(), bsDown);
  app.Backend().MouseMove(Window(), 100, 80);
  app.Backend().MouseUp(Window(), 100, 80);
  Idle();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->MouseInControl());
}

TEST_F(FlatSpeedButton, EveryPressOfADoubleClickClicks) {
  app.Backend().Click(Window(), 20, 20);
  app.Backend().Click(Window(), 20, 20);
  Idle();
  EXPECT_EQ(clicks, 2);
}

TEST_F(FlatSpeedButton, TakesTheClicksOverTheLabelsBeneath) {
  TLabel* minutes = Label(4, 4, taLeftJustify);
  minutes->SetCaption("00");
  // The label was added after the button, so the button has to be raised above it. The label
  // starts at form position (8, 8), which puts the click at (10, 10) over both.
  button->BringToFront();
  int labelDowns = 0;
  minutes->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++labelDowns; };
  app.Backend().Click(Window(), 10, 10);
  Idle();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(labelDowns, 0);
}

}  // namespace
