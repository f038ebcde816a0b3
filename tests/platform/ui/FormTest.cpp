// The form: first showing, auto-size, the system move, window moves, caption, and closing.
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/widgets/Panel.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Checks a form's life through its window: placement at the first showing, following its content,
// moving, its title, and the ways closing can end. NewForm gives a borderless form of 117 by 83
// that is still hidden, while tests that need a main form make it through CreateForm, because
// closing that one ends the application. Results are read both from the form and from the headless
// window behind it, which must agree.
class FormTest : public ::testing::Test {
 protected:
  TForm* NewForm(int left, int top) {
    auto* form = new TForm(&app.App());
    form->SetBorderStyle(bsNone);
    form->SetFormStyle(fsStayOnTop);
    // Centring needs a main form. Without one, the left and top given below are what the first
    // showing uses.
    form->SetPosition(poMainFormCenter);
    form->SetBounds(left, top, 117, 83);
    return form;
  }

  HeadlessApp app;
};

TEST_F(FormTest, FirstShowingPlacesTheWindowReplacingNegativeCoordinatesWithZero) {
  struct Case {
    int left, top, wantLeft, wantTop;
  };
  // Each coordinate is corrected on its own: -50, 20 becomes 0, 20, and 30, -1 becomes 30, 0.
  for (Case c : {Case{189, 170, 189, 170}, Case{-50, 20, 0, 20}, Case{30, -1, 30, 0}, Case{-5, -7, 0, 0}}) {
    TForm* form = NewForm(c.left, c.top);
    form->Show();
    HeadlessWindow& window = HeadlessApp::WindowOf(*form);
    EXPECT_EQ(window.Bounds(), (TRect{c.wantLeft, c.wantTop, c.wantLeft + 117, c.wantTop + 83})) << c.left << "," << c.top;
    EXPECT_EQ(form->Left(), c.wantLeft);
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(window.Options().StayOnTop);
    // Placement happens only at a form's first showing, so each case needs a new form.
    delete form;
  }
}

TEST_F(FormTest, ThePlacementHappensOnceLaterMovesAreFree) {
  TForm* form = NewForm(10, 10);
  form->Show();
  form->Hide();
  form->SetLeft(-40);
  form->Show();
  // The second showing leaves -40 alone, where a first one would have made it 0.
  EXPECT_EQ(HeadlessApp::WindowOf(*form).Bounds().Left, -40);
}

TEST_F(FormTest, AnotherFormIsCentredOnTheMainForm) {
  TForm* main = nullptr;
  app.App().CreateForm<TForm>(main);
  main->SetBounds(100, 100, 200, 100);
  main->Show();
  TForm* other = NewForm(0, 0);
  other->SetBounds(0, 0, 100, 50);
  other->Show();
  // Centred on the main form's bounds: 100 + (200 - 100) / 2 = 150 across and 100 + (100 - 50) / 2
  // = 125 down.
  EXPECT_EQ(other->Left(), 150);
  EXPECT_EQ(other->Top(), 125);
}

TEST_F(FormTest, AutoSizeFollowsTheContentAtItsRightEdge) {
  TForm* form = NewForm(189, 170);
  auto* panel = new TPanel(form);
  panel->SetBounds(0, 0, 117, 83);
  panel->SetParent(form);
  form->SetAutoSize(true);
  form->Show();
  // The form is already on screen, so its window and drawing surface must grow with the panel. The
  // left edge stays at 189 and the right one moves to 637, then back to 306 when the panel
  // shrinks.
  panel->SetWidth(448);
  EXPECT_EQ(form->ClientWidth(), 448);
  EXPECT_EQ(form->ClientHeight(), 83);
  EXPECT_EQ(HeadlessApp::WindowOf(*form).Bounds(), (TRect{189, 170, 189 + 448, 170 + 83}));
  EXPECT_EQ(form->Surface().Width(), 448);
  panel->SetWidth(117);
  EXPECT_EQ(HeadlessApp::WindowOf(*form).Bounds(), (TRect{189, 170, 189 + 117, 170 + 83}));
}

TEST_F(FormTest, SystemCommandMoveStartsAWindowMoveAndMovesUpdateThePosition) {
  TForm* form = NewForm(189, 170);
  form->Show();
  form->Perform(WM_SYSCOMMAND, 0xF012, 0);
  HeadlessWindow& window = HeadlessApp::WindowOf(*form);
  // The command only asks the window system for a move. The form's position changes when the
  // window really moves, as the backend makes it do next.
  EXPECT_EQ(window.MoveRequests(), 1);
  app.Backend().MoveWindow(&window, 300, 40);
  app.App().ProcessMessages();
  EXPECT_EQ(form->Left(), 300);
  EXPECT_EQ(form->Top(), 40);
  EXPECT_EQ(window.Bounds().Left, 300);
}

TEST_F(FormTest, CaptionIsTheWindowTitle) {
  TForm* form = NewForm(0, 0);
  form->SetCaption("Zorvik");
  form->Show();
  EXPECT_EQ(HeadlessApp::WindowOf(*form).Options().Title, "Zorvik");
  form->SetCaption("Other");
  // The window already exists here, so a new caption has to be passed on to it, not just kept for
  // its creation.
  EXPECT_EQ(HeadlessApp::WindowOf(*form).Options().Title, "Other");
}

TEST_F(FormTest, ClosingTheMainFormRunsOnCloseAndEndsTheLoop) {
  TForm* form = nullptr;
  app.App().CreateForm<TForm>(form);
  std::vector<TCloseAction> actions;
  form->OnClose = [&](TObject* sender, TCloseAction& action) {
    EXPECT_EQ(sender, form);
    actions.push_back(action);
  };
  form->Show();
  app.Backend().RequestClose(form->Window());
  // The close request is already waiting when the loop starts, and Run returns because closing the
  // main form ends it.
  app.App().Run();
  // The handler is given caHide as the starting action and may change it.
  EXPECT_EQ(actions, (std::vector<TCloseAction>{caHide}));
  EXPECT_TRUE(app.App().Terminated());
}

TEST_F(FormTest, CloseQueryAndCaNoneKeepTheFormOpen) {
  TForm* form = nullptr;
  app.App().CreateForm<TForm>(form);
  form->Show();
  bool allow = false;
  // Reads allow by reference: the first Close stops at this query, the second gets past it and is
  // stopped by caNone in OnClose.
  form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allow; };
  form->Close();
  EXPECT_FALSE(app.App().Terminated());
  allow = true;
  form->OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
  form->Close();
  EXPECT_FALSE(app.App().Terminated());
  EXPECT_TRUE(form->Visible());
}

TEST_F(FormTest, ASecondFormHidesOrIsFreedAtIdle) {
  TForm* main = nullptr;
  app.App().CreateForm<TForm>(main);
  TForm* other = NewForm(0, 0);
  other->Show();
  other->Close();
  EXPECT_FALSE(other->Visible());
  EXPECT_FALSE(HeadlessApp::WindowOf(*other).Visible());
  other->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  other->Show();
  // The token tells whether the form still exists without touching the form. With caFree it
  // outlives Close itself, so code still running in it is not cut off, and goes when the loop next
  // runs.
  auto alive = other->AliveToken();
  other->Close();
  EXPECT_FALSE(alive.expired());
  app.App().ProcessMessages();
  EXPECT_TRUE(alive.expired());
  EXPECT_FALSE(app.App().Terminated());
}

TEST_F(FormTest, AnExceptionFromOnCloseIsReportedAndTheFormStaysOpen) {
  TForm* form = nullptr;
  app.App().CreateForm<TForm>(form);
  app.App().SetTitle("Zorvik");
  // Thrown while the loop handles the close request. The close is given up, and the message is
  // shown in a box captioned with the application's title.
  form->OnClose = [](TObject*, TCloseAction&) { throw EIniFileException("Unable to write to /x/Zorvik.ini"); };
  form->Show();
  app.Backend().RequestClose(form->Window());
  app.App().ProcessMessages();
  EXPECT_FALSE(app.App().Terminated());
  EXPECT_TRUE(form->Visible());
  ASSERT_EQ(app.Backend().MessageBoxes().size(), 1u);
  EXPECT_EQ(app.Backend().MessageBoxes()[0].Text, "Unable to write to /x/Zorvik.ini");
  EXPECT_EQ(app.Backend().MessageBoxes()[0].Caption, "Zorvik");
  EXPECT_EQ(app.Backend().MessageBoxes()[0].Flags, MB_OK | MB_ICONERROR);
}

}  // namespace
