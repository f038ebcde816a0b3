// The frame of the edit box: the border rings of the enabled or the disabled set, then one ring
// in the fill colour, on every side; hover and focus leave it alone; the width writers clamp
// into 1..3 and ask for a repaint only for a new value.
#include <gtest/gtest.h>

#include <vector>

#include "tests/controls/XPEditFixture.h"

namespace {

constexpr TColor kOrange = 0x55AAFF;

class XPEditFrame : public XPEditFixture {
 protected:
  // The pixel at ring i (0 = outermost) on each side: left column, top row, right column and
  // bottom row, each halfway along.
  std::vector<std::uint32_t> Ring(const TXPEdit& e, int i) {
    int left = e.Left();
    int top = e.Top();
    int right = e.Left() + e.Width() - 1;
    int bottom = e.Top() + e.Height() - 1;
    return {SurfacePixel(left + i, top + e.Height() / 2), SurfacePixel(left + e.Width() / 2, top + i),
            SurfacePixel(right - i, top + e.Height() / 2), SurfacePixel(left + e.Width() / 2, bottom - i)};
  }
  static std::vector<std::uint32_t> All(TColor c) { return std::vector<std::uint32_t>(4, Px(c)); }
};

TEST_F(XPEditFrame, RingsFollowTheWidthAndColourOfTheCurrentState) {
  struct Case {
    bool enabled;
    int enabledWidth;
    int disabledWidth;
    int rings;
    TColor border;
  };
  const Case cases[] = {
      {true, 1, 3, 1, clWhite}, {true, 2, 3, 2, clWhite}, {true, 3, 1, 3, clWhite},
      {false, 3, 1, 1, kOrange}, {false, 1, 2, 2, kOrange}, {false, 1, 3, 3, kOrange},
  };
  TXPEdit* edit = MakeEdit();
  edit->SetDisabledBorderColor(kOrange);
  ShowForm();
  for (const Case& c : cases) {
    edit->SetEnabled(c.enabled);
    edit->SetEnabledBorderWidth(c.enabledWidth);
    edit->SetDisabledBorderWidth(c.disabledWidth);
    Idle();
    for (int i = 0; i < c.rings; ++i) EXPECT_EQ(Ring(*edit, i), All(c.border)) << "ring " << i << ", " << c.rings << " rings";
    EXPECT_EQ(Ring(*edit, c.rings), All(kMainWindowEditFill)) << "the fill ring inside " << c.rings << " rings";
    EXPECT_EQ(SurfacePixel(edit->Left() - 1, edit->Top() + 5), Px(kFormColor));
  }
}

TEST_F(XPEditFrame, WithTheMainWindowsSettingsTheFillRingIsTheFourthFromEachEdge) {
  TXPEdit* edit = MakeEdit();
  edit->SetText("2600");
  ShowForm();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Ring(*edit, i), All(clWhite)) << i;
  EXPECT_EQ(Ring(*edit, 3), All(kMainWindowEditFill));
  // The corners belong to the rings too.
  EXPECT_EQ(SurfacePixel(edit->Left() + 2, edit->Top() + 2), Px(clWhite));
  EXPECT_EQ(SurfacePixel(edit->Left() + edit->Width() - 4, edit->Top() + edit->Height() - 4), Px(kMainWindowEditFill));
}

TEST_F(XPEditFrame, HoverAndFocusDoNotChangeTheFrame) {
  TXPEdit* first = MakeEdit(10, 10);
  TXPEdit* edit = MakeEdit(80, 10);
  ShowForm();
  ASSERT_TRUE(first->Focused());
  std::vector<std::vector<std::uint32_t>> before;
  for (int i = 0; i < 4; ++i) before.push_back(Ring(*edit, i));
  MoveTo({edit->Left() + 20, edit->Top() + 8});
  edit->SetFocus();
  Idle();
  ASSERT_TRUE(edit->Focused());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Ring(*edit, i), before[i]) << i;
}

TEST_F(XPEditFrame, WidthWritesClampAndRepaintOnlyForANewValue) {
  TXPEdit* edit = MakeEdit();
  ShowForm();
  ASSERT_FALSE(Form().HasPendingPaint());
  edit->SetEnabledBorderWidth(3);
  edit->SetDisabledBorderWidth(3);
  EXPECT_FALSE(Form().HasPendingPaint()) << "the same width asks for no repaint";
  edit->SetEnabledBorderWidth(5);
  EXPECT_EQ(edit->EnabledBorderWidth(), 3);
  EXPECT_TRUE(Form().HasPendingPaint()) << "a new value asks for a repaint, even when it clamps to the old";
  Idle();
  edit->SetDisabledBorderWidth(-5);
  EXPECT_EQ(edit->DisabledBorderWidth(), 1);
  EXPECT_TRUE(Form().HasPendingPaint());
  Idle();
  edit->SetEnabledBorderColor(clWhite);
  EXPECT_FALSE(Form().HasPendingPaint()) << "the same colour asks for no repaint";
  EXPECT_EQ(edit->EnabledBorderColor(), clWhite);
  EXPECT_EQ(edit->DisabledBorderColor(), clNavy);
}

}  // namespace
