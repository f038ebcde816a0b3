// What the panel draws: the fill, the outline and its corners, and the caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "controls/XPPanel.h"
#include "tests/controls/FormFixture.h"
#include "tests/controls/TextCell.h"

namespace {

constexpr TColor kFill = clSkyBlue;
constexpr TColor kBorder = 0x1020C0;
constexpr TColor kInk = 0xD05300;

class XPPanelPaint : public FormFixture {
 protected:
  // A 120 x 60 panel at (10, 10) of the form, so that anything drawn outside it would show.
  XPPanelPaint() {
    panel = new TXPPanel(&Form());
    panel->SetParent(&Form());
    panel->SetBounds(kLeft, kTop, 120, 60);
    panel->SetColor(kFill);
    panel->SetBorderColor(kBorder);
    panel->Font().SetColor(kInk);
    panel->SetCaption("");
    // Square corners (E = -1), so that the caption tests see no corner.
    panel->SetCornersOffset(1);
    ShowForm();
  }

  // A pixel in the panel's coordinates, as the screen shows it.
  std::uint32_t At(int x, int y) { return ScreenPixel(kLeft + x, kTop + y); }
  void Repaint() {
    panel->Invalidate();
    Idle();
  }
  TRect PanelArea() const { return {kLeft, kTop, kLeft + panel->Width(), kTop + panel->Height()}; }
  // The panel's inside within its visible outline ring, in form coordinates.
  TRect Inside(int ring) const {
    return {kLeft + ring, kTop + ring, kLeft + panel->Width() - ring, kTop + panel->Height() - ring};
  }
  int TextWidth(const AnsiString& text) {
    TCanvas canvas;
    canvas.Font().Assign(panel->Font());
    return canvas.TextWidth(text);
  }
  int LineHeight() {
    TCanvas canvas;
    canvas.Font().Assign(panel->Font());
    return canvas.TextHeight("W");
  }

  static constexpr int kLeft = 10;
  static constexpr int kTop = 10;
  TXPPanel* panel = nullptr;
};

TEST_F(XPPanelPaint, FillsItsWholeInsideWithColorAndDrawsNothingOutsideItself) {
  for (int y = 1; y < 59; ++y)
    for (int x = 1; x < 119; ++x) ASSERT_EQ(At(x, y), Px(kFill)) << x << ", " << y;
  for (int x = -1; x <= 120; ++x) {
    EXPECT_EQ(At(x, -1), Px(kFormColor)) << x;
    EXPECT_EQ(At(x, 60), Px(kFormColor)) << x;
  }
  for (int y = 0; y < 60; ++y) {
    EXPECT_EQ(At(-1, y), Px(kFormColor)) << y;
    EXPECT_EQ(At(120, y), Px(kFormColor)) << y;
  }
}

// The outline as the drawing layer strokes it: a pen of width BW centred on the outermost
// pixels of the panel, with a corner ellipse of E by E, over the fill.
TSurface Outline(int w, int h, int bw, int e) {
  TSurface picture(w, h);
  TCanvas canvas;
  canvas.Bind(&picture, {0, 0}, {0, 0, w, h});
  canvas.Brush().SetColor(kFill);
  canvas.FillRect({0, 0, w, h});
  canvas.Pen().SetColor(kBorder);
  canvas.Pen().SetWidth(bw);
  canvas.RoundRect(0, 0, w, h, e, e);
  return picture;
}

struct Corners {
  int BorderWidth;
  int CornersOffset;
  int E;  // BorderWidth - CornersOffset - 1
};

class XPPanelOutline : public XPPanelPaint, public ::testing::WithParamInterface<Corners> {
 protected:
  // How many pixels of border colour lie side by side from (x, y) in the direction (dx, dy).
  int RingFrom(int x, int y, int dx, int dy) {
    int n = 0;
    while (n < 60 && At(x + n * dx, y + n * dy) == Px(kBorder)) ++n;
    return n;
  }
};

TEST_P(XPPanelOutline, OutlineIsTheRoundedRectangleOfPenWidthBorderWidthAndCornerSizeE) {
  const Corners c = GetParam();
  panel->SetBorderWidth(c.BorderWidth);
  panel->SetCornersOffset(c.CornersOffset);
  Idle();
  TSurface expected = Outline(120, 60, c.BorderWidth, c.E);
  int wrong = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) wrong += At(x, y) != expected.Pixel(x, y);
  EXPECT_EQ(wrong, 0);
  // Half the pen lies outside the panel and is cut off; the rest is a ring around the fill.
  const int half = c.BorderWidth / 2;
  for (int ring : {RingFrom(0, 30, 1, 0), RingFrom(119, 30, -1, 0), RingFrom(60, 0, 0, 1), RingFrom(60, 59, 0, -1)}) {
    EXPECT_GE(ring, std::max(half, 1));
    EXPECT_LE(ring, half + 1);
  }
  EXPECT_EQ(At(60, 30), Px(kFill));
  EXPECT_EQ(At(-1, 30), Px(kFormColor));
  EXPECT_EQ(At(120, 30), Px(kFormColor));
  EXPECT_EQ(At(60, -1), Px(kFormColor));
  EXPECT_EQ(At(60, 60), Px(kFormColor));
}

INSTANTIATE_TEST_SUITE_P(Sizes, XPPanelOutline,
                         ::testing::Values(Corners{1, 1, -1}, Corners{2, 1, 0}, Corners{3, 1, 1}, Corners{10, 1, 8},
                                           Corners{10, 8, 1}, Corners{1, 10, -10}, Corners{2, 30, -29},
                                           Corners{10, 30, -21}),
                         [](const auto& info) {
                           return "BorderWidth" + std::to_string(info.param.BorderWidth) + "CornersOffset" +
                                  std::to_string(info.param.CornersOffset);
                         });

TEST_F(XPPanelPaint, CornerSizeReachesTheDrawingAsComputed) {
  // Guards the outline test above: these corner sizes give pictures that differ, so the test
  // sees a wrong one. (With BW 10, an 8 by 8 ellipse lies wholly under the pen.)
  auto differ = [](const TSurface& a, const TSurface& b) {
    return !std::equal(a.Data(), a.Data() + a.Width() * a.Height(), b.Data());
  };
  EXPECT_TRUE(differ(Outline(120, 60, 1, -10), Outline(120, 60, 1, -1)));
  EXPECT_TRUE(differ(Outline(120, 60, 1, -10), Outline(120, 60, 1, -12)));
  EXPECT_TRUE(differ(Outline(120, 60, 10, -21), Outline(120, 60, 10, 1)));
  EXPECT_TRUE(differ(Outline(120, 60, 2, -29), Outline(120, 60, 2, 29 - 2)));
}

TEST_F(XPPanelPaint, MainWindowValuesGiveSquareCorners) {
  // BW 3, CornersOffset 1: E = 1.
  panel->SetBorderWidth(3);
  panel->SetCornersOffset(1);
  Idle();
  for (TPoint corner : {TPoint{0, 0}, TPoint{119, 0}, TPoint{0, 59}, TPoint{119, 59}}) {
    EXPECT_EQ(At(corner.X, corner.Y), Px(kBorder)) << corner.X << ", " << corner.Y;
  }
  EXPECT_EQ(At(1, 1), Px(kBorder));
  EXPECT_EQ(At(2, 2), Px(kFill));
}

TEST_F(XPPanelPaint, ZeroCornerSizeGivesSquareCorners) {
  // BW 2, CornersOffset 1: E = 0.
  panel->SetBorderWidth(2);
  panel->SetCornersOffset(1);
  Idle();
  for (TPoint corner : {TPoint{0, 0}, TPoint{119, 0}, TPoint{0, 59}, TPoint{119, 59}}) {
    EXPECT_EQ(At(corner.X, corner.Y), Px(kBorder)) << corner.X << ", " << corner.Y;
  }
  EXPECT_EQ(At(1, 1), Px(kFill));
}

TEST_F(XPPanelPaint, ValuesAtCreationGiveNegativeCornerSizeDrawnByItsMagnitude) {
  // BW 1, CornersOffset 10: E = -10, drawn as a 10 by 10 ellipse. Outside the rounded outline
  // the panel shows its Color, never the parent's.
  EXPECT_EQ(TXPPanel(nullptr).CornersOffset(), 10);
  panel->SetBorderWidth(1);
  panel->SetCornersOffset(10);
  Idle();
  for (TPoint corner : {TPoint{0, 0}, TPoint{119, 0}, TPoint{0, 59}, TPoint{119, 59}}) {
    EXPECT_EQ(At(corner.X, corner.Y), Px(kFill)) << corner.X << ", " << corner.Y;
  }
  EXPECT_EQ(At(1, 1), Px(kFill));
  EXPECT_EQ(At(118, 58), Px(kFill));
  EXPECT_EQ(At(0, 30), Px(kBorder));
  EXPECT_EQ(At(60, 0), Px(kBorder));
}

TEST_F(XPPanelPaint, EmptyCaptionDrawsNoText) {
  EXPECT_TRUE(InkBox(Form().Surface(), Inside(1), Px(kFill)).IsEmpty());
}

struct Placement {
  TCaptionAlignment Alignment;
  int CaptionOffset;
};

std::string AlignmentName(TCaptionAlignment a) {
  return a == caLeft ? "Left" : a == caRight ? "Right" : "Center";
}

class XPPanelCaptionPlacement : public XPPanelPaint, public ::testing::WithParamInterface<Placement> {};

TEST_P(XPPanelCaptionPlacement, CaptionLiesInItsRectangleCentredVerticallyOnThePanel) {
  const auto [alignment, co] = GetParam();
  panel->SetBorderWidth(3);
  panel->SetCaptionOffset(co);
  panel->SetCaptionAlignment(alignment);
  panel->SetCaption("Take");
  Idle();
  const int w = 120;
  const int tw = TextWidth("Take");
  const int bw = 3;
  int x = bw + co;                                 // caLeft
  if (alignment == caRight) x = w - bw - co - tw;  // flush right
  if (alignment == caCenter) x = (w - tw) / 2;     // on W / 2, whatever CO is
  const int y = (60 - LineHeight()) / 2;           // on the whole panel, whatever BW and CO are
  TSurface cell = TextCell(panel->Font(), kFill, "Take");
  EXPECT_TRUE(ShowsCell(Form().Surface(), Inside(2), cell, {kLeft + x, kTop + y}, Px(kFill)));
}

INSTANTIATE_TEST_SUITE_P(Alignments, XPPanelCaptionPlacement,
                         ::testing::Values(Placement{caLeft, 1}, Placement{caLeft, 12}, Placement{caRight, 1},
                                           Placement{caRight, 12}, Placement{caCenter, 1}, Placement{caCenter, 30}),
                         [](const auto& info) {
                           return AlignmentName(info.param.Alignment) + "Offset" +
                                  std::to_string(info.param.CaptionOffset);
                         });

TEST_F(XPPanelPaint, CaptionTopTruncatesTowardZeroWhenThePanelIsLowerThanALine) {
  // H - TH = -3: the caption's top is -1, not -2.
  const int th = LineHeight();
  panel->SetHeight(th - 3);
  panel->SetCaptionAlignment(caLeft);
  panel->SetCaptionOffset(1);
  panel->SetCaption("W");
  Idle();
  TSurface cell = TextCell(panel->Font(), kFill, "W");
  // Columns of the caption cell only: elsewhere the outline shows.
  TRect area{kLeft + 2, kTop, kLeft + 2 + cell.Width(), kTop + th - 3};
  EXPECT_TRUE(ShowsCell(Form().Surface(), area, cell, {kLeft + 2, kTop - 1}, Px(kFill)));
}

struct Overflow {
  TCaptionAlignment Alignment;
  const char* Name;
};

class XPPanelCaptionClip : public XPPanelPaint, public ::testing::WithParamInterface<Overflow> {};

TEST_P(XPPanelCaptionClip, WideCaptionIsCutWhereItLeavesItsRectangle) {
  const AnsiString wide = "WWWWWWWWWWWWWWWWWWWWWWWW";
  panel->SetBorderWidth(2);
  panel->SetCaptionOffset(8);
  panel->SetCaptionAlignment(GetParam().Alignment);
  panel->SetCaption(wide);
  Idle();
  const int tw = TextWidth(wide);
  ASSERT_GT(tw, 120 - 2 * 10);
  int x = 10;
  if (GetParam().Alignment == caRight) x = 110 - tw;
  if (GetParam().Alignment == caCenter) x = (120 - tw) / 2;
  const int y = (60 - LineHeight()) / 2;
  TRect r{kLeft + 10, kTop + y, kLeft + 110, kTop + y + LineHeight()};
  TSurface cell = TextCell(panel->Font(), kFill, wide);
  EXPECT_TRUE(ShowsCell(Form().Surface(), Inside(2), cell, {kLeft + x, kTop + y}, r, Px(kFill)));
}

INSTANTIATE_TEST_SUITE_P(Alignments, XPPanelCaptionClip,
                         ::testing::Values(Overflow{caLeft, "Left"}, Overflow{caRight, "Right"},
                                           Overflow{caCenter, "Center"}),
                         [](const auto& info) { return std::string(info.param.Name); });

class XPPanelTwoLines : public XPPanelPaint, public ::testing::WithParamInterface<TCaptionAlignment> {};

TEST_P(XPPanelTwoLines, CaptionOfTwoLinesShowsOnlyTheFirst) {
  panel->SetCaptionAlignment(GetParam());
  panel->SetCaption("Ab\r\nCdef");
  Idle();
  const int tw = TextWidth("Ab");
  int x = 11;
  if (GetParam() == caRight) x = 109 - tw;
  if (GetParam() == caCenter) x = (120 - tw) / 2;
  const int y = (60 - LineHeight()) / 2;
  TSurface cell = TextCell(panel->Font(), kFill, "Ab");
  EXPECT_TRUE(ShowsCell(Form().Surface(), Inside(1), cell, {kLeft + x, kTop + y}, Px(kFill)));
}

INSTANTIATE_TEST_SUITE_P(Alignments, XPPanelTwoLines, ::testing::Values(caLeft, caRight, caCenter),
                         [](const auto& info) { return AlignmentName(info.param); });

TEST_F(XPPanelPaint, AmpersandUnderlinesTheNextCharacter) {
  panel->SetCaptionAlignment(caLeft);
  panel->SetCaption("&Go");
  Idle();
  // 'G' as an underlined font draws it, then 'o' plainly beside it.
  TFont underlined;
  underlined.Assign(panel->Font());
  underlined.SetStyle(fsUnderline);
  TSurface g = TextCell(underlined, kFill, "G");
  TSurface o = TextCell(panel->Font(), kFill, "o");
  TSurface cell(g.Width() + o.Width(), g.Height());
  for (int y = 0; y < cell.Height(); ++y) {
    for (int x = 0; x < g.Width(); ++x) cell.SetPixel(x, y, g.Pixel(x, y));
    for (int x = 0; x < o.Width(); ++x) cell.SetPixel(g.Width() + x, y, o.Pixel(x, y));
  }
  const int y = (60 - LineHeight()) / 2;
  EXPECT_TRUE(ShowsCell(Form().Surface(), Inside(1), cell, {kLeft + 11, kTop + y}, Px(kFill)));
}

TEST_F(XPPanelPaint, DoubledAmpersandShowsOneAmpersand) {
  panel->SetCaptionAlignment(caLeft);
  panel->SetCaption("A&&B");
  Idle();
  const int y = (60 - LineHeight()) / 2;
  TSurface cell = TextCell(panel->Font(), kFill, "A&B");
  EXPECT_TRUE(ShowsCell(Form().Surface(), Inside(1), cell, {kLeft + 11, kTop + y}, Px(kFill)));
}

TEST_F(XPPanelPaint, ResizingRedrawsTheOutlineAtTheNewSize) {
  Form().SetWidth(470);
  panel->SetBorderWidth(3);
  panel->SetCornersOffset(1);
  Idle();
  panel->SetWidth(448);
  Idle();
  EXPECT_EQ(At(447, 30), Px(kBorder));
  EXPECT_EQ(At(446, 30), Px(kBorder));
  EXPECT_EQ(At(445, 30), Px(kFill));
  EXPECT_EQ(At(119, 30), Px(kFill));
  EXPECT_EQ(At(300, 0), Px(kBorder));

  panel->SetWidth(120);
  Idle();
  EXPECT_EQ(At(119, 30), Px(kBorder));
  EXPECT_EQ(At(118, 30), Px(kBorder));
  EXPECT_EQ(At(117, 30), Px(kFill));
  EXPECT_EQ(At(120, 30), Px(kFormColor));
  EXPECT_EQ(At(300, 30), Px(kFormColor));
}

}  // namespace
