// What the box shows in every combination of state, enabled, hover and pressed, at either edge,
// drawn at once and by a full repaint; and where the box lies.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/graphics/Surface.h"

#include "tests/controls/CheckBoxFixture.h"

namespace {

using LookParam = std::tuple<TXPCheckBoxAlign, TXPCheckBoxState, bool /*enabled*/, bool /*hover*/, bool /*pressed*/>;

class XPCheckBoxLooks : public CheckBoxFixture, public ::testing::WithParamInterface<LookParam> {};

TEST_P(XPCheckBoxLooks, ShowTheBitmapsComposedForTheLook) {
  auto [align, state, enabled, hover, pressed] = GetParam();
  box->SetAlignment(align);
  box->SetState(state);
  box->SetFocus();
  Run();
  if (pressed) KeyDown(VK_SPACE);  // held: the press lasts until a key comes up
  if (!enabled) box->SetEnabled(false);
  // Over the control but not over the box: hover belongs to the whole control.
  if (hover) MoveTo(align == taLeft ? 60 : 20, 8);
  Run();
  TSurface expected = ExpectedBox(state, enabled, hover, pressed);
  EXPECT_TRUE(SamePixels(ShownBox(), expected)) << "as drawn by the input";

  box->Invalidate();
  Run();
  EXPECT_TRUE(SamePixels(ShownBox(), expected)) << "after a repaint";
}

std::string LookName(const ::testing::TestParamInfo<LookParam>& info) {
  auto [align, state, enabled, hover, pressed] = info.param;
  const char* states[] = {"Unchecked", "Checked", "Grayed"};
  return std::string(align == taLeft ? "Left" : "Right") + states[state] + (enabled ? "" : "Disabled") +
         (hover ? "Hover" : "") + (pressed ? "Pressed" : "");
}

INSTANTIATE_TEST_SUITE_P(All, XPCheckBoxLooks,
                         ::testing::Combine(::testing::Values(taLeft, taRight),
                                            ::testing::Values(cbUnchecked, cbChecked, cbGrayed), ::testing::Bool(),
                                            ::testing::Bool(), ::testing::Bool()),
                         LookName);

using XPCheckBoxLook = CheckBoxFixture;

// Spot checks that do not go through the bitmaps: the frame, the ring, the tick, the pale box.
TEST_F(XPCheckBoxLook, LandmarksOfTheBoxHaveTheirColours) {
  box->SetChecked(true);
  MoveTo(2, 8);
  TSurface shown = ShownBox();
  EXPECT_EQ(shown.Pixel(0, 0), 0x1F5080u);   // frame RGB(31, 80, 128)
  EXPECT_EQ(shown.Pixel(12, 12), 0x1F5080u);
  EXPECT_EQ(shown.Pixel(1, 1), 0xFFF3CEu);   // ring, pale yellow at its top left
  EXPECT_EQ(shown.Pixel(11, 11), 0xFFB231u);  // ring, orange at its bottom right
  EXPECT_EQ(shown.Pixel(9, 3), 0x21A221u);   // tick RGB(33, 162, 33)
  MoveOff();
  box->SetEnabled(false);
  Run();
  shown = ShownBox();
  EXPECT_EQ(shown.Pixel(0, 0), 0xCFC8BFu);   // outline RGB(207, 200, 191)
  EXPECT_EQ(shown.Pixel(1, 1), 0xFFFFFFu);
  EXPECT_EQ(shown.Pixel(9, 3), 0xCECBBDu);   // pale tick RGB(206, 203, 189)
}

TEST_F(XPCheckBoxLook, BoxChangesAreDrawnAtOnceWithoutARepaint) {
  box->SetState(cbGrayed);
  EXPECT_TRUE(SamePixels(DrawnBox(), ExpectedBox(cbGrayed, true, false, false)));
  EXPECT_FALSE(form->HasPendingPaint());

  box->Perform(CM_MOUSEENTER);
  EXPECT_TRUE(SamePixels(DrawnBox(), ExpectedBox(cbGrayed, true, true, false)));
  EXPECT_FALSE(form->HasPendingPaint());

  box->SetEnabled(false);
  EXPECT_TRUE(SamePixels(DrawnBox(), ExpectedBox(cbGrayed, false, true, false)));
  Run();
  EXPECT_TRUE(SamePixels(ShownBox(), ExpectedBox(cbGrayed, false, true, false)));
}

// Background, caption and focus rectangle stay as they are when only the box is drawn.
TEST_F(XPCheckBoxLook, DrawingTheBoxLeavesTheRestOfTheControlAlone) {
  box->SetCaption("Beep");
  box->SetFocus();
  Run();
  TSurface before = ShownControl();
  box->SetChecked(true);
  Run();
  TSurface after = ShownControl();
  Paste(before, ExpectedBox(cbChecked, true, false, false), BoxAt());
  EXPECT_TRUE(SamePixels(after, before));
}

TEST_F(XPCheckBoxLook, LeftButtonHeldShowsThePressedFaceInsteadOfTheRing) {
  MoveTo(4, 8);
  EXPECT_TRUE(SamePixels(ShownBox(), ExpectedBox(cbUnchecked, true, true, false)));
  Press(4, 8);
  EXPECT_TRUE(SamePixels(ShownBox(), ExpectedBox(cbUnchecked, true, true, true)));
  Release(4, 8);
  EXPECT_TRUE(SamePixels(ShownBox(), ExpectedBox(cbChecked, true, true, false)));
}

TEST_F(XPCheckBoxLook, RightButtonShowsNoPressedFace) {
  MoveTo(4, 8);
  Press(4, 8, mbRight);
  EXPECT_TRUE(SamePixels(ShownBox(), ExpectedBox(cbUnchecked, true, true, false)));
  Release(4, 8, mbRight);
  EXPECT_TRUE(SamePixels(ShownBox(), ExpectedBox(cbUnchecked, true, true, false)));
}

// The focus goes to the control with the press, and the repaint it causes shows the press.
TEST_F(XPCheckBoxLook, PressOnAnUnfocusedControlShowsWithTheFocusRepaint) {
  ASSERT_FALSE(box->Focused());
  app.Backend().MouseMove(window, kPlace.X + 4, kPlace.Y + 8);
  app.Backend().MouseDown(window, kPlace.X + 4, kPlace.Y + 8);
  Run();
  EXPECT_TRUE(box->Focused());
  EXPECT_TRUE(SamePixels(ShownBox(), ExpectedBox(cbUnchecked, true, true, true)));
}

TEST_F(XPCheckBoxLook, DisabledControlStillTracksTheMouseButShowsThePaleBox) {
  RecordEvents();
  box->SetEnabled(false);
  MoveTo(4, 8);
  EXPECT_TRUE(SamePixels(ShownBox(), ExpectedBox(cbUnchecked, false, false, false)));
  MoveOff();
  EXPECT_EQ(log, (EventLog{"enter", "leave"}));
  box->SetEnabled(true);
  MoveTo(4, 8);
  EXPECT_TRUE(SamePixels(ShownBox(), ExpectedBox(cbUnchecked, true, true, false)));
}

struct PlaceCase {
  TXPCheckBoxAlign Align;
  int Width;
  int Height;
  TPoint Box;  // the box's top-left corner in the control
};

class XPCheckBoxPlace : public CheckBoxFixture, public ::testing::WithParamInterface<PlaceCase> {};

// Without a caption the control shows its parent's colour and the box, of which only the part
// inside the control is seen.
TEST_P(XPCheckBoxPlace, BoxSitsAtItsEdgeAndIsCentredByHeight) {
  const PlaceCase& c = GetParam();
  box->SetAlignment(c.Align);
  box->SetBounds(kPlace.X, kPlace.Y, c.Width, c.Height);
  box->SetChecked(true);
  Run();
  TSurface expected(c.Width, c.Height, ColorToPixel(kFormColor));
  Paste(expected, ExpectedBox(cbChecked, true, false, false), c.Box);
  EXPECT_TRUE(SamePixels(ShownControl(), expected));
}

INSTANTIATE_TEST_SUITE_P(Edges, XPCheckBoxPlace,
                         ::testing::Values(PlaceCase{taLeft, 97, 17, {0, 2}}, PlaceCase{taLeft, 15, 16, {0, 2}},
                                           PlaceCase{taRight, 97, 17, {84, 2}}, PlaceCase{taRight, 15, 16, {2, 2}},
                                           PlaceCase{taRight, 10, 17, {-3, 2}}, PlaceCase{taLeft, 40, 30, {0, 9}},
                                           PlaceCase{taLeft, 40, 12, {0, 0}}, PlaceCase{taLeft, 40, 9, {0, -2}}));

}  // namespace
