// The native window of a windowed control: when it is made and destroyed, what it is made
// from, the text that survives it, and the notifications it sends back through the parent.
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "tests/support/HeadlessApp.h"

namespace {

using Log = std::vector<std::string>;
// Where the probe windows write. The factory hands a window only its control and parameters, so
// the log reaches it through this global. The fixture points it at its own log and sets it back to
// null when the test ends.
Log* handleLog = nullptr;

// A system class for the test: records what reaches it and can notify its parent.
class ProbeWindow : public TWindowHandle {
 public:
  ProbeWindow(TWinControl& control, const TCreateParams& params) : TWindowHandle(control, params) {
    // The caption in the parameters shows which text the control handed to the new window.
    handleLog->push_back("created " + params.Caption);
  }
  ~ProbeWindow() override {
    // The window can outlive the fixture's log, in which case the pointer is already null.
    if (handleLog) handleLog->push_back("destroyed");
  }
  void WindowProc(TMessage& message) override {
    if (message.Msg == WM_SETFONT) handleLog->push_back("font");
    if (message.Msg == WM_SETTEXT) handleLog->push_back("settext");
    if (message.Msg == WM_LBUTTONDOWN) handleLog->push_back("native press");
    TWindowHandle::WindowProc(message);
  }
  // The notification goes to the parent, which sends it back to the control as CN_COMMAND with the
  // code in the high word of WParam.
  void Changed() { NotifyParent(EN_CHANGE); }
};

// The control's side of the story: creation, destruction and CN_COMMAND go to its own events list,
// while MouseDown goes to the windows' log, so that its order against the native press can be
// seen.
class Probe : public TWinControl {
 public:
  explicit Probe(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 50, 20); }
  Log events;
  // Handle makes the window if there is none yet. The cast holds because CreateParams names the
  // class registered for ProbeWindow.
  ProbeWindow* Native() { return static_cast<ProbeWindow*>(Handle()); }
  using TWinControl::RecreateWnd;

 protected:
  void CreateParams(TCreateParams& params) override {
    // The base fills the parameters in first; the class name and the extra style are put on top of
    // that.
    TWinControl::CreateParams(params);
    CreateSubClass(params, "PROBE");
    params.Style |= ES_AUTOHSCROLL;
  }
  void CreateWnd() override {
    events.push_back("CreateWnd");
    TWinControl::CreateWnd();
  }
  void DestroyWnd() override {
    events.push_back("DestroyWnd");
    TWinControl::DestroyWnd();
  }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    handleLog->push_back("MouseDown");
    TWinControl::MouseDown(button, shift, x, y);
  }

 public:
  void WndProc(TMessage& message) override {
    if (message.Msg == CN_COMMAND) events.push_back("CN_COMMAND " + std::to_string(HiWord(message.WParam)));
    TWinControl::WndProc(message);
  }
};

class HandleLifeCycle : public ::testing::Test {
 protected:
  HandleLifeCycle() {
    handleLog = &log;
    // Registered as "Probe" but asked for as "PROBE": class names are matched without regard to
    // case.
    RegisterWindowClass("Probe", [](TWinControl& control, const TCreateParams& params) {
      return std::make_unique<ProbeWindow>(control, params);
    });
    form = new TForm(&app.App());
    probe = new Probe(form);
    // There is no window yet, so the control keeps this text itself and passes it on at creation.
    probe->SetCaption("before");
  }
  // Members are destroyed in reverse order, so log goes before app, which then frees the form and
  // its windows. Clearing the pointer first keeps their destructors from writing to a dead log.
  ~HandleLifeCycle() override { handleLog = nullptr; }

  HeadlessApp app;
  Log log;
  TForm* form = nullptr;
  Probe* probe = nullptr;
};

TEST_F(HandleLifeCycle, ShowingTheFormMakesTheWindowFromTheParametersWithTheTextAndFont) {
  probe->SetParent(form);
  EXPECT_FALSE(probe->HandleAllocated());
  form->Show();
  ASSERT_TRUE(probe->HandleAllocated());
  // The text arrives with the creation parameters, so there is no "settext"; the font is sent
  // separately afterwards.
  EXPECT_EQ(log, (Log{"created before", "font"}));
  EXPECT_EQ(probe->Handle()->Style() & (WS_CHILD | ES_AUTOHSCROLL), WS_CHILD | ES_AUTOHSCROLL);
  EXPECT_EQ(probe->events, (Log{"CreateWnd"}));
}

TEST_F(HandleLifeCycle, AskingForTheHandleMakesItWithoutShowing) {
  probe->SetParent(form);
  EXPECT_NE(probe->Handle(), nullptr);
  // Making the child's window does not make the form's.
  EXPECT_FALSE(form->HandleAllocated());
}

TEST_F(HandleLifeCycle, WithTheWindowTheTextLivesInItAndSurvivesARebuild) {
  probe->SetParent(form);
  form->Show();
  log.clear();
  probe->SetCaption("typed");
  EXPECT_EQ(probe->Handle()->WindowText(), "typed");
  probe->RecreateWnd();
  // The one "settext" is from SetCaption. The rebuild takes the text out of the old window before
  // destroying it and gives it to the new one at creation.
  EXPECT_EQ(log, (Log{"settext", "destroyed", "created typed", "font"}));
  EXPECT_EQ(probe->events, (Log{"CreateWnd", "DestroyWnd", "CreateWnd"}));
  EXPECT_EQ(probe->Caption(), "typed");
}

TEST_F(HandleLifeCycle, AFontChangeReachesTheWindow) {
  probe->SetParent(form);
  form->Show();
  log.clear();
  probe->Font().SetHeight(-20);
  // The font alone is sent; a change of font does not rebuild the window.
  EXPECT_EQ(log, (Log{"font"}));
}

TEST_F(HandleLifeCycle, TheWindowsNotificationComesBackAsCnCommand) {
  probe->SetParent(form);
  // Native creates the window on the way, so "CreateWnd" comes first although the form is never
  // shown.
  probe->Native()->Changed();
  EXPECT_EQ(probe->events, (Log{"CreateWnd", "CN_COMMAND " + std::to_string(EN_CHANGE)}));
}

TEST_F(HandleLifeCycle, ThePressReachesTheWindowBeforeTheMouseDownEvent) {
  probe->SetParent(form);
  form->Show();
  log.clear();
  app.Backend().MouseDown(form->Window(), 5, 5);
  app.App().ProcessMessages();
  EXPECT_EQ(log, (Log{"native press", "MouseDown"}));
}

TEST_F(HandleLifeCycle, LeavingTheParentDestroysTheWindowAndKeepsTheText) {
  probe->SetParent(form);
  form->Show();
  probe->SetCaption("kept");
  // Without a parent there can be no window, so the text has to move back into the control before
  // the window goes.
  probe->SetParent(nullptr);
  EXPECT_FALSE(probe->HandleAllocated());
  EXPECT_EQ(probe->Caption(), "kept");
  EXPECT_EQ(probe->events, (Log{"CreateWnd", "DestroyWnd"}));
}

TEST_F(HandleLifeCycle, WithoutAParentOrWithAnUnknownClassThereIsNoWindow) {
  // This probe was never given a parent. The control below has one but names a class nobody
  // registered, and fails the same way.
  EXPECT_THROW(probe->Handle(), EInvalidOperation);
  struct Unknown : TWinControl {
    using TWinControl::TWinControl;
    void CreateParams(TCreateParams& params) override {
      TWinControl::CreateParams(params);
      CreateSubClass(params, "NO SUCH CLASS");
    }
  };
  auto* unknown = new Unknown(form);
  unknown->SetParent(form);
  EXPECT_THROW(unknown->Handle(), EInvalidOperation);
}

}  // namespace
