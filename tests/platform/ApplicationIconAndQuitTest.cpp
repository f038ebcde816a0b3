// The program's icon on every form's window, and the system's request to end the program.
#include <gtest/gtest.h>

#include "tests/support/HeadlessApp.h"

namespace {

// The corner pixel is compared as well as the size, so a blank or different picture of 48 by 48
// would not necessarily pass. The form is shown after Initialize, when the four sizes are already
// loaded.
TEST(ApplicationIcon, InitializeLoadsMainIconAndWindowsShowItsLargeImage) {
  HeadlessApp app;
  EXPECT_TRUE(app.App().Icon().Empty());
  app.App().Initialize();
  EXPECT_EQ(app.App().Icon().Sizes(), (std::vector<int>{16, 24, 32, 48}));
  TForm* form = app.ShowForm(50, 40);
  const TSurface& icon = HeadlessApp::WindowOf(*form).Icon();
  ASSERT_EQ(icon.Width(), 48);
  EXPECT_EQ(icon.Height(), 48);
  EXPECT_EQ(icon.Pixel(0, 0), app.App().Icon().Image(48)->Pixel(0, 0));
}

TEST(ApplicationIcon, WithoutInitializeAWindowHasNoIcon) {
  HeadlessApp app;
  TForm* form = app.ShowForm(50, 40);
  EXPECT_EQ(HeadlessApp::WindowOf(*form).Icon().Width(), 0);
}

struct QuitCase {
  TCloseAction Action;
  bool Ends;
};

class ApplicationQuit : public ::testing::TestWithParam<QuitCase> {};

TEST_P(ApplicationQuit, ClosesTheMainFormThroughItsCloseHandler) {
  HeadlessApp app;
  TForm* form = nullptr;
  app.App().CreateForm<TForm>(form);
  form->Show();
  int closes = 0;
  // The handler gets the action by reference, and what it writes there decides whether the request
  // goes through.
  form->OnClose = [&](TObject*, TCloseAction& action) {
    ++closes;
    action = GetParam().Action;
  };
  InputEvent quit;
  quit.Kind = EventKind::Quit;
  app.Backend().Post(quit);
  app.App().ProcessMessages();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(app.App().Terminated(), GetParam().Ends);
}

// For the main form caHide ends the program just as caFree does; caNone refuses the close and the
// program goes on.
INSTANTIATE_TEST_SUITE_P(Actions, ApplicationQuit,
                         ::testing::Values(QuitCase{caHide, true}, QuitCase{caFree, true}, QuitCase{caNone, false}));

// With no form there is no close handler to ask, so nothing can refuse the request.
TEST(ApplicationQuitWithoutForms, EndsTheLoop) {
  HeadlessApp app;
  InputEvent quit;
  quit.Kind = EventKind::Quit;
  app.Backend().Post(quit);
  app.App().ProcessMessages();
  EXPECT_TRUE(app.App().Terminated());
}

}  // namespace
