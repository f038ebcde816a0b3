// The window system giving the keyboard to a form's window and taking it away: the focused
// control hears WM_SETFOCUS and WM_KILLFOCUS but keeps its place as the form's active control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CustomControl.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Checks that a form's window can lose and regain the keyboard without the form forgetting its
// focused control. The control notes focus and enter or exit messages in a vector owned by the
// test, before handing them to its base class. The tests then activate and deactivate the window
// through the backend and run the message loop before looking.
class FocusLog : public TCustomControl {
 public:
  FocusLog(TComponent* owner, std::vector<std::string>& log) : TCustomControl(owner), log_(log) { SetTabStop(true); }
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_SETFOCUS) log_.push_back("setfocus");
    if (m.Msg == WM_KILLFOCUS) log_.push_back("killfocus");
    if (m.Msg == CM_ENTER) log_.push_back("enter");
    if (m.Msg == CM_EXIT) log_.push_back("exit");
    TCustomControl::WndProc(m);
  }

 private:
  std::vector<std::string>& log_;
};

TEST(FormActivation, TheFocusedControlLosesAndRegainsTheKeyboardWithTheWindow) {
  HeadlessApp app;
  auto* form = new TForm(&app.App());
  form->SetBounds(100, 100, 200, 100);
  std::vector<std::string> log;
  auto* control = new FocusLog(form, log);
  control->SetParent(form);
  control->SetBounds(10, 10, 50, 20);
  form->Show();
  ASSERT_TRUE(control->Focused());
  EXPECT_TRUE(form->Active());
  // Showing the form has already logged messages; only those from the switch below count.
  log.clear();

  app.Backend().Activate(form->Window(), false);
  app.App().ProcessMessages();
  EXPECT_FALSE(form->Active());
  EXPECT_TRUE(control->Focused());
  app.Backend().Activate(form->Window(), true);
  app.App().ProcessMessages();
  EXPECT_TRUE(form->Active());
  // No "exit" or "enter" among them: the control stays the form's active one while the window is
  // inactive.
  EXPECT_EQ(log, (std::vector<std::string>{"killfocus", "setfocus"}));
}

TEST(FormActivation, AFormWithoutAFocusedControlHearsItQuietly) {
  HeadlessApp app;
  TForm* form = app.ShowForm(100, 50);
  // With no focused control there is nobody to hear WM_KILLFOCUS, and the form must still become
  // inactive.
  ASSERT_EQ(form->ActiveControl(), nullptr);
  app.Backend().Activate(form->Window(), false);
  app.App().ProcessMessages();
  EXPECT_FALSE(form->Active());
}

}  // namespace
