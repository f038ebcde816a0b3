// The selection button under the mouse: which events it raises, in which order, and which look
// is on screen meanwhile and afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/XPPanel.h"
#include "platform/ui/HintWindow.h"
#include "tests/controls/SelButtonFixture.h"

namespace {

// Drives a button with scripted mouse input and compares the events it raises with the look drawn
// at that moment. The constructor hooks the handlers before the form is shown, and each passes
// through Note, which adds an entry such as "down@hover" to the log. Inside a handler the look is
// read from the surface, because the screen gets it only when the loop presents. After each input
// the loop has run, so the tests read the look from the screen and compare the whole log, order
// included.
class SelButtonEvents : public SelButtonFixture {
 protected:
  SelButtonEvents() {
    // Each event notes the look that the surface holds while it runs.
    button->OnMouseDown = [this](TObject* sender, TMouseButton b, TShiftState shift, int x, int y) {
      Note(sender, "down", b, shift, x, y);
    };
    button->OnMouseUp = [this](TObject* sender, TMouseButton b, TShiftState shift, int x, int y) {
      Note(sender, "up", b, shift, x, y);
    };
    button->OnClick = [this](TObject* sender) { Note(sender, "click"); };
    ShowForm();
  }

  // Suffixes are added only for what departs from a plain left press by the button itself, so an
  // exact match on "down@hover" also rules out a wrong sender, another mouse button and a double
  // click. A click carries no point, so lastPoint keeps that of the latest press or release.
  void Note(TObject* sender, const std::string& event, TMouseButton b = mbLeft, TShiftState shift = 0, int x = 0,
            int y = 0) {
    std::string entry = event + "@" + DrawnLook();
    if (sender != button) entry += " from another sender";
    if (b != mbLeft) entry += " not left";
    if (shift & ssDouble) entry += " double";
    if (event != "click") lastPoint = {x, y};
    log.push_back(entry);
  }

  std::vector<std::string> log;
  TPoint lastPoint;
};

TEST_F(SelButtonEvents, ClickRaisesOnClickBetweenTheNormalAndTheHoverLook) {
  MoveTo(Over());
  EXPECT_EQ(Look(), "hover");
  Press(Over());
  EXPECT_EQ(Look(), "pressed");
  // Over() is (50, 42) on the form; less the button's corner at (20, 30) that is (30, 12).
  EXPECT_EQ(lastPoint, (TPoint{30, 12}));
  Release(Over());
  // The normal look is drawn before either handler runs, and the hover look only after both, so
  // the log never shows it on release.
  EXPECT_EQ(log, (std::vector<std::string>{"down@hover", "click@normal", "up@normal"}));
  EXPECT_EQ(Look(), "hover");
}

TEST_F(SelButtonEvents, PressMoveOffReleaseDrawsNormalOnLeavingAndRaisesNoClick) {
  MoveTo(Over());
  Press(Over());
  MoveTo(Off());
  EXPECT_EQ(Look(), "normal");
  // Emptied once the leaving has been presented, so whatever is listed later can come only from
  // the release.
  Window().ClearPresented();
  Release(Off());
  EXPECT_EQ(log, (std::vector<std::string>{"down@hover", "up@normal"}));
  EXPECT_EQ(Look(), "normal");
  EXPECT_TRUE(Window().Presented().empty()) << "nothing is drawn on a release elsewhere";
  // Off() is (120, 42) on the form, so x is 120 - 20 = 100, beyond the width of 60: the release
  // still reaches the button that was pressed.
  EXPECT_EQ(lastPoint, (TPoint{100, 12})) << "in the button's coordinates";
}

TEST_F(SelButtonEvents, PressMoveOffAndBackShowsHoverAndReleaseClicks) {
  MoveTo(Over());
  Press(Over());
  MoveTo(Off());
  EXPECT_EQ(Look(), "normal");
  MoveTo(Over());
  EXPECT_EQ(Look(), "hover") << "the hover look, not the pressed one, while still held";
  Release(Over());
  EXPECT_EQ(log, (std::vector<std::string>{"down@hover", "click@normal", "up@normal"}));
  EXPECT_EQ(Look(), "hover");
}

TEST_F(SelButtonEvents, DoubleClickRaisesOnClickOnceForItsFirstPress) {
  MoveTo(Over());
  Press(Over());
  Release(Over());
  Press(Over());
  EXPECT_EQ(Look(), "pressed");
  Release(Over());
  // The second press comes with ssDouble. Its release raises no click and draws no normal look
  // first, so the up handler still finds the pressed one.
  EXPECT_EQ(log, (std::vector<std::string>{"down@hover", "click@normal", "up@normal", "down@hover double",
                                           "up@pressed"}));
  EXPECT_EQ(Look(), "hover");
}

TEST_F(SelButtonEvents, RightAndMiddleButtonsRaiseNothingAndDrawNothing) {
  MoveTo(Over());
  for (TMouseButton b : {mbRight, mbMiddle}) {
    Press(Over(), b);
    EXPECT_EQ(Look(), "hover");
    Release(Over(), b);
    EXPECT_EQ(Look(), "hover");
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(SelButtonEvents, DisabledButtonShowsNoHoverOrPressAndRaisesNoButtonEvents) {
  int moves = 0;
  button->OnMouseMove = [&](TObject*, TShiftState, int, int) { ++moves; };
  button->SetEnabled(false);
  // The button has an Enabled of its own; the cast reads the platform's, which stays true.
  EXPECT_TRUE(static_cast<TControl*>(button)->Enabled()) << "the platform keeps delivering input";
  MoveTo(Over());
  EXPECT_EQ(Look(), "normal");
  Press(Over());
  EXPECT_EQ(Look(), "normal");
  // A disabled button takes the mouse capture on a press all the same.
  EXPECT_EQ(GetCaptureControl(), button);
  Release(Over());
  EXPECT_EQ(Look(), "normal");
  EXPECT_TRUE(log.empty());
  EXPECT_GE(moves, 1);
}

TEST_F(SelButtonEvents, DisabledReleaseOverTheButtonDrawsTheNormalLook) {
  MoveTo(Over());
  ASSERT_EQ(Look(), "hover");
  button->SetEnabled(false);
  EXPECT_EQ(Look(), "hover") << "writing Enabled draws nothing";
  Press(Over());
  EXPECT_EQ(Look(), "hover");
  // The release draws the normal look even with the pointer still over the button, while the press
  // before it left the hover look alone.
  Release(Over());
  EXPECT_EQ(Look(), "normal");
  EXPECT_TRUE(log.empty());
}

TEST_F(SelButtonEvents, DisabledButtonLosesTheHoverLookWhenThePointerLeaves) {
  MoveTo(Over());
  button->SetEnabled(false);
  MoveTo(Off());
  EXPECT_EQ(Look(), "normal");
}

TEST_F(SelButtonEvents, DisabledButtonStillShowsItsHint) {
  button->SetHint("Pause");
  button->SetEnabled(false);
  MoveTo(Over());
  // Runs a little past the hint pause, so that the hint is due.
  Application->RunFor(Application->HintPause() + 10);
  ASSERT_NE(Application->HintWindow(), nullptr);
  EXPECT_TRUE(Application->HintWindow()->Showing());
  EXPECT_EQ(Application->HintWindow()->Caption(), "Pause");
}

TEST_F(SelButtonEvents, ClickHandlerThatWritesColorShowsItAtOnceAndTheHoverUsesWhatItLeft) {
  constexpr TColor kPaused = 0x2020E0;
  constexpr TColor kPausedOver = 0x3030F0;
  button->OnClick = [&](TObject*) {
    button->SetColor(kPaused);
    // Read inside the handler, before any paint cycle can run, so a match means that SetColor drew
    // by itself.
    log.push_back(SurfacePixel(kLeft + 2, kTop + 2) == Px(kPaused) ? "drawn at once" : "not drawn");
    button->SetColorOver(kPausedOver);
  };
  MoveTo(Over());
  Press(Over());
  Release(Over());
  // "up@other" because the new fill is none of the fixture's three colours.
  EXPECT_EQ(log, (std::vector<std::string>{"down@hover", "drawn at once", "up@other"}));
  EXPECT_EQ(ScreenPixel(kLeft + 2, kTop + 2), Px(kPausedOver));
}

TEST_F(SelButtonEvents, FontChangeInTheClickHandlerBringsTheNormalLookAtTheNextPaintCycle) {
  // A font change only invalidates. The hover look is drawn after the handler, then the pending
  // paint cycle covers it with the normal one.
  button->OnClick = [&](TObject*) { button->Font().SetColor(clBlack); };
  MoveTo(Over());
  Press(Over());
  Release(Over());
  EXPECT_EQ(Look(), "normal");
}

TEST_F(SelButtonEvents, EnterAndLeaveEventsFollowTheDrawingWhateverEnabledIs) {
  std::vector<std::string> hover;
  auto note = [&](const char* what, TObject* sender) {
    hover.push_back(std::string(what) + "@" + DrawnLook() + (sender == button ? "" : " from another sender"));
  };
  button->OnMouseEnter = [&](TObject* sender) { note("enter", sender); };
  button->OnMouseLeave = [&](TObject* sender) { note("leave", sender); };
  MoveTo(Over());
  MoveTo(Off());
  button->SetEnabled(false);
  MoveTo(Over());
  MoveTo(Off());
  // Drawing comes before the event, so enter finds the hover look already there; when disabled,
  // enter is still raised but finds the normal look.
  EXPECT_EQ(hover, (std::vector<std::string>{"enter@hover", "leave@normal", "enter@normal", "leave@normal"}));
}

TEST_F(SelButtonEvents, EnterAndLeaveAreNotPassedOnToTheParent) {
  auto* panel = new TXPPanel(&Form());
  panel->SetParent(&Form());
  // The panel covers the form from (0, 0), so Over() and Off() still hold for the button, and
  // Off() now lies on the panel.
  panel->SetBounds(0, 0, 200, 120);
  button->SetParent(panel);
  std::vector<std::string> panelLog;
  panel->OnMouseEnter = [&](TObject*) { panelLog.push_back("enter"); };
  panel->OnMouseLeave = [&](TObject*) { panelLog.push_back("leave"); };
  Idle();
  MoveTo(Off());
  MoveTo(Over());
  MoveTo(Off());
  // The panel's own notifications only: the pointer left it for the button and came back.
  EXPECT_EQ(panelLog, (std::vector<std::string>{"enter", "leave", "enter"}));
  EXPECT_EQ(Look(), "normal");
}

}  // namespace
