// The program's icon on every form's window, and the system's request to end the program.
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "tests/support/HeadlessApp.h"

namespace {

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

// A window shows the icon drawn for its scale, and again for a new one when it moves to a
// screen of another dpi.
TEST(ApplicationIcon, AWindowShowsTheIconDrawnForItsScale) {
  HeadlessApp app(TScale::FromQuarters(6));
  app.App().Initialize();
  app.App().Icon().SetDrawing([](int size) { return TSurface(size, size, 0xFF123456u); });
  TForm* form = app.ShowForm(50, 40);
  HeadlessWindow& window = HeadlessApp::WindowOf(*form);
  EXPECT_EQ(window.Icon().Width(), 72);
  EXPECT_EQ(window.Icon().Pixel(71, 71), 0xFF123456u);
  window.SetScale(TScale::FromQuarters(8));
  InputEvent e;
  e.Kind = EventKind::ScaleChanged;
  e.Window = &window;
  app.Backend().Post(e);
  app.App().ProcessMessages();
  EXPECT_EQ(window.Icon().Width(), 96);
  EXPECT_EQ(window.Icon().Height(), 96);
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

// The system's request runs the close handler, and ends the program whatever the handler says.
TEST_P(ApplicationQuit, ClosesTheMainFormThroughItsCloseHandlerAndEnds) {
  HeadlessApp app;
  TForm* form = nullptr;
  app.App().CreateForm<TForm>(form);
  form->Show();
  int closes = 0;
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
  EXPECT_EQ(app.App().ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Actions, ApplicationQuit,
                         ::testing::Values(QuitCase{caHide, true}, QuitCase{caFree, true}, QuitCase{caNone, true}));

// Nobody may be there to dismiss a box: the error of the close handler goes to standard error
// and into the exit status, and the program still ends.
TEST(ApplicationQuitWithAFailingCloseHandler, ReportsOnStandardErrorAndEndsWithStatus1) {
  HeadlessApp app;
  app.App().SetTitle("Zorvik");
  TForm* form = nullptr;
  app.App().CreateForm<TForm>(form);
  form->Show();
  form->OnClose = [](TObject*, TCloseAction&) { throw Exception("Unable to write to /x/Zorvik.ini"); };
  app.Backend().RequestTermination();
  ::testing::internal::CaptureStderr();
  app.App().ProcessMessages();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Zorvik: Unable to write to /x/Zorvik.ini\n");
  EXPECT_TRUE(app.App().Terminated());
  EXPECT_EQ(app.App().ExitCode(), 1);
  EXPECT_TRUE(app.Backend().MessageBoxes().empty());
}

TEST(ApplicationQuitWithoutForms, EndsTheLoop) {
  HeadlessApp app;
  InputEvent quit;
  quit.Kind = EventKind::Quit;
  app.Backend().Post(quit);
  app.App().ProcessMessages();
  EXPECT_TRUE(app.App().Terminated());
}

}  // namespace
