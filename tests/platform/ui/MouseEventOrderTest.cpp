// The order of mouse events: press, release, click, capture, double click, enter and leave.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/Control.h"
#include "tests/platform/ui/RecordingControl.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Checks the exact order in which controls hear mouse events. Two graphic controls, a and b, lie
// on a panel that fills the form, and all three write to one log. Tests queue input on the
// headless backend and call Run to have it handled and the loop go idle; enter and leave are sent
// only at idle, so where Run is called decides what is logged. HoverA settles the pointer on a
// first and clears the log, for tests where entering does not matter.
class MouseEventOrder : public ::testing::Test {
 protected:
  MouseEventOrder() {
    form = app.ShowForm(300, 120);
    panel = new RecordingWindowed(form, log, "panel");
    panel->SetBounds(0, 0, 300, 120);
    panel->SetParent(form);
    a = new RecordingGraphic(form, log, "a");
    // Logged positions are relative to the control: 20, 15 in the window is 10, 5 in a, and 110,
    // 15 is 10, 5 in b. The point 200, 80 lies on the bare panel.
    a->SetBounds(10, 10, 50, 30);
    a->SetParent(panel);
    b = new RecordingGraphic(form, log, "b");
    b->SetBounds(100, 10, 50, 30);
    b->SetParent(panel);
    window = &HeadlessApp::WindowOf(*form);
    app.App().ProcessMessages();
    // Drops what building and showing logged, so each test starts with an empty log.
    log.clear();
  }

  void Run() { app.App().ProcessMessages(); }
  // Puts the pointer on a, lets the loop go idle, and forgets what that logged.
  void HoverA() {
    backend().MouseMove(window, 20, 15);
    Run();
    log.clear();
  }
  HeadlessBackend& backend() { return app.Backend(); }

  HeadlessApp app;
  EventLog log;
  TForm* form = nullptr;
  RecordingWindowed* panel = nullptr;
  RecordingGraphic* a = nullptr;
  RecordingGraphic* b = nullptr;
  HeadlessWindow* window = nullptr;
};

TEST_F(MouseEventOrder, ClickComesBetweenPressAndReleaseEvents) {
  HoverA();
  backend().MouseDown(window, 20, 15);
  backend().MouseUp(window, 21, 16);
  Run();
  // The click is raised by the release but comes before the control's own up event.
  EXPECT_EQ(log, (EventLog{"a.down(L 10,5)", "a.click", "a.up(L 11,6)"}));
}

TEST_F(MouseEventOrder, ReleaseOutsideAfterPressInsideIsNoClickAndStillReachesTheControl) {
  // Keeps a from passing enter and leave on, so the panel's entries for them stay out of the log.
  a->PassEnterLeave = false;
  backend().MouseMove(window, 20, 15);
  Run();
  backend().MouseDown(window, 20, 15);
  Run();
  // Two captures go together: the application knows the control, the window system only the
  // window. Both must be gone after the release.
  EXPECT_EQ(app.App().CaptureControl(), a);
  EXPECT_EQ(backend().Capture(), window);
  backend().MouseMove(window, 200, 80);
  backend().MouseUp(window, 200, 80);
  Run();
  // The captured release still goes to a, at 200 - 10 = 190 and 80 - 10 = 70, far outside it,
  // hence no click. The leave follows once the capture is over.
  EXPECT_EQ(log, (EventLog{"a.enter", "a.down(L 10,5)", "a.up(L 190,70)", "a.leave", "panel.enter"}));
  EXPECT_EQ(app.App().CaptureControl(), nullptr);
  EXPECT_EQ(backend().Capture(), nullptr);
}

TEST_F(MouseEventOrder, WhileCapturedOnlyTheCapturingControlHearsOfEnterAndLeave) {
  a->PassEnterLeave = false;
  b->PassEnterLeave = false;
  backend().MouseMove(window, 20, 15);
  Run();
  backend().MouseDown(window, 20, 15);
  Run();
  backend().MouseMove(window, 110, 15);  // onto b
  Run();
  backend().MouseMove(window, 20, 15);  // back onto a
  Run();
  backend().MouseUp(window, 20, 15);
  Run();
  // Nothing from b, although the pointer rested on it. The release is back inside a, so it counts
  // as a click in spite of the detour.
  EXPECT_EQ(log, (EventLog{"a.enter", "a.down(L 10,5)", "a.leave", "a.enter", "a.click", "a.up(L 10,5)"}));
}

// The control the pointer went to during the capture gets no enter, but the leave when the
// pointer moves on after the release, as the loop's rule has it.
TEST_F(MouseEventOrder, AfterACapturedReleaseOverAnotherControlThatControlGetsNoEnter) {
  a->PassEnterLeave = false;
  b->PassEnterLeave = false;
  backend().MouseMove(window, 20, 15);
  Run();
  backend().MouseDown(window, 20, 15);
  Run();
  backend().MouseMove(window, 110, 15);
  Run();
  backend().MouseUp(window, 110, 15);
  Run();
  backend().MouseMove(window, 111, 15);
  Run();
  // The release belongs to a, at 110 - 10 = 100. The further move over b logs nothing, as b
  // already counts as the control under the pointer.
  EXPECT_EQ(log, (EventLog{"a.enter", "a.down(L 10,5)", "a.leave", "a.up(L 100,5)"}));
  backend().MouseMove(window, 20, 15);
  Run();
  EXPECT_EQ(log, (EventLog{"a.enter", "a.down(L 10,5)", "a.leave", "a.up(L 100,5)", "b.leave", "a.enter"}));
}

TEST_F(MouseEventOrder, LeaveComesBeforeEnterAndOnlyAtIdle) {
  a->PassEnterLeave = false;
  b->PassEnterLeave = false;
  backend().MouseMove(window, 20, 15);
  Run();
  // Two moves handled in one go: the control passed over in between hears nothing.
  backend().MouseMove(window, 200, 80);
  backend().MouseMove(window, 110, 15);
  Run();
  // The stop at 200, 80 was over the panel, yet no panel.enter appears: only where the pointer is
  // at idle counts.
  EXPECT_EQ(log, (EventLog{"a.enter", "a.leave", "b.enter"}));
}

TEST_F(MouseEventOrder, EnterAndLeaveLeftToTheDefaultGoOnToTheParent) {
  b->PassEnterLeave = false;
  backend().MouseMove(window, 20, 15);  // a passes it on to the panel
  Run();
  backend().MouseMove(window, 110, 15);  // b keeps it
  Run();
  panel->PassEnterLeave = false;
  backend().PointerLeave();
  Run();
  // The name in brackets is the control that passed the event on. Since b keeps its events, the
  // panel hears nothing of them.
  EXPECT_EQ(log, (EventLog{"a.enter", "panel.enter(a)", "a.leave", "panel.leave(a)", "b.enter", "b.leave"}));
}

TEST_F(MouseEventOrder, QuickSecondPressIsADoubleClickWithoutASecondClick) {
  HoverA();
  backend().MouseDown(window, 20, 15);
  backend().MouseUp(window, 20, 15);
  backend().AdvanceClock(200);
  backend().MouseDown(window, 21, 16);
  backend().MouseUp(window, 21, 16);
  Run();
  // The second press gives a double click instead of a click, and it comes before the down event,
  // which is marked as double. The release is reported as usual.
  EXPECT_EQ(log, (EventLog{"a.down(L 10,5)", "a.click", "a.up(L 10,5)", "a.dblclick", "a.down(L double 11,6)",
                           "a.up(L 11,6)"}));
}

TEST_F(MouseEventOrder, ASecondPressTooLateOrTooFarIsAPlainPress) {
  struct Case {
    int delayMs;
    int dx;
    bool isDouble;
  };
  // Both limits are inclusive: 500 ms and 2 pixels still make a double click, 501 ms or 3 pixels
  // do not.
  for (Case c : {Case{500, 0, true}, Case{501, 0, false}, Case{100, 2, true}, Case{100, 3, false}}) {
    log.clear();
    // Puts enough time between the cases that the last press of one cannot pair with the first of
    // the next.
    backend().AdvanceClock(1000);
    HoverA();
    backend().MouseDown(window, 20, 15);
    backend().MouseUp(window, 20, 15);
    Run();
    backend().AdvanceClock(c.delayMs);
    backend().MouseDown(window, 20 + c.dx, 15);
    backend().MouseUp(window, 20 + c.dx, 15);
    Run();
    backend().MouseMove(window, 20, 15);
    Run();
    // Both outcomes log six entries, three for each press, so index 3 is the first sign of the
    // second press: the double click, or a plain down at 10 + dx.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[3], c.isDouble ? "a.dblclick" : "a.down(L " + std::to_string(10 + c.dx) + ",5)")
        << c.delayMs << " ms, " << c.dx << " px";
  }
}

// The double-click square at a scale is the one a per-monitor-aware Windows program reads:
// SM_CXDOUBLECLK's 4 pixels at 96 dpi times dpi / 96, half of it either way of the first press.
TEST(DoubleClickReach, IsHalfTheWindowsSquareScaledToTheScreensDpi) {
  // The scale is in quarters, so the square is as many pixels wide as there are quarters, and the
  // reach is half of that rounded down: 5 gives 2, 7 gives 3.
  const struct {
    int quarters, reach;
  } cases[] = {{4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {10, 5}, {12, 6}, {16, 8}};
  for (const auto& c : cases) {
    for (bool vertical : {false, true}) {
      // Tries the last distance that must still pair and the first that must not, along one axis
      // at a time.
      for (int d : {c.reach, c.reach + 1}) {
        // The scale is fixed when the application is made, so every combination gets its own.
        HeadlessApp app(TScale::FromQuarters(c.quarters));
        EventLog log;
        TForm* form = app.ShowForm(100, 60);
        auto* target = new RecordingGraphic(form, log, "t");
        target->SetBounds(0, 0, 100, 60);
        target->SetParent(form);
        HeadlessWindow* window = &HeadlessApp::WindowOf(*form);
        const TPoint first{40, 40}, second{40 + (vertical ? 0 : d), 40 + (vertical ? d : 0)};
        app.Backend().MouseMove(window, first.X, first.Y);
        app.App().ProcessMessages();
        app.Backend().MouseDown(window, first.X, first.Y);
        app.Backend().MouseUp(window, first.X, first.Y);
        app.Backend().AdvanceClock(100);
        app.Backend().MouseMove(window, second.X, second.Y);
        app.Backend().MouseDown(window, second.X, second.Y);
        app.Backend().MouseUp(window, second.X, second.Y);
        app.App().ProcessMessages();
        const bool isDouble = std::find(log.begin(), log.end(), "t.dblclick") != log.end();
        // At 6 quarters, for example, 3 pixels must give a double click and 4 must not, across as
        // well as down.
        EXPECT_EQ(isDouble, d <= c.reach) << "quarters " << c.quarters << (vertical ? " down " : " across ") << d;
      }
    }
  }
}

TEST_F(MouseEventOrder, AThirdQuickPressStartsANewPair) {
  HoverA();
  for (int i = 0; i < 3; ++i) {
    backend().MouseDown(window, 20, 15);
    backend().MouseUp(window, 20, 15);
  }
  Run();
  // The double click uses up the first two presses. The third is a plain down with a click,
  // although it follows just as quickly.
  EXPECT_EQ(log, (EventLog{"a.down(L 10,5)", "a.click", "a.up(L 10,5)", "a.dblclick", "a.down(L double 10,5)",
                           "a.up(L 10,5)", "a.down(L 10,5)", "a.click", "a.up(L 10,5)"}));
}

TEST_F(MouseEventOrder, WithoutDoubleClicksTheSecondPressIsAPlainOneAndClicksAgain) {
  HoverA();
  // Without this style the second press is never turned into a double click, so it gives a full
  // press, click and release of its own.
  a->SetControlStyle(a->ControlStyle() & ~csDoubleClicks);
  backend().MouseDown(window, 20, 15);
  backend().MouseUp(window, 20, 15);
  backend().MouseDown(window, 20, 15);
  backend().MouseUp(window, 20, 15);
  Run();
  EXPECT_EQ(log, (EventLog{"a.down(L 10,5)", "a.click", "a.up(L 10,5)", "a.down(L 10,5)", "a.click", "a.up(L 10,5)"}));
}

TEST_F(MouseEventOrder, WithoutCaptureTheReleaseGoesWhereThePointerIs) {
  // Without capture the release goes by the pointer's position: b gets an up at 110 - 100 = 10
  // without ever having been pressed, and neither control clicks.
  a->SetControlStyle(a->ControlStyle() & ~csCaptureMouse);
  HoverA();
  backend().MouseDown(window, 20, 15);
  backend().MouseUp(window, 110, 15);
  Run();
  EXPECT_EQ(log, (EventLog{"a.down(L 10,5)", "b.up(L 10,5)", "a.leave", "panel.leave(a)", "b.enter", "panel.enter(b)"}));
}

TEST_F(MouseEventOrder, RightButtonNeitherCapturesNorClicks) {
  HoverA();
  backend().MouseDown(window, 20, 15, mbRight);
  Run();
  EXPECT_EQ(app.App().CaptureControl(), nullptr);
  backend().MouseUp(window, 20, 15, mbRight);
  Run();
  // Even with press and release on the same spot, the right button gives only the down and the up.
  EXPECT_EQ(log, (EventLog{"a.down(R 10,5)", "a.up(R 10,5)"}));
}

TEST_F(MouseEventOrder, WithoutClickEventsThereIsNoClick) {
  HoverA();
  // The style governs the click alone; press and release still arrive.
  a->SetControlStyle(a->ControlStyle() & ~csClickEvents);
  backend().MouseDown(window, 20, 15);
  backend().MouseUp(window, 20, 15);
  Run();
  EXPECT_EQ(log, (EventLog{"a.down(L 10,5)", "a.up(L 10,5)"}));
}

TEST_F(MouseEventOrder, DisabledControlsPassInputToTheirParentButCountForFindDragTarget) {
  a->SetEnabled(false);
  HoverA();
  backend().MouseDown(window, 20, 15, mbRight);
  Run();
  // The press skips the disabled control and reaches the panel in the panel's own coordinates.
  EXPECT_EQ(log, (EventLog{"panel.down(R 20,15)"}));
  TPoint screen = form->ClientToScreen({20, 15});
  // The second argument says whether disabled controls count: with it a is found, without it the
  // panel behind. A point off the form gives null.
  EXPECT_EQ(FindDragTarget(screen, true), a);
  EXPECT_EQ(FindDragTarget(screen, false), panel);
  EXPECT_EQ(FindDragTarget({0, 0}, true), nullptr);
}

TEST_F(MouseEventOrder, ReleaseCaptureEndsTheCapture) {
  // The capture is already in place when this handler runs, and it must not be taken again once
  // the handler returns.
  a->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) { ReleaseCapture(); };
  HoverA();
  backend().MouseDown(window, 20, 15);
  Run();
  EXPECT_EQ(app.App().CaptureControl(), nullptr);
  EXPECT_EQ(backend().Capture(), nullptr);
}

TEST_F(MouseEventOrder, AHandlerThatFreesItsSenderEndsTheDispatchQuietly) {
  // The sender is destroyed inside its own click, between the press and the up event. Dispatch has
  // to notice and stop, so neither a.up nor a.leave follows.
  a->OnClick = [this](TObject* sender) {
    log.push_back("freeing");
    delete static_cast<TControl*>(sender);
  };
  HoverA();
  backend().MouseDown(window, 20, 15);
  backend().MouseUp(window, 20, 15);
  Run();
  // At idle the panel is what lies under the pointer, so it gets an enter of its own, with no name
  // in brackets.
  EXPECT_EQ(log, (EventLog{"a.down(L 10,5)", "a.click", "freeing", "panel.enter"}));
  EXPECT_EQ(app.App().CaptureControl(), nullptr);
}

}  // namespace
