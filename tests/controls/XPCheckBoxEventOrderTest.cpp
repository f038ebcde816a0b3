// The order of events for clicks, keys, drags and programmatic changes; each OnClick is logged
// with the state it sees.
#include <gtest/gtest.h>

#include "tests/controls/CheckBoxFixture.h"

namespace {

// The pointer already rests over the control when a test starts, so a press at (4, 8) logs no
// "enter" first. The constructor's own move is recorded too, which is why the log is cleared last.
class XPCheckBoxEventOrder : public CheckBoxFixture {
 protected:
  XPCheckBoxEventOrder() {
    RecordEvents();
    MoveTo(4, 8);
    log.clear();
  }
};

// The toggle happens before OnMouseUp and raises the first click. The second follows OnMouseUp and
// sees the state already changed, so both log "checked".
TEST_F(XPCheckBoxEventOrder, LeftClickRaisesClickOnceForTheToggleAndOnceForTheRelease) {
  Press(4, 8);
  Release(5, 9);
  EXPECT_EQ(log, (EventLog{"down(L 4,8)", "click:checked", "up(L 5,9)", "click:checked"}));
  EXPECT_TRUE(box->Checked());
}

TEST_F(XPCheckBoxEventOrder, SpaceTogglesAtItsRelease) {
  box->SetFocus();
  KeyDown(VK_SPACE);
  Type(' ');
  // Checked before the key comes up: neither the key down nor the character may change the state.
  EXPECT_EQ(box->State(), cbUnchecked);
  KeyUp(VK_SPACE);
  EXPECT_EQ(log, (EventLog{"keydown 32", "keypress ' '", "click:checked", "keyup 32", "click:checked"}));
}

class XPCheckBoxModifiedSpace : public XPCheckBoxEventOrder, public ::testing::WithParamInterface<TShiftState> {};

TEST_P(XPCheckBoxModifiedSpace, DoesNotPressButItsReleaseStillClicks) {
  box->SetFocus();
  KeyDown(VK_SPACE, GetParam());
  // Hover is true because the pointer has rested on the control since the fixture's constructor;
  // only the pressed face must be absent.
  EXPECT_TRUE(SamePixels(ShownBox(), ExpectedBox(cbUnchecked, true, true, false)));
  KeyUp(VK_SPACE, GetParam());
  EXPECT_EQ(log, (EventLog{"keydown 32", "keyup 32", "click:unchecked"}));
  EXPECT_EQ(box->State(), cbUnchecked);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, XPCheckBoxModifiedSpace, ::testing::Values(ssShift, ssCtrl, ssAlt));

TEST_F(XPCheckBoxEventOrder, HeldSpaceRepeatsKeyDownButPressesOnce) {
  box->SetFocus();
  for (int i = 0; i < 3; ++i) KeyDown(VK_SPACE);
  KeyUp(VK_SPACE);
  // The final state alone would not prove this, as three toggles would also end in checked. The
  // single click before "keyup 32" does.
  EXPECT_EQ(log, (EventLog{"keydown 32", "keydown 32", "keydown 32", "click:checked", "keyup 32", "click:checked"}));
}

TEST_F(XPCheckBoxEventOrder, AnotherKeyReleasedWhileSpaceIsDownTakesTheToggle) {
  box->SetFocus();
  KeyDown(VK_SPACE);
  KeyDown('A');
  KeyUp('A');
  KeyUp(VK_SPACE);
  // The release of A uses up the press, so its toggle is logged before "keyup 65". The release of
  // Space then finds no press and adds only the plain click: three clicks, one change of state.
  EXPECT_EQ(log, (EventLog{"keydown 32", "keydown 65", "click:checked", "keyup 65", "click:checked", "keyup 32",
                           "click:checked"}));
  EXPECT_EQ(box->State(), cbChecked);
}

// The control holds the capture, so the release outside completes the press.
TEST_F(XPCheckBoxEventOrder, PressDraggedOffAndReleasedOutsideStillToggles) {
  Press(4, 8);
  MoveTo(-10, 40);
  Release(-10, 40);
  // The capture does not hold back the "leave", and the release is reported in the control's own
  // coordinates, hence the negative x.
  EXPECT_EQ(log, (EventLog{"down(L 4,8)", "leave", "click:checked", "up(L -10,40)", "click:checked"}));
  EXPECT_TRUE(box->Checked());
}

TEST_F(XPCheckBoxEventOrder, RightAndMiddleClicksDoNotToggleButStillClick) {
  Press(4, 8, mbRight);
  Release(4, 8, mbRight);
  Press(4, 8, mbMiddle);
  Release(4, 8, mbMiddle);
  EXPECT_EQ(log, (EventLog{"down(R 4,8)", "up(R 4,8)", "click:unchecked", "down(M 4,8)", "up(M 4,8)",
                           "click:unchecked"}));
}

TEST_F(XPCheckBoxEventOrder, DoubleClickTogglesTwiceAndClicksFourTimes) {
  Press(4, 8);
  Release(4, 8);
  Press(4, 8);
  Release(4, 8);
  // The second press arrives as a double click but starts a press like the first. The state goes
  // unchecked, checked, unchecked, and each of the two releases clicks twice, which makes four.
  EXPECT_EQ(log, (EventLog{"down(L 4,8)", "click:checked", "up(L 4,8)", "click:checked", "down(L double 4,8)",
                           "click:unchecked", "up(L 4,8)", "click:unchecked"}));
}

// One press, whichever started it, is finished by the next left release or key release.
TEST_F(XPCheckBoxEventOrder, KeyReleaseFinishesAPressOfTheMouse) {
  Press(4, 8);
  KeyDown('A');
  KeyUp('A');
  Release(4, 8);
  EXPECT_EQ(log, (EventLog{"down(L 4,8)", "keydown 65", "click:checked", "keyup 65", "click:checked", "up(L 4,8)",
                           "click:checked"}));
}

// The left press comes while Space already holds one and does not add a second: the mouse release
// toggles, and the later key release only clicks.
TEST_F(XPCheckBoxEventOrder, LeftReleaseFinishesAPressOfSpace) {
  box->SetFocus();
  KeyDown(VK_SPACE);
  Press(4, 8);
  Release(4, 8);
  KeyUp(VK_SPACE);
  EXPECT_EQ(log, (EventLog{"keydown 32", "down(L 4,8)", "click:checked", "up(L 4,8)", "click:checked", "keyup 32",
                           "click:checked"}));
}

TEST_F(XPCheckBoxEventOrder, EnterAndLeaveRaiseTheirEvents) {
  MoveOff();
  MoveTo(50, 3);
  EXPECT_EQ(log, (EventLog{"leave", "enter"}));
}

TEST_F(XPCheckBoxEventOrder, WritingTheStateClicksOnlyOnAChange) {
  box->SetChecked(false);
  EXPECT_TRUE(log.empty());
  box->SetChecked(true);
  box->SetChecked(true);
  box->SetState(cbGrayed);  // accepted although AllowGrayed is False
  EXPECT_FALSE(box->Checked());
  // Checked is already false for the grayed state, yet this write still clicks: SetChecked goes by
  // the change of State, here grayed to unchecked, and not by the old value of Checked.
  box->SetChecked(false);
  EXPECT_EQ(log, (EventLog{"click:checked", "click:grayed", "click:unchecked"}));
}

TEST_F(XPCheckBoxEventOrder, AWriteOfTheSameStateDrawsNothing) {
  box->SetState(cbChecked);
  Run();
  // The first write's drawing is flushed by Run() and then forgotten, so whatever is presented
  // afterwards could only come from the repeated write.
  window->ClearPresented();
  box->SetState(cbChecked);
  Run();
  EXPECT_TRUE(window->Presented().empty());
}

TEST_F(XPCheckBoxEventOrder, AClickHandlerMayFreeTheControl) {
  int components = form->ComponentCount();
  box->OnClick = [this](TObject*) {
    log.push_back("freed");
    delete box;
    box = nullptr;
  };
  Press(4, 8);
  Release(4, 8);
  // The control is freed in the toggle's click, which comes before OnMouseUp, so neither "up" nor
  // the second click may follow.
  EXPECT_EQ(log, (EventLog{"down(L 4,8)", "freed"}));
  EXPECT_EQ(form->ComponentCount(), components - 1);
  MoveOff();
  // The press had captured the mouse; the application must not keep the freed control as its
  // capture.
  EXPECT_EQ(app.App().CaptureControl(), nullptr);
}

TEST_F(XPCheckBoxEventOrder, AKeyHandlerMayFreeTheControl) {
  box->SetFocus();
  // This handler replaces the recording one, so no "keyup 32" is logged. The toggle's click comes
  // before OnKeyUp and is therefore still there, while the plain click after it must not come.
  box->OnKeyUp = [this](TObject*, std::uint16_t&, TShiftState) {
    delete box;
    box = nullptr;
  };
  KeyDown(VK_SPACE);
  KeyUp(VK_SPACE);
  EXPECT_EQ(box, nullptr);
  EXPECT_EQ(log, (EventLog{"keydown 32", "click:checked"}));
}

}  // namespace
