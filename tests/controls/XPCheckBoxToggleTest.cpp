// Completed presses advance the state through its cycle, with or without the grayed state.
#include <gtest/gtest.h>

#include <vector>

#include "tests/controls/CheckBoxFixture.h"

namespace {

struct CycleCase {
  bool AllowGrayed;
  bool ByKey;
  std::vector<TXPCheckBoxState> States;  // after each press
};

class XPCheckBoxCycle : public CheckBoxFixture, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(XPCheckBoxCycle, EachPressAdvancesTheState) {
  const CycleCase& c = GetParam();
  box->SetAllowGrayed(c.AllowGrayed);
  box->SetFocus();
  MoveTo(4, 8);
  std::vector<TXPCheckBoxState> seen;
  for (std::size_t i = 0; i < c.States.size(); ++i) {
    if (c.ByKey) {
      KeyDown(VK_SPACE);
      KeyUp(VK_SPACE);
    } else {
      // Apart in time, so that no two presses make a double click.
      app.Backend().AdvanceClock(1000);
      Press(4, 8);
      Release(4, 8);
    }
    seen.push_back(box->State());
    EXPECT_TRUE(SamePixels(ShownBox(), ExpectedBox(box->State(), true, true, false)));
  }
  EXPECT_EQ(seen, c.States);
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, XPCheckBoxCycle,
    ::testing::Values(CycleCase{false, false, {cbChecked, cbUnchecked, cbChecked, cbUnchecked}},
                      CycleCase{true, false, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}},
                      CycleCase{false, true, {cbChecked, cbUnchecked, cbChecked}},
                      CycleCase{true, true, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}}));

using XPCheckBoxToggle = CheckBoxFixture;

TEST_F(XPCheckBoxToggle, GrayedGoesToCheckedEvenWithoutAllowGrayed) {
  box->SetState(cbGrayed);
  box->Toggle();
  EXPECT_EQ(box->State(), cbChecked);
}

// Every completed press goes through Toggle, which a descendant may replace.
class CountingCheckBox : public TXPCheckBox {
 public:
  using TXPCheckBox::TXPCheckBox;
  void Toggle() override { ++Toggles; }
  int Toggles = 0;
};

TEST_F(XPCheckBoxToggle, ADescendantsToggleIsCalledForEachPress) {
  auto* counting = new CountingCheckBox(form);
  counting->SetBounds(20, 35, 97, 17);
  counting->SetParent(form);
  int clicks = 0;
  counting->OnClick = [&clicks](TObject*) { ++clicks; };
  app.Backend().Click(window, 24, 40);
  Run();
  counting->SetFocus();
  KeyDown(VK_SPACE);
  KeyUp(VK_SPACE);
  EXPECT_EQ(counting->Toggles, 2);
  EXPECT_EQ(counting->State(), cbUnchecked);
  EXPECT_EQ(clicks, 2);  // the releases only: the state never changed
}

}  // namespace
