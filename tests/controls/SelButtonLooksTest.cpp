// The selection button's three looks: fill, caption colour and place, and the border frames.
#include <gtest/gtest.h>

#include <string>

#include "tests/controls/SelButtonFixture.h"

namespace {

// Compares the button's pixels on screen with a caption cell and frames that the tests work out
// for themselves. Each test sets size, alignment or border width, shows the form, and moves or
// presses the mouse to bring on the next look. Shows then checks the rings from the outside
// inwards and hands the area within them to ShowsCell. The order of looks matters, since a pressed
// caption keeps the colour it was last drawn in.
class SelButtonLooks : public SelButtonFixture {
 protected:
  // Whether the button shows the fill, the caption at (x, y) of the button and `frames` frames.
  ::testing::AssertionResult Shows(TColor fill, TColor ink, int x, int y, int frames, TColor ring = kBorder) {
    const TSurface& screen = Window().Screen();
    const int w = button->Width();
    const int h = button->Height();
    // One ring is examined even when no frame is expected; with frames at 0 it must show `ring`,
    // the colour of whatever lies beneath.
    for (int i = 0; i < std::max(frames, 1); ++i) {
      std::uint32_t expected = Px(i < frames ? kBorder : ring);
      // The middle of each side and two opposite corners stand for the whole ring.
      for (TPoint p : {TPoint{i, h / 2}, TPoint{w - 1 - i, h / 2}, TPoint{w / 2, i}, TPoint{w / 2, h - 1 - i},
                       TPoint{i, i}, TPoint{w - 1 - i, h - 1 - i}})
        if (screen.Pixel(kLeft + p.X, kTop + p.Y) != expected)
          return ::testing::AssertionFailure() << "frame " << i << " at (" << p.X << ", " << p.Y << ")";
    }
    // The fill starts one pixel in even without a frame. With two frames the area is (22, 32) to
    // (78, 52) for the fixture's button.
    const int inside = std::max(frames, 1);
    return ShowsCell(screen, Inside(inside), CaptionCell(ink, fill), {kLeft + x, kTop + y}, Px(fill));
  }
};

struct Placement {
  TAlignment Alignment;
  int Width;
  int Height;
  const char* Caption;
  // The size is chosen so that W div 2 - TW div 2 differs from (W - TW) div 2.
  bool RoundingsPart;
};

std::string AlignmentName(TAlignment a) {
  return a == taLeftJustify ? "Left" : a == taRightJustify ? "Right" : "Center";
}

class SelButtonCaption : public SelButtonLooks, public ::testing::WithParamInterface<Placement> {};

TEST_P(SelButtonCaption, CaptionIsPlacedByAlignmentAndShiftedWhenPressed) {
  const Placement p = GetParam();
  const int w = p.Width;
  const int h = p.Height;
  button->SetBounds(kLeft, kTop, w, h);
  button->SetAlignment(p.Alignment);
  button->SetCaption(p.Caption);
  button->SetBorderWidth(1);
  ShowForm();
  const int tw = CaptionWidth();
  const int th = CaptionHeight();
  // Keeps the case meaningful: if the font's measures changed so that both roundings agreed, the
  // test would pass with either formula. They part when the size is even and the text odd: for 60
  // and 17, 30 - 8 = 22 but 43 / 2 = 21.
  if (p.RoundingsPart) {
    ASSERT_NE(w / 2 - tw / 2, (w - tw) / 2) << "caption width " << tw;
    ASSERT_NE(h / 2 - th / 2, (h - th) / 2) << "caption height " << th;
  }
  // Each half truncated on its own.
  auto x = [&](int d) {
    // With w = 60 and tw = 17 the caption starts at 37 and moves to 36 when pressed; centred it
    // goes from 22 to 23, and left-aligned from 5 to 6.
    if (p.Alignment == taRightJustify) return w - tw - 6 - d;
    if (p.Alignment == taCenter) return w / 2 - tw / 2 + d;
    return 5 + d;
  };
  const int y = h / 2 - th / 2;

  EXPECT_TRUE(Shows(kColor, kCaption, x(0), y, 1)) << "normal";
  MoveTo(Over());
  EXPECT_TRUE(Shows(kOver, kOverCaption, x(0), y, 1)) << "hover";
  Press(Over());
  // Pressed: one pixel down, and one to the right, except for a right-aligned caption, which
  // goes one pixel further left. The caption keeps the colour it was drawn in last.
  EXPECT_TRUE(Shows(kDown, kOverCaption, x(1), y + 1, 1)) << "pressed";
}

INSTANTIATE_TEST_SUITE_P(Alignments, SelButtonCaption,
                         ::testing::Values(Placement{taLeftJustify, 60, 24, "II", false},
                                           Placement{taRightJustify, 60, 24, "Ok", false},
                                           Placement{taCenter, 60, 24, "Ok", true},
                                           Placement{taCenter, 61, 25, "Ok", false},
                                           Placement{taCenter, 28, 21, "II", false},
                                           Placement{taCenter, 29, 22, "II", false},
                                           Placement{taRightJustify, 105, 20, "II", false}),
                         [](const auto& info) {
                           // The size is part of the name because alignments repeat and googletest
                           // requires distinct names, such as Center60x24 and Center61x25.
                           return AlignmentName(info.param.Alignment) + std::to_string(info.param.Width) + "x" +
                                  std::to_string(info.param.Height);
                         });

TEST_F(SelButtonLooks, TwoFramesAreDrawnOverTheOuterRing) {
  button->SetAlignment(taCenter);
  button->SetBorderWidth(2);
  ShowForm();
  // The caption is centred on the whole button, not on the area within the frames, so a second
  // frame does not move it.
  const int x = 60 / 2 - CaptionWidth() / 2;
  const int y = 24 / 2 - CaptionHeight() / 2;
  EXPECT_TRUE(Shows(kColor, kCaption, x, y, 2));
  MoveTo(Over());
  EXPECT_TRUE(Shows(kOver, kOverCaption, x, y, 2));
  Press(Over());
  EXPECT_TRUE(Shows(kDown, kOverCaption, x + 1, y + 1, 2));
}

class SelButtonNoFrames : public SelButtonLooks, public ::testing::WithParamInterface<int> {};

// Zero and a negative width behave alike: no frame is drawn, and the fill does not spread into the
// ring either.
TEST_P(SelButtonNoFrames, NoFrameLeavesTheOuterRingToWhatWasDrawnBefore) {
  button->SetAlignment(taCenter);
  button->SetBorderWidth(GetParam());
  ShowForm();
  const int x = 60 / 2 - CaptionWidth() / 2;
  const int y = 24 / 2 - CaptionHeight() / 2;
  // In a paint cycle the parent's background shows in the ring, and stays under every look.
  EXPECT_TRUE(Shows(kColor, kCaption, x, y, 0, kFormColor));
  MoveTo(Over());
  EXPECT_TRUE(Shows(kOver, kOverCaption, x, y, 0, kFormColor));
  Press(Over());
  EXPECT_TRUE(Shows(kDown, kOverCaption, x + 1, y + 1, 0, kFormColor));
}

// A minus sign is not allowed in a googletest name, so -3 is spelled out.
INSTANTIATE_TEST_SUITE_P(Widths, SelButtonNoFrames, ::testing::Values(0, -3),
                         [](const auto& info) { return info.param < 0 ? std::string("Minus3") : std::string("Zero"); });

TEST_F(SelButtonLooks, ManyFramesCoverTheWholeButton) {
  ShowForm();
  // Set after showing, so that the setter draws straight to the surface, which is read without a
  // paint cycle. Frames close in from all sides, so 12 would already cover a height of 24; the
  // rest must do no harm, and the stored number is not cut down.
  button->SetBorderWidth(1000);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(SurfacePixel(kLeft + x, kTop + y), Px(kBorder)) << x << ", " << y;
  EXPECT_EQ(button->BorderWidth(), 1000);
}

TEST_F(SelButtonLooks, PressedCaptionKeepsTheFontColourAfterAPaintCycleOverTheHoveredButton) {
  button->SetAlignment(taCenter);
  ShowForm();
  const int x = 60 / 2 - CaptionWidth() / 2;
  const int y = 24 / 2 - CaptionHeight() / 2;
  MoveTo(Over());
  ASSERT_EQ(Look(), "hover");
  // The pointer stays where it is, so no new enter brings the hover look back. The caption was
  // therefore last drawn in the font's colour, and the press keeps that one instead of the hover
  // colour.
  button->Invalidate();
  Idle();
  EXPECT_TRUE(Shows(kColor, kCaption, x, y, 1)) << "a paint cycle brings the normal look back";
  Press(Over());
  EXPECT_TRUE(Shows(kDown, kCaption, x + 1, y + 1, 1));
}

TEST_F(SelButtonLooks, NewButtonShowsItsNameInGreyOnButtonFaceWithAGreyFrame) {
  auto* fresh = new TSelButton(&Form());
  fresh->SetName("SelButton7");
  fresh->SetParent(&Form());
  // Only the position is set, so the size stays 105 by 20 from creation: the last column is 10 +
  // 104 = 114 and the last row 60 + 19 = 79.
  fresh->SetLeft(10);
  fresh->SetTop(60);
  ShowForm();
  ASSERT_EQ(fresh->Caption(), "SelButton7");
  const TSurface& screen = Window().Screen();
  for (int x = 0; x < 105; ++x) {
    EXPECT_EQ(screen.Pixel(10 + x, 60), Px(clGray)) << x;
    EXPECT_EQ(screen.Pixel(10 + x, 79), Px(clGray)) << x;
  }
  for (int y = 0; y < 20; ++y) {
    EXPECT_EQ(screen.Pixel(10, 60 + y), Px(clGray)) << y;
    EXPECT_EQ(screen.Pixel(114, 60 + y), Px(clGray)) << y;
  }
  EXPECT_EQ(screen.Pixel(115, 70), Px(kFormColor));
  TFont font;
  font.SetName("Arial");
  font.SetSize(8);
  font.SetColor(clGray);
  TSurface cell = TextCell(font, clBtnFace, "SelButton7");
  TCanvas measure;
  measure.Font().Assign(font);
  // The area leaves out the one-pixel frame. The caption starts 5 pixels from the left edge, and
  // its top is half the text height above the middle row, 70.
  EXPECT_TRUE(ShowsCell(screen, {11, 61, 114, 79}, cell, {10 + 5, 60 + 20 / 2 - measure.TextHeight("S") / 2},
                        Px(clBtnFace)));
}

}  // namespace
