// The native edit window under a plain windowed control: focus by a press, selecting with the
// mouse held beyond the window, the change notification, a rebuild while focused, and a caret
// blink that repaints only the caret and stops when nobody can see it.
#include <gtest/gtest.h>

#include "platform/widgets/EditWindow.h"
#include "platform/widgets/Panel.h"
#include "platform/os/Timer.h"
#include "tests/support/HeadlessApp.h"

namespace {

// The smallest control on an "EDIT" window, counting its change notifications.
class TPlainEdit : public TWinControl {
 public:
  explicit TPlainEdit(TComponent* owner) : TWinControl(owner) {
    RegisterEditWindowClass();
    SetTabStop(true);
  }
  // The cast holds because CreateParams bases the window on "EDIT". Ask again after RecreateWnd
  // instead of keeping the reference, since the window is then a new one.
  TEditWindow& Edit() { return static_cast<TEditWindow&>(*Handle()); }
  int Changes = 0;

 protected:
  void CreateParams(TCreateParams& Params) override {
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, "EDIT");
    Params.ExStyle |= WS_EX_CLIENTEDGE;
  }
  void WndProc(TMessage& Message) override {
    // The control's parent sends the edit's notification back as CN_COMMAND, with the notification
    // code in the high word of WParam.
    if (Message.Msg == CN_COMMAND && HiWord(Message.WParam) == EN_CHANGE) ++Changes;
    TWinControl::WndProc(Message);
  }
};

// Two edits side by side on a panel that fills the form, with first focused once the form is
// shown. The panel lies at 0,0, so an edit's Left and Top are also its place on the form, which At
// relies on for mouse points.
class EditWindow : public ::testing::Test {
 protected:
  EditWindow() {
    form = new TForm(&app.App());
    form->SetBounds(100, 100, 240, 60);
    panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 240, 60);
    first = Add(10);
    second = Add(120);
    form->Show();
    Idle();
  }
  TPlainEdit* Add(int left) {
    auto* edit = new TPlainEdit(form);
    edit->SetParent(panel);
    edit->SetBounds(left, 10, 100, 21);
    // Seven characters, so 7 is the end position the selection tests expect. Setting the text here
    // leaves Changes at 0.
    edit->SetText("2600 50");
    return edit;
  }
  void Idle() { app.App().ProcessMessages(); }
  // Mouse input at a point of an edit.
  TPoint At(TPlainEdit* edit, int x) { return {edit->Left() + x, edit->Top() + 10}; }
  void Press(TPoint p, TShiftState shift = 0) {
    app.Backend().MouseDown(form->Window(), p.X, p.Y, mbLeft, shift);
    Idle();
  }
  void Move(TPoint p) {
    app.Backend().MouseMove(form->Window(), p.X, p.Y);
    Idle();
  }
  void Release(TPoint p) {
    app.Backend().MouseUp(form->Window(), p.X, p.Y);
    Idle();
  }
  HeadlessWindow& Window() { return HeadlessApp::WindowOf(*form); }
  // The caret's rectangle is relative to the edit; presented rectangles and surface pixels are the
  // form's, so it is moved by the edit's origin.
  TRect CaretOnForm(TPlainEdit* edit) {
    TPoint o = edit->FormOrigin();
    return edit->Edit().Entry().CaretRect().Offset(o.X, o.Y);
  }

  HeadlessApp app;
  TForm* form = nullptr;
  TPanel* panel = nullptr;
  TPlainEdit* first = nullptr;
  TPlainEdit* second = nullptr;
};

TEST_F(EditWindow, APressFocusesTheEditAndPutsTheCaretThere) {
  ASSERT_TRUE(first->Focused());
  const TextEntry& entry = second->Edit().Entry();
  // One pixel left of position 2 is still on the second character, yet the caret must go to the
  // nearer boundary, 2, and not to 1.
  int x = entry.PositionX(2) - 1;
  Press(At(second, x));
  Release(At(second, x));
  EXPECT_TRUE(second->Focused());
  EXPECT_TRUE(entry.Focused());
  EXPECT_FALSE(first->Edit().Entry().Focused());
  EXPECT_EQ(entry.CaretPos(), 2);
  EXPECT_EQ(entry.SelEnd() - entry.SelStart(), 0);
}

TEST_F(EditWindow, DraggingBeyondTheWindowKeepsSelecting) {
  const TextEntry& entry = first->Edit().Entry();
  Press(At(first, entry.PositionX(1)));
  Move(At(second, 30));  // over the other edit
  EXPECT_EQ(entry.SelStart(), 1);
  // The pointer is at 150 on the form, 140 in the first edit and so past its width of 100: the
  // selection runs to the end of the text.
  EXPECT_EQ(entry.SelEnd(), 7);
  Release(At(second, 30));
  EXPECT_EQ(GetCaptureControl(), nullptr);
  // Were the mouse still held, this point near the left edge would pull the selection back.
  Move(At(first, 2));
  EXPECT_EQ(entry.SelEnd(), 7) << "after the release, moves select nothing";
  EXPECT_EQ(second->Changes + first->Changes, 0);
}

TEST_F(EditWindow, EveryTypedCharacterNotifiesTheControlOnce) {
  app.Backend().KeyDown(form->Window(), VK_END);
  app.Backend().Type(form->Window(), "12");
  Idle();
  EXPECT_EQ(first->Text(), "2600 5012");
  EXPECT_EQ(first->Changes, 2);
  first->Perform(EM_SETSEL, 0, 4);
  // EM_GETSEL returns the start in the low word and the end in the high word.
  EXPECT_EQ(first->Perform(EM_GETSEL), MakeWParam(0, 4));
  app.Backend().KeyDown(form->Window(), VK_DELETE);
  Idle();
  EXPECT_EQ(first->Text(), " 5012");
  // Deleting four selected characters is one change, so the count goes from 2 to 3.
  EXPECT_EQ(first->Changes, 3);
}

TEST_F(EditWindow, TheBlinkRepaintsOnlyTheCaret) {
  TRect caret = CaretOnForm(first);
  ASSERT_EQ(caret.Width(), 1);
  std::uint32_t shown = form->Surface().Pixel(caret.Left, caret.Top + 5);
  // Drops what was presented while the form was shown, so that the list holds the blink alone.
  Window().ClearPresented();
  // One period flips the caret once; the second one below brings the first pixel back.
  app.App().RunFor(TextEntry::CaretBlinkMs);
  EXPECT_EQ(Window().Presented(), std::vector<TRect>{caret});
  EXPECT_NE(form->Surface().Pixel(caret.Left, caret.Top + 5), shown);
  app.App().RunFor(TextEntry::CaretBlinkMs);
  EXPECT_EQ(form->Surface().Pixel(caret.Left, caret.Top + 5), shown);
}

TEST_F(EditWindow, NoTimerRunsForACaretThatNobodySees) {
  ASSERT_TRUE(first->Edit().Blinking());
  // Both edits start at x 10 or beyond, so a panel 5 wide hides them completely although they stay
  // visible controls.
  panel->SetWidth(5);  // the edits lie outside the panel now
  // Time for a blink that is already due to come and find the caret out of sight.
  app.App().RunFor(2 * TextEntry::CaretBlinkMs);
  EXPECT_FALSE(first->Edit().Blinking());
  // The value for no timer running at all, so the loop has nothing to wake up for.
  EXPECT_EQ(TTimer::EarliestDeadline(), -1);

  panel->SetWidth(240);
  Idle();
  EXPECT_TRUE(first->Edit().Blinking());
}

TEST_F(EditWindow, AnInactiveWindowHasNoCaretAndNoBlink) {
  app.Backend().Activate(form->Window(), false);
  Idle();
  EXPECT_FALSE(first->Edit().Blinking());
  EXPECT_FALSE(first->Edit().Entry().CaretShown());
  EXPECT_EQ(TTimer::EarliestDeadline(), -1);
  app.Backend().Activate(form->Window(), true);
  Idle();
  EXPECT_TRUE(first->Edit().Blinking());
  EXPECT_TRUE(first->Edit().Entry().CaretShown());
}

TEST_F(EditWindow, AWindowRebuiltForAFocusedControlHasTheFocus) {
  first->Perform(EM_SETMODIFY, 1);
  first->RecreateWnd();
  // Checked without running the loop: the new window must exist and have the focus as soon as
  // RecreateWnd returns.
  ASSERT_TRUE(first->HandleAllocated());
  EXPECT_TRUE(first->Edit().Entry().Focused());
  EXPECT_TRUE(first->Edit().Blinking());
  EXPECT_EQ(first->Text(), "2600 50");
}

TEST_F(EditWindow, TheTextAreaLiesInsideTheClientEdgeUntilAFormatRectangleIsSet) {
  // The client edge takes 2 pixels on each side of the 100 x 21 window.
  EXPECT_EQ(first->Edit().Entry().Area(), (TRect{2, 2, 98, 19}));
  TRect inner{4, 4, 96, 17};
  first->Perform(EM_SETRECT, 0, reinterpret_cast<std::intptr_t>(&inner));
  EXPECT_EQ(first->Edit().Entry().Area(), inner);
  first->SetWidth(80);
  // A new size drops the format rectangle, and the area is again the window less its edge: 80 - 2
  // = 78 on the right.
  EXPECT_EQ(first->Edit().Entry().Area(), (TRect{2, 2, 78, 19}));
}

}  // namespace
