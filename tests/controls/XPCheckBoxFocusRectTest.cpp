// The focus rectangle's four rules for both alignments, including the results whose right edge
// lies left of their left edge.
#include <gtest/gtest.h>

#include <string>

#include "tests/controls/CheckBoxFixture.h"

namespace {

// Lets the test reach the computation that Paint uses.
class FocusRectProbe : public TXPCheckBox {
 public:
  using TXPCheckBox::TXPCheckBox;
  TRect FocusRect() {
    Canvas().Font().Assign(Font());
    TRect r = ClientRect();
    GetFocusRect(r);
    return r;
  }
};

// Widths and right edges are given as a number plus, when marked, the caption's text width TW.
struct FocusCase {
  const char* Name;
  TXPCheckBoxAlign Align;
  const char* Caption;
  int Width;
  bool WidthPlusText;
  int Height;
  TRect Expected;
  bool RightPlusText;
};

// Pinned to the measures of the Linux fonts: the suffix keeps them off the Windows runs.
class XPCheckBoxFocusRectLinuxFonts : public CheckBoxFixture, public ::testing::WithParamInterface<FocusCase> {};

// With the default font every line is 13 pixels high, so c = Height div 2 - 6.
TEST_P(XPCheckBoxFocusRectLinuxFonts, FollowsTheFirstRuleThatHolds) {
  const FocusCase& f = GetParam();
  auto* probe = new FocusRectProbe(form);
  probe->SetParent(form);
  probe->SetCaption(f.Caption);
  probe->SetAlignment(f.Align);
  ASSERT_EQ(probe->Canvas().TextHeight("W"), 13);
  ASSERT_EQ(probe->Canvas().TextHeight(f.Caption), 13);
  const int tw = probe->Canvas().TextWidth(f.Caption);
  probe->SetBounds(0, 30, f.Width + (f.WidthPlusText ? tw : 0), f.Height);
  TRect expected = f.Expected;
  if (f.RightPlusText) expected.Right += tw;
  EXPECT_EQ(probe->FocusRect(), expected) << "TW " << tw;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, XPCheckBoxFocusRectLinuxFonts,
    ::testing::Values(
        FocusCase{"LeftHugsTheCaption", taLeft, "Beep", 97, false, 17, {17, 1, 19, 15}, true},
        FocusCase{"LeftHugsAnEmptyCaption", taLeft, "", 97, false, 17, {17, 1, 19, 15}, false},
        FocusCase{"LeftJustFits", taLeft, "Beep", 17, true, 16, {17, 1, 19, 15}, true},
        FocusCase{"LeftTooWideAndTooTall", taLeft, "Beep", 16, true, 16, {17, 0, 16, 16}, true},
        FocusCase{"LeftTooTallAndWideAtTheLimit", taLeft, "Beep", 35, true, 14, {17, 0, 35, 14}, true},
        FocusCase{"LeftTooTallOnly", taLeft, "Beep", 36, true, 14, {17, 0, 19, 14}, true},
        FocusCase{"LeftTooWideOnly", taLeft, "Beep", 16, true, 17, {17, 2, 16, 15}, true},
        FocusCase{"LeftMainWindowInstance", taLeft, "", 15, false, 16, {17, 0, 15, 16}, false},
        FocusCase{"LeftInvertedByWidth", taLeft, "", 15, false, 17, {17, 2, 15, 15}, false},
        FocusCase{"RightHugsTheCaption", taRight, "Beep", 97, false, 17, {0, 1, 4, 15}, true},
        FocusCase{"RightTooTallAndWideAtTheLimit", taRight, "Beep", 34, true, 14, {0, 0, 17, 14}, true},
        FocusCase{"RightTooTallOnly", taRight, "Beep", 35, true, 14, {0, 0, 6, 14}, true},
        FocusCase{"RightTooWideOnly", taRight, "Beep", 15, true, 17, {0, 2, -2, 15}, true},
        FocusCase{"RightNoRuleKeepsTheClientRect", taRight, "Beep", 16, true, 17, {0, 0, 16, 17}, true},
        FocusCase{"RightMainWindowSize", taRight, "", 15, false, 16, {0, 0, -2, 16}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
