// What the main window looks like where its description fixes pixels: the panel's outline and
// fill, the tiles in their grid, the buttons with their two-pixel frames, and the settings area.
#include <functional>

#include "controls/ButtonComps.h"
#include "controls/XPPanel.h"
#include "platform/widgets/Label.h"
#include "tests/app/MainWindowTest.h"
#include "tests/support/SurfacePicture.h"

namespace {

const std::uint32_t kSky = ColorToPixel(clSkyBlue);
const std::uint32_t kBlack = ColorToPixel(clBlack);
const std::uint32_t kBlue = ColorToPixel(kTileBlue);
const std::uint32_t kNavy = ColorToPixel(clNavy);
const std::uint32_t kWhite = ColorToPixel(clWhite);

constexpr TRect kTiles[] = {{4, 4, 41, 41}, {4, 42, 41, 79}, {42, 4, 79, 41}, {42, 42, 79, 79}};
constexpr TRect kClose{99, 4, 113, 18};
constexpr TRect kSetup{84, 32, 113, 53};
constexpr TRect kPause{84, 56, 113, 78};

TRect Inner(const TRect& r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

// The colour that the compact window has at a point, or nothing where a caption is drawn.
std::optional<std::uint32_t> CompactPixel(int x, int y) {
  const TPoint p{x, y};
  if (x < 2 || y < 2 || x >= 117 - 2 || y >= 83 - 2) return kBlack;  // a 3-pixel pen centred on the edge
  for (const TRect& tile : kTiles)
    if (tile.Contains(p)) return kBlue;
  for (const TRect& button : {kClose, kSetup, kPause}) {
    if (!button.Contains(p)) continue;
    if (!Inner(button, 2).Contains(p)) return kNavy;
    if (button == kClose) return kBlue;  // its caption is one blank
    return std::nullopt;
  }
  return kSky;
}

// Every component of a pixel lies between the fill and the caption colour: antialiased text.
bool Between(std::uint32_t pixel, std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    int v = (pixel >> shift) & 0xFF;
    int lo = std::min((a >> shift) & 0xFF, (b >> shift) & 0xFF);
    int hi = std::max((a >> shift) & 0xFF, (b >> shift) & 0xFF);
    if (v < lo || v > hi) return false;
  }
  return true;
}

class MainWindowPixels : public MainWindowTest {
 protected:
  MainWindowPixels() {
    CreateAndShow();
    app.Backend().MouseMove(window, 500, 500);  // the pointer away from the window
    RunFor(1000);                               // the first tick hides the labels "00"
  }
  ~MainWindowPixels() override { SaveSurfaceIfFailed(window->Screen()); }

  int CountCaption(const TRect& button, std::uint32_t fill, std::uint32_t text) {
    int count = 0;
    const TSurface& screen = window->Screen();
    for (int y = button.Top + 2; y < button.Bottom - 2; ++y)
      for (int x = button.Left + 2; x < button.Right - 2; ++x) {
        std::uint32_t pixel = screen.Pixel(x, y);
        EXPECT_TRUE(Between(pixel, fill, text)) << x << "," << y;
        if (pixel != fill) ++count;
      }
    return count;
  }
};

TEST_F(MainWindowPixels, TheCompactWindowPixelByPixel) {
  const TSurface& screen = window->Screen();
  ASSERT_EQ(screen.Width(), 117);
  ASSERT_EQ(screen.Height(), 83);
  int wrong = 0;
  for (int y = 0; y < 83; ++y)
    for (int x = 0; x < 117; ++x)
      if (auto expected = CompactPixel(x, y); expected && screen.Pixel(x, y) != *expected && ++wrong <= 10)
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << screen.Pixel(x, y) << ", expected "
                      << *expected;
  EXPECT_EQ(wrong, 0);
}

TEST_F(MainWindowPixels, TheSettingsGlyphIsCentredAndThePauseCaptionIsWhite) {
  const TSurface& screen = window->Screen();
  EXPECT_GT(CountCaption(kSetup, kBlue, kWhite), 30);
  EXPECT_EQ(screen.Pixel(kSetup.Left + 14, kSetup.Top + 10), kWhite) << "the triangle's middle";
  // The triangle points right: its left column is taller than its right one.
  auto column = [&](int x) {
    int n = 0;
    for (int y = kSetup.Top + 2; y < kSetup.Bottom - 2; ++y) n += screen.Pixel(x, y) == kWhite;
    return n;
  };
  EXPECT_GT(column(kSetup.Left + 11), column(kSetup.Left + 17));

  EXPECT_GT(CountCaption(kPause, kBlue, kWhite), 20);
  // "II": two stems either side of the middle column, which stays blue.
  const int middle = kPause.Left + 14;
  EXPECT_EQ(screen.Pixel(middle, kPause.Top + 11), kBlue);
  bool left = false;
  bool right = false;
  for (int x = kPause.Left + 4; x < middle; ++x) left = left || screen.Pixel(x, kPause.Top + 11) == kWhite;
  for (int x = middle + 1; x < kPause.Right - 4; ++x) right = right || screen.Pixel(x, kPause.Top + 11) == kWhite;
  EXPECT_TRUE(left && right);
}

TEST_F(MainWindowPixels, TheTileNumbersAreNavyOnBlue) {
  // The first tick has hidden the "00" of every tile; the labels of tile 1 are shown again.
  form->Label1->SetVisible(true);
  form->Label2->SetVisible(true);
  form->Update();
  app.App().ProcessMessages();
  const TSurface& screen = window->Screen();
  for (TLabel* label : {form->Label1, form->Label2}) {
    const TRect r = label->FormRect();
    int text = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        EXPECT_TRUE(Between(screen.Pixel(x, y), kBlue, kNavy)) << x << "," << y;
        text += screen.Pixel(x, y) != kBlue;
      }
    EXPECT_GT(text, 20) << label->Name();
  }
}

TEST_F(MainWindowPixels, TheExpandedWindowShowsTheSettingsArea) {
  Click(*form->SetupButton);
  app.Backend().MouseMove(window, 82, 25);
  app.App().ProcessMessages();
  const TSurface& screen = window->Screen();
  ASSERT_EQ(screen.Width(), 448);
  // The outline runs along the new right edge; the close button sits in the top right corner.
  EXPECT_EQ(screen.Pixel(447, 40), kBlack);
  EXPECT_EQ(screen.Pixel(446, 40), kBlack);
  EXPECT_EQ(screen.Pixel(445, 40), kSky);
  EXPECT_EQ(screen.Pixel(429, 4), kNavy);
  EXPECT_EQ(screen.Pixel(435, 10), kBlue);
  EXPECT_EQ(screen.Pixel(116, 40), kSky) << "no outline left where the compact edge was";
  // The settings button is white with a black glyph.
  EXPECT_EQ(screen.Pixel(kSetup.Left + 3, kSetup.Top + 3), kWhite);
  EXPECT_EQ(screen.Pixel(kSetup.Left + 14, kSetup.Top + 10), kBlack);
  // An edit box: three white rings, a ring of its fill, then the fill.
  const std::uint32_t fill = ColorToPixel(16311507);
  for (int ring = 0; ring < 3; ++ring) EXPECT_EQ(screen.Pixel(326 + ring, 66), kWhite) << ring;
  EXPECT_EQ(screen.Pixel(329, 66), fill);
  EXPECT_EQ(screen.Pixel(375, 66), kWhite);
  // A separator line: a lowered bevel, darker above than below.
  EXPECT_NE(screen.Pixel(200, 24), screen.Pixel(200, 26));
  // The captions differ from the panel within their bounds.
  for (TLabel* label : {form->Label18, form->Label22}) {
    const TRect r = label->FormRect();
    int text = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) text += screen.Pixel(x, y) != kSky;
    EXPECT_GT(text, 20) << label->Name();
  }
}

}  // namespace
