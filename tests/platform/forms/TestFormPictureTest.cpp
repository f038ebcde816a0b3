// A small form built from the standard controls as the main window lays them out: tiles with
// their numbers and flat buttons, caption labels and lowered separator lines. The test checks a
// few pixels and writes the picture (build/test-output/StandardControlsForm.png) for a person.
#include <gtest/gtest.h>

#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/text/Text1251.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PngWriter.h"

namespace {

// TColor keeps blue in the high byte and red in the low one: here blue is E8, green AA and red 73.
// Orange below has red FF and blue 55.
constexpr TColor TileBlue = 0xE8AA73;
constexpr TColor Orange = 0x55AAFF;
constexpr TColor PanelFontBlue = 0xD05300;

// The form owns the label, whatever panel it is placed on. Labels that do not show numbers keep
// the font they start with unless the caller changes it.
TLabel* NewLabel(TForm* form, TWinControl* parent, int left, int top, const char* utf8, TAlignment alignment,
                 bool numbers) {
  auto* label = new TLabel(form);
  label->SetBounds(left, top, 15, 13);
  label->SetAlignment(alignment);
  label->SetParent(parent);
  if (numbers) {
    label->Font().SetHeight(-12);
    label->Font().SetStyle(fsBold);
    label->Font().SetColor(clNavy);
  }
  label->SetCaption(Utf8ToAnsi(utf8));
  return label;
}

TPanel* NewTile(TForm* form, TWinControl* parent, int left, int top, const char* minutes, const char* seconds) {
  auto* tile = new TPanel(form);
  tile->SetBevelOuter(bvNone);
  tile->SetColor(TileBlue);
  tile->SetBounds(left, top, 37, 37);
  tile->SetParent(parent);
  NewLabel(form, tile, 4, 4, minutes, taLeftJustify, true);
  NewLabel(form, tile, 18, 20, seconds, taRightJustify, true);
  // The button is added after the labels and covers the whole 37 x 37 tile, so the pointer meets
  // it anywhere on the tile.
  auto* button = new TSpeedButton(form);
  button->SetFlat(true);
  button->SetBounds(0, 0, 37, 37);
  button->SetParent(tile);
  return tile;
}

TEST(TestFormPicture, TilesLabelsSeparatorsAndFlatButtons) {
  HeadlessApp app;
  // Tiles start at 4 and 42 and are 37 wide, which leaves a gap of one pixel at 41; the lower row
  // ends at 42 + 37 = 79, and 4 more make the height of 83.
  TForm* form = app.ShowForm(300, 83);
  auto* surface = new TPanel(form);
  surface->SetBevelOuter(bvNone);
  surface->SetColor(clSkyBlue);
  surface->Font().SetColor(PanelFontBlue);
  surface->SetBounds(0, 0, 300, 83);
  surface->SetParent(form);
  NewTile(form, surface, 4, 4, "12", "34");
  NewTile(form, surface, 42, 4, "5", "07");
  TPanel* expired = NewTile(form, surface, 4, 42, "", "");
  expired->SetColor(Orange);
  NewTile(form, surface, 42, 42, "00", "9");

  TLabel* timer = NewLabel(form, surface, 136, 8, "Таймер", taLeftJustify, false);
  timer->SetParentFont(false);
  timer->Font().SetStyle(fsBold);
  timer->Font().SetColor(clBlack);
  NewLabel(form, surface, 134, 40, "Минуты", taLeftJustify, false);
  NewLabel(form, surface, 194, 40, "Секунды", taLeftJustify, false);
  auto* line = new TPanel(form);
  line->SetBevelOuter(bvLowered);
  line->SetColor(0xEBB889);
  // Three pixels high: row 24 takes the dark edge, row 25 the panel's colour and row 26 the light
  // edge.
  line->SetBounds(134, 24, 95, 3);
  line->SetParent(surface);

  auto* raised = new TPanel(form);
  raised->SetCaption("Panel");
  raised->SetBounds(240, 50, 55, 28);
  raised->SetParent(surface);

  // Hover the second tile: its flat button shows its frame.
  app.Backend().MouseMove(form->Window(), 60, 20);
  // The move has to be processed before the screen is read, or the frame would not be there yet.
  app.App().ProcessMessages();

  const TSurface& screen = HeadlessApp::WindowOf(*form).Screen();
  WritePng(screen, TestOutputPath("StandardControlsForm.png"));
  EXPECT_EQ(screen.Pixel(2, 2), ColorToPixel(clSkyBlue));
  // The first tile is not hovered, so its corner still has the plain tile colour.
  EXPECT_EQ(screen.Pixel(4, 4), ColorToPixel(TileBlue));
  EXPECT_EQ(screen.Pixel(42, 4), ColorToPixel(clBtnHighlight));
  // The hovered button's last pixel: 42 + 37 - 1 = 78 across and 4 + 37 - 1 = 40 down.
  EXPECT_EQ(screen.Pixel(78, 40), ColorToPixel(clBtnShadow));
  // Inside the third tile, whose empty captions leave its fill uncovered.
  EXPECT_EQ(screen.Pixel(20, 60), ColorToPixel(Orange));
  EXPECT_EQ(screen.Pixel(134, 24), ColorToPixel(clBtnShadow));
  EXPECT_EQ(screen.Pixel(134, 26), ColorToPixel(clBtnHighlight));
  EXPECT_EQ(screen.Pixel(240, 50), ColorToPixel(clBtnHighlight));
}

}  // namespace
