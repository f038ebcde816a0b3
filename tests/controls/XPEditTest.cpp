/*
 * Drives the edit box on a headless form through its height, frame, text, limit, selection, flags,
 * typing and mouse events. Most tests take their box from MakeEdit, which gives it the main
 * window's look and counts OnChange calls in changes_. The box has no native window until ShowForm
 * or a selection call makes one, and several tests compare its behaviour on both sides of that
 * moment. Pixel checks read the form's surface, so a change made after ShowForm needs Idle before
 * it can be seen there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/widgets/Panel.h"
#include "tests/controls/XPEditFixture.h"

namespace {

class XPEditTest : public XPEditFixture {
 protected:
  // The colour of ring i (0 = outermost) on the edit's left column.
  std::uint32_t RingPixel(const TXPEdit& edit, int ring) {
    // Half the height is clear of the top and bottom rings, so the pixel belongs to the left
    // column alone: row 10 of a box 21 high.
    return SurfacePixel(edit.Left() + ring, edit.Top() + edit.Height() / 2);
  }
};

// Pinned to the measures and pixels of the Linux fonts: the suffix keeps them off the Windows runs.
using XPEditTestLinuxFonts = XPEditTest;

TEST_F(XPEditTestLinuxFonts, HeightFollowsTheFontUntilTheWindowExists) {
  TXPEdit* edit = MakeEdit();
  // Height 19 was set before the font, as the form description stores it: the font wins.
  EXPECT_EQ(edit->Height(), 21);
  ShowForm();
  edit->Font().SetHeight(-16);
  EXPECT_EQ(edit->Height(), 21) << "once the native window exists, the height stays";

  TXPEdit* other = MakeEdit(100, 10);
  // Switching off and on again leaves AutoSize on, so the height kept below is not owed to
  // AutoSize being off.
  other->SetAutoSize(false);
  other->SetAutoSize(true);
  other->SetHeight(30);
  other->Font().SetHeight(-16);
  EXPECT_EQ(other->Height(), 30) << "a change of AutoSize ends the height's link to the font";
}

TEST_F(XPEditTest, FrameHasBorderRingsThenOneFillRing) {
  TXPEdit* edit = MakeEdit();
  edit->SetText("10");
  ShowForm();
  for (int ring = 0; ring < 3; ++ring) EXPECT_EQ(RingPixel(*edit, ring), Px(clWhite)) << ring;
  EXPECT_EQ(RingPixel(*edit, 3), Px(kMainWindowEditFill));
  // Right column and bottom row carry the same rings.
  EXPECT_EQ(SurfacePixel(edit->Left() + edit->Width() - 3, edit->Top() + 10), Px(clWhite));
  // Counted from the right edge, ring i lies at Width - 1 - i: in a box 50 wide, column 47 is ring
  // 2, the last white one, and column 46 is ring 3, the fill.
  EXPECT_EQ(SurfacePixel(edit->Left() + edit->Width() - 4, edit->Top() + 10), Px(kMainWindowEditFill));
  EXPECT_EQ(SurfacePixel(edit->Left() + 20, edit->Top() + edit->Height() - 3), Px(clWhite));
  // The first column outside the box keeps the form's colour, so the frame does not spill over.
  EXPECT_EQ(SurfacePixel(edit->Left() + edit->Width(), edit->Top() + 10), Px(kFormColor));

  edit->SetEnabled(false);
  Idle();
  for (int ring = 0; ring < 3; ++ring) EXPECT_EQ(RingPixel(*edit, ring), Px(clNavy)) << ring;
  EXPECT_EQ(RingPixel(*edit, 3), Px(kMainWindowEditFill));
}

TEST_F(XPEditTest, DrawFrameShrinksTheRectangleByTheRingCount) {
  TSurface surface(10, 10, 0);
  TCanvas canvas;
  canvas.Bind(&surface, {0, 0}, {0, 0, 10, 10});
  TRect rect{0, 0, 10, 10};
  // A count of 0 must leave both the rectangle and the surface untouched, so the next call starts
  // from the full 10 x 10.
  DrawFrame(canvas, rect, clWhite, clNavy, 0);
  EXPECT_EQ(rect, (TRect{0, 0, 10, 10}));
  EXPECT_EQ(surface.Pixel(0, 0), 0u);

  // Each ring takes one pixel from every side, so two rings turn 0..10 into 2..8, and (2, 2) is
  // the first pixel left unpainted.
  DrawFrame(canvas, rect, clWhite, clNavy, 2);
  EXPECT_EQ(rect, (TRect{2, 2, 8, 8}));
  EXPECT_EQ(surface.Pixel(0, 0), Px(clWhite));
  EXPECT_EQ(surface.Pixel(0, 9), Px(clNavy)) << "the bottom row is in the bottom-right colour";
  EXPECT_EQ(surface.Pixel(9, 0), Px(clNavy)) << "the right column is in the bottom-right colour";
  EXPECT_EQ(surface.Pixel(1, 1), Px(clWhite));
  EXPECT_EQ(surface.Pixel(2, 2), 0u);
}

TEST_F(XPEditTest, BorderWidthsAreClampedIntoOneToThree) {
  // Three rows end at a width other than their start, which shows that the write took effect; the
  // other three end where they began, two of them by clamping.
  const struct {
    int from;
    int written;
    int stored;
  } cases[] = {{1, 7, 3}, {1, 0, 1}, {3, -5, 1}, {1, 2, 2}, {3, 5, 3}, {2, 2, 2}};
  for (const auto& c : cases) {
    // No owner, parent or window: the width setters must work on the bare object.
    TXPEdit edit(nullptr);
    edit.SetEnabledBorderWidth(c.from);
    edit.SetDisabledBorderWidth(c.from);
    edit.SetEnabledBorderWidth(c.written);
    edit.SetDisabledBorderWidth(c.written);
    EXPECT_EQ(edit.EnabledBorderWidth(), c.stored) << c.from << " <- " << c.written;
    EXPECT_EQ(edit.DisabledBorderWidth(), c.stored) << c.from << " <- " << c.written;
    EXPECT_EQ(edit.EnabledBorderColor(), 12558207);
  }
}

TEST_F(XPEditTest, EveryAssignedTextChangesOnceWithOrWithoutTheNativeWindow) {
  TXPEdit* edit = MakeEdit();
  edit->SetText("3");
  EXPECT_EQ(changes_, 1);
  EXPECT_FALSE(edit->HandleAllocated());
  ShowForm();
  EXPECT_TRUE(edit->HandleAllocated());
  EXPECT_EQ(changes_, 1) << "the text given to the native window while it is made is no change";
  edit->SetText("2600");
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(edit->Text(), "2600");
}

TEST_F(XPEditTest, MaxLengthCutsTheTextOnceAndLimitsOnlyTyping) {
  TXPEdit* edit = MakeEdit();
  // Starting from 0 makes the 3 below a new limit, and only a new limit cuts the text.
  edit->SetMaxLength(0);
  edit->SetText("123456");
  changes_ = 0;
  edit->SetMaxLength(3);
  EXPECT_EQ(edit->Text(), "123");
  EXPECT_EQ(changes_, 1);
  // Assigned text may exceed the limit of 3. This assignment is the second change counted; the
  // repeated limit adds none.
  edit->SetText("98765");
  edit->SetMaxLength(3);
  EXPECT_EQ(edit->Text(), "98765") << "the same limit again cuts nothing";
  EXPECT_EQ(changes_, 2);

  ShowForm();
  edit->SetFocus();
  Idle();
  Type("12");
  EXPECT_EQ(edit->Text(), "12") << "focus by the keyboard selected all, typing replaced it";
  // Two characters are in the box, so the limit of 3 lets in the "3" and drops "456".
  Type("3456");
  EXPECT_EQ(edit->Text(), "123") << "typing stops at the limit";
}

TEST_F(XPEditTest, SelectionOperationsCreateTheWindowAndReadTheSelection) {
  TXPEdit* edit = MakeEdit();
  edit->SetMaxLength(0);
  edit->SetText("abcdefghijkl");
  EXPECT_FALSE(edit->HandleAllocated());
  edit->SetSelStart(1);
  EXPECT_TRUE(edit->HandleAllocated());
  // Ten characters from index 1 are "b" to "k", leaving "a" and "l" outside, so an error at either
  // end would show.
  edit->SetSelLength(10);
  EXPECT_EQ(edit->GetSelStart(), 1);
  EXPECT_EQ(edit->GetSelLength(), 10);
  EXPECT_EQ(edit->GetSelText(), "bcdefghijk");
  // Filled with 'x' so that a missing terminator would show: the size of 4 includes the closing
  // zero, which leaves room for three characters.
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(edit->GetSelTextBuf(buffer, 4), 3);
  EXPECT_STREQ(buffer, "bcd");
  edit->SetSelLength(0);
  EXPECT_EQ(edit->GetSelText(), "");
  edit->SelectAll();
  EXPECT_EQ(edit->GetSelLength(), 12);
}

TEST_F(XPEditTest, ModifiedFlagSurvivesCreationAndACaseRebuild) {
  TXPEdit* edit = MakeEdit();
  edit->SetText("abc");
  // Set while there is no native window, so the flag has to be carried into the one that ShowForm
  // makes.
  edit->SetModified(true);
  ShowForm();
  ASSERT_TRUE(edit->HandleAllocated());
  EXPECT_TRUE(edit->GetModified());
  edit->SetCharCase(ecUpperCase);
  // The rebuilt window takes the text over in its own letter case, as a native upper-case box does.
  EXPECT_TRUE(edit->HandleAllocated());
  EXPECT_TRUE(edit->GetModified());
  EXPECT_EQ(edit->Text(), "ABC");
  edit->SetModified(false);
  EXPECT_FALSE(edit->GetModified());
}

TEST_F(XPEditTest, TypingCaseMaskAndReadOnly) {
  TXPEdit* edit = MakeEdit();
  edit->SetMaxLength(0);
  ShowForm();
  edit->SetFocus();
  Idle();
  edit->SetCharCase(ecUpperCase);
  // The new letter case rebuilds the window, so focus is requested again before typing.
  edit->SetFocus();
  Idle();
  Type("ab");
  EXPECT_EQ(edit->Text(), "AB");
  edit->SetReadOnly(true);
  Type("c");
  EXPECT_EQ(edit->Text(), "AB");
  edit->SetReadOnly(false);
  edit->SetPasswordChar('*');
  EXPECT_EQ(edit->Text(), "AB") << "the mask changes what is shown, not the text";
}

TEST_F(XPEditTest, ClickKeepsTheCaretWhereTheClickPutIt) {
  TXPEdit* edit = MakeEdit();
  edit->SetText("2600");
  ShowForm();
  // Five pixels in is just past the three border rings and the fill ring. Had focus selected the
  // whole text, the length below would be 4.
  Press({edit->Left() + 5, edit->Top() + 10});
  Release({edit->Left() + 5, edit->Top() + 10});
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(edit->GetSelLength(), 0) << "a click does not select all";
}

TEST_F(XPEditTest, MouseEnterAndLeaveRaiseOnlyTheEditsEvents) {
  auto* panel = new TPanel(&Form());
  panel->SetParent(&Form());
  panel->SetBounds(0, 0, 150, 60);
  int panelEvents = 0;
  panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++panelEvents; };
  TXPEdit* edit = MakeEdit();
  // The panel lies at the form's origin, so the edit's Left and Top still serve as form
  // coordinates for MoveTo.
  edit->SetParent(panel);
  std::vector<std::string> events;
  edit->OnMouseEnter = [&](TObject*) { events.push_back("enter"); };
  edit->OnMouseLeave = [&](TObject*) { events.push_back("leave"); };
  ShowForm();
  MoveTo({edit->Left() + 5, edit->Top() + 5});
  // With the edit at (10, 10) and 50 wide, this is (110, 40): outside the edit but still on the
  // 150 x 60 panel.
  MoveTo({edit->Left() + 100, edit->Top() + 30});
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "leave"}));
  EXPECT_EQ(panelEvents, 0);
}

}  // namespace
