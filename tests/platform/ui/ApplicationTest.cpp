// The application object: creating forms, the general error report and the loop going on, and
// hints after the usual delay.
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/ui/HintWindow.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/text/Text1251.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Tests pass Current to CreateForm as the reference to fill. The handler copies it, so
// SeenFromOnCreate shows whether the reference was already set when OnCreate ran; it would stay
// null if OnCreate came first.
class TestForm : public TForm {
 public:
  explicit TestForm(TComponent* owner) : TForm(owner) {
    OnCreate = [this](TObject*) { SeenFromOnCreate = Current; };
  }
  static TestForm* Current;
  TestForm* SeenFromOnCreate = nullptr;
};
TestForm* TestForm::Current = nullptr;

TEST(Application, CreateFormSetsTheReferenceBeforeOnCreateAndTheFirstIsTheMainForm) {
  HeadlessApp app;
  app.App().CreateForm<TestForm>(TestForm::Current);
  EXPECT_EQ(TestForm::Current->SeenFromOnCreate, TestForm::Current);
  EXPECT_EQ(app.App().MainForm(), TestForm::Current);
  TestForm* second = nullptr;
  app.App().CreateForm<TestForm>(second);
  EXPECT_EQ(app.App().MainForm(), TestForm::Current);
  EXPECT_EQ(second->Owner(), &app.App());
  // Current is static and outlives this test's application, so it is cleared rather than left
  // pointing at a form of that application.
  TestForm::Current = nullptr;
}

// The exception ends in a message box instead of leaving CreateForm, and the reference stays set.
// Code after CreateForm can therefore meet a form whose OnCreate stopped halfway.
TEST(Application, AnExceptionFromOnCreateIsReportedAndTheFormStillExists) {
  HeadlessApp app;
  app.App().SetTitle("Zorvik");
  struct Failing : TForm {
    explicit Failing(TComponent* owner) : TForm(owner) {
      OnCreate = [](TObject*) { throw Exception("cannot read"); };
    }
  };
  Failing* form = nullptr;
  app.App().CreateForm<Failing>(form);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(app.Backend().MessageBoxes().size(), 1u);
  EXPECT_EQ(app.Backend().MessageBoxes()[0].Text, "cannot read");
}

// Both clicks are queued before ProcessMessages runs, so the second is handled in the same call in
// which the first one threw. Two boxes show that each error was reported by itself.
TEST(Application, AnExceptionFromAHandlerReachesTheErrorReportAndTheLoopGoesOn) {
  HeadlessApp app;
  app.App().SetTitle(Utf8ToAnsi("Зорвик"));
  TForm* form = app.ShowForm(100, 100);
  auto* panel = new TPanel(form);
  panel->SetBounds(0, 0, 100, 100);
  panel->SetParent(form);
  int clicks = 0;
  panel->OnClick = [&](TObject*) {
    ++clicks;
    throw EConvertError("'x' is not a valid integer value");
  };
  app.Backend().Click(form->Window(), 10, 10);
  app.Backend().Click(form->Window(), 60, 60);
  app.App().ProcessMessages();
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(app.Backend().MessageBoxes().size(), 2u);
  EXPECT_EQ(app.Backend().MessageBoxes()[1].Text, "'x' is not a valid integer value");
  EXPECT_EQ(app.Backend().MessageBoxes()[1].Caption, Utf8ToAnsi("Зорвик"));
  EXPECT_EQ(app.Backend().MessageBoxes()[1].Flags, MB_OK | MB_ICONERROR);
}

TEST(Application, OnExceptionReplacesTheErrorReport) {
  HeadlessApp app;
  std::string seen;
  app.App().OnException = [&](TObject*, const std::exception& e) { seen = e.what(); };
  try {
    throw Exception("quiet");
  } catch (...) {
    // HandleException receives just the sender, so it must be called inside the catch block, where
    // the exception is still the current one.
    app.App().HandleException(nullptr);
  }
  EXPECT_EQ(seen, "quiet");
  EXPECT_TRUE(app.Backend().MessageBoxes().empty());
}

// No timer runs and no input is queued, so Run has to return by itself here; if it kept waiting,
// the test would hang.
TEST(Application, RunShowsTheMainFormAndEndsWhenNothingIsLeftToWaitFor) {
  HeadlessApp app;
  TForm* form = nullptr;
  app.App().CreateForm<TForm>(form);
  app.App().Run();
  EXPECT_TRUE(form->Visible());
  EXPECT_TRUE(HeadlessApp::WindowOf(*form).Visible());
}

// Sets up two buttons that both have a hint text, but ShowHint is turned on for the first alone.
// This separates having a text from being allowed to show it.
class Hints : public ::testing::Test {
 protected:
  Hints() {
    form = app.ShowForm(200, 100);
    button = new TSpeedButton(form);
    button->SetBounds(10, 10, 30, 20);
    button->SetHint(Utf8ToAnsi("Пауза"));
    button->SetShowHint(true);
    button->SetParent(form);
    plain = new TSpeedButton(form);
    plain->SetBounds(100, 10, 30, 20);
    plain->SetHint("never shown");
    plain->SetParent(form);
  }

  // The hint window is tested for null first, so Shown can also be asked before there is one.
  bool Shown() { return app.App().HintWindow() && app.App().HintWindow()->Showing(); }
  // Handling the move at once makes the hint delay start at the present fake time, which the tests
  // then measure with RunFor.
  void Move(int x, int y) {
    app.Backend().MouseMove(form->Window(), x, y);
    app.App().ProcessMessages();
  }

  HeadlessApp app;
  TForm* form = nullptr;
  TSpeedButton* button = nullptr;
  TSpeedButton* plain = nullptr;
};

// The delay is exactly 500 ms: nothing at 499, the hint one millisecond later. It opens at the
// pointer's column, 20 pixels lower.
TEST_F(Hints, AHintShowsAfterTheUsualDelayBelowThePointer) {
  Move(20, 15);
  app.App().RunFor(499);
  EXPECT_FALSE(Shown());
  app.App().RunFor(1);
  ASSERT_TRUE(Shown());
  THintWindow* hint = app.App().HintWindow();
  EXPECT_EQ(hint->Caption(), Utf8ToAnsi("Пауза"));
  auto* window = dynamic_cast<HeadlessWindow*>(hint->Window());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Options().Tooltip);
  EXPECT_TRUE(window->Visible());
  TPoint cursor = form->ClientToScreen({20, 15});
  EXPECT_EQ(window->Bounds().Left, cursor.X);
  EXPECT_EQ(window->Bounds().Top, cursor.Y + 20);
  // The middle of the top row belongs to the black border, and (1, 1) lies just inside it on the
  // hint's background.
  EXPECT_EQ(window->Screen().Pixel(window->Screen().Width() / 2, 0), ColorToPixel(clBlack));
  EXPECT_EQ(window->Screen().Pixel(1, 1), ColorToPixel(clInfoBk));
}

TEST_F(Hints, APressHidesTheHintAndItDoesNotComeBackOnTheSameControl) {
  Move(20, 15);
  app.App().RunFor(600);
  ASSERT_TRUE(Shown());
  app.Backend().MouseDown(form->Window(), 20, 15);
  app.Backend().MouseUp(form->Window(), 20, 15);
  app.App().ProcessMessages();
  EXPECT_FALSE(Shown());
  // The pointer still rests on the button, so a delay that simply started again after the click
  // would bring the hint back within this time.
  app.App().RunFor(3000);
  EXPECT_FALSE(Shown());
}

TEST_F(Hints, LeavingHidesItAndAControlWithoutShowHintShowsNone) {
  Move(20, 15);
  app.App().RunFor(600);
  ASSERT_TRUE(Shown());
  // This point lies on the second button, which spans 100 to 130 across, so one move tests both
  // leaving the first button and entering one without ShowHint.
  Move(110, 15);
  EXPECT_FALSE(Shown());
  app.App().RunFor(3000);
  EXPECT_FALSE(Shown());
}

// The hint stays for 2500 ms after it appears: still there after 2499, gone one millisecond later,
// with no mouse event needed.
TEST_F(Hints, TheHintHidesItselfAfterAWhile) {
  Move(20, 15);
  app.App().RunFor(500);
  ASSERT_TRUE(Shown());
  app.App().RunFor(2499);
  EXPECT_TRUE(Shown());
  app.App().RunFor(1);
  EXPECT_FALSE(Shown());
}

}  // namespace
