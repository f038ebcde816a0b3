// Keyboard focus: the first tab stop on showing, Tab order, the focus notifications, keys going
// to the focused control, and accelerators offered to the controls in turn.
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "tests/platform/ui/RecordingControl.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Checks who holds the keyboard focus and what the controls are told when it moves. The
// constructor builds a form with e1, a container box holding e2 and e3, and a graphic label, the
// controls writing to one shared log. It leaves the form hidden, so a test can still change tab
// order or watch the first showing. Show then puts it on screen and drops what that logged, Key
// sends keys through the headless backend, and the tests compare ActiveControl and the log with
// what is expected.
class Focus : public ::testing::Test {
 protected:
  Focus() {
    form = new TForm(&app.App());
    form->SetBounds(100, 100, 300, 100);
    e1 = Add("e1", form, 10, true);
    // No tab stop of its own, so Tab passes through the box to the controls inside it.
    box = Add("box", form, 60, false);
    box->SetBounds(60, 0, 200, 100);
    e2 = Add("e2", box, 10, true);
    e3 = Add("e3", box, 100, true);
    label = new RecordingGraphic(form, log, "label");
    label->SetBounds(0, 60, 40, 20);
    label->SetParent(form);
  }

  RecordingWindowed* Add(const AnsiString& name, TWinControl* parent, int left, bool tabStop) {
    auto* c = new RecordingWindowed(form, log, name);
    c->SetBounds(left, 10, 40, 20);
    c->SetTabStop(tabStop);
    c->SetParent(parent);
    return c;
  }

  void Show() {
    form->Show();
    log.clear();
  }
  // Runs the message loop after the press and release, so a test can read the resulting focus as
  // soon as this returns.
  void Key(std::uint16_t key, TShiftState shift = 0) {
    app.Backend().KeyDown(form->Window(), key, shift);
    app.Backend().KeyUp(form->Window(), key, shift);
    app.App().ProcessMessages();
  }

  HeadlessApp app;
  EventLog log;
  TForm* form = nullptr;
  RecordingWindowed* e1 = nullptr;
  RecordingWindowed* box = nullptr;
  RecordingWindowed* e2 = nullptr;
  RecordingWindowed* e3 = nullptr;
  RecordingGraphic* label = nullptr;
};

TEST_F(Focus, ShowingFocusesTheFirstTabStop) {
  form->Show();
  EXPECT_EQ(form->ActiveControl(), e1);
  EXPECT_TRUE(e1->Focused());
  EXPECT_EQ(log.front(), "e1.CM_ENTER");
}

TEST_F(Focus, TabWalksTheTabStopsInTabOrderThroughContainersAndWraps) {
  Show();
  std::vector<TWinControl*> seen;
  for (int i = 0; i < 4; ++i) {
    Key(VK_TAB);
    seen.push_back(form->ActiveControl());
  }
  // Starting at e1, four tabs reach e2, e3, wrap to e1 and reach e2 again; the box never shows up.
  // Shift+Tab then goes one step back, to e1.
  EXPECT_EQ(seen, (std::vector<TWinControl*>{e2, e3, e1, e2}));
  Key(VK_TAB, ssShift);
  EXPECT_EQ(form->ActiveControl(), e1);
}

TEST_F(Focus, TabOrderDecidesAndHiddenOrDisabledControlsAreSkipped) {
  // Tab order is counted within one parent: e3 taking place 0 in the box pushes e2 to 1, and e1 on
  // the form is not affected.
  e3->SetTabOrder(0);
  EXPECT_EQ(e3->TabOrder(), 0);
  EXPECT_EQ(e2->TabOrder(), 1);
  Show();
  Key(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), e3);
  e2->SetEnabled(false);
  Key(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), e1);
  // Hiding the container takes both its children out of the walk. Only e1 is left, so Tab comes
  // back to it.
  box->Hide();
  Key(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), e1);
}

TEST_F(Focus, AFocusChangeExitsTheOldEntersTheNewThenTellsEveryControl) {
  Show();
  e3->SetFocus();
  // The old control hears its exit before the new one hears its enter, and only then does the
  // general notice go round. It reaches the graphic label first, although that was added last, and
  // a container before its children.
  EXPECT_EQ(log, (EventLog{"e1.CM_EXIT", "e3.CM_ENTER", "label.CM_FOCUSCHANGED", "e1.CM_FOCUSCHANGED",
                           "box.CM_FOCUSCHANGED", "e2.CM_FOCUSCHANGED", "e3.CM_FOCUSCHANGED"}));
  EXPECT_FALSE(e1->Focused());
  EXPECT_TRUE(e3->Focused());
}

TEST_F(Focus, OnEnterAndOnExitAreRaised) {
  Show();
  EventLog events;
  e1->OnExit = [&](TObject*) { events.push_back("exit e1"); };
  e2->OnEnter = [&](TObject*) { events.push_back("enter e2"); };
  Key(VK_TAB);
  EXPECT_EQ(events, (EventLog{"exit e1", "enter e2"}));
}

TEST_F(Focus, HidingOrDisablingTheFocusedControlTakesTheFocusAway) {
  Show();
  e1->Hide();
  EXPECT_EQ(form->ActiveControl(), nullptr);
  e2->SetFocus();
  // Disabling the parent is enough: e2 loses the focus without being disabled itself, and asking
  // for it again throws.
  box->SetEnabled(false);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_THROW(e2->SetFocus(), EInvalidOperation);
}

TEST_F(Focus, FreeingTheFocusedControlLeavesNoDanglingFocus) {
  Show();
  // The form must forget e1 when it is destroyed, or the next Tab would start from a freed
  // control.
  delete e1;
  EXPECT_EQ(form->ActiveControl(), nullptr);
  Key(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), e2);
}

TEST_F(Focus, KeysGoToTheFocusedControlAndAControlThatWantsTabKeepsIt) {
  Show();
  EventLog keys;
  e1->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) { keys.push_back("down " + std::to_string(key)); };
  e1->OnKeyUp = [&](TObject*, std::uint16_t& key, TShiftState) { keys.push_back("up " + std::to_string(key)); };
  e1->OnKeyPress = [&](TObject*, char& c) { keys.push_back(std::string("press ") + c); };
  // DLGC_WANTTAB turns Tab into an ordinary key for e1, hence "down 9" and the unmoved focus.
  e1->DialogCode = DLGC_WANTCHARS | DLGC_WANTTAB;
  Key('A');
  // Characters come only from Type here; the KeyDown of 'A' gives "down 65" but no press.
  app.Backend().Type(form->Window(), "a");
  Key(VK_TAB);
  app.App().ProcessMessages();
  EXPECT_EQ(keys, (EventLog{"down 65", "up 65", "press a", "down 9", "up 9"}));
  EXPECT_EQ(form->ActiveControl(), e1);
}

TEST_F(Focus, ACharacterTheFocusedControlDoesNotTakeIsOfferedAsAnAcceleratorInTurn) {
  Show();
  // For 'g' the search stops at e2, so e3 is not asked and e1 gets no key press. Nobody answers
  // 'x', so it goes through e3 and then falls to e1's OnKeyPress.
  e2->Accelerator = 'g';
  EventLog presses;
  e1->OnKeyPress = [&](TObject*, char& c) { presses.push_back(std::string(1, c)); };
  app.Backend().Type(form->Window(), "gx");
  app.App().ProcessMessages();
  // Graphic children first, then windowed ones, depth first, until one answers.
  EXPECT_EQ(log, (EventLog{"label.dialogchar(g)", "e1.dialogchar(g)", "box.dialogchar(g)", "e2.dialogchar(g)",
                           "label.dialogchar(x)", "e1.dialogchar(x)", "box.dialogchar(x)", "e2.dialogchar(x)",
                           "e3.dialogchar(x)"}));
  EXPECT_EQ(presses, (EventLog{"x"}));
}

TEST_F(Focus, AControlThatWantsCharactersGetsThemWithoutTheAcceleratorSearch) {
  Show();
  e1->DialogCode = DLGC_WANTCHARS;
  e2->Accelerator = 'g';
  EventLog presses;
  e1->OnKeyPress = [&](TObject*, char& c) { presses.push_back(std::string(1, c)); };
  app.Backend().Type(form->Window(), "g");
  // With Alt held the search runs even though e1 wants characters. The plain 'g' gives the one
  // press, the Alt one gives the one search in the log.
  app.Backend().Type(form->Window(), "g", ssAlt);
  app.App().ProcessMessages();
  EXPECT_EQ(presses, (EventLog{"g"}));
  EXPECT_EQ(log, (EventLog{"label.dialogchar(g)", "e1.dialogchar(g)", "box.dialogchar(g)", "e2.dialogchar(g)"}));
}

}  // namespace
