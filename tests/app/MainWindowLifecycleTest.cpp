// Start and end of the main window: the settings loaded before it is shown, the first showing
// rule, and every close going through the save, which keeps the window open when it fails;
// the system's request to end saves too, but ends the program in any case.
#include <filesystem>

#include "controls/ButtonComps.h"
#include "controls/XPCheckBox.h"
#include "controls/XPEdit.h"
#include "controls/XPPanel.h"
#include "platform/core/ScopeGuard.h"
#include "platform/files/FileSystem.h"
#include "platform/os/Os.h"
#include "platform/text/Text1251.h"
#include "platform/widgets/MessageDialog.h"
#include "tests/app/MainWindowTest.h"

namespace {

using MainWindowLifecycle = MainWindowTest;

TEST_F(MainWindowLifecycle, WithoutAFileTheWindowOpensCompactAt189And170WithDefaults) {
  Create();
  EXPECT_EQ(MainForm, form) << "MainForm is set and FormCreate ran";
  EXPECT_EQ(form->Window(), nullptr) << "not shown before Run";
  EXPECT_TRUE(form->XPCheckBox1->Checked());
  EXPECT_EQ(form->XPEdit1->Text(), "3");
  EXPECT_EQ(form->XPEdit2->Text(), "2600");
  EXPECT_EQ(form->XPEdit3->Text(), "50");
  EXPECT_EQ(form->TimerMinEdit->Text(), "10");
  EXPECT_EQ(form->TimerSecEdit->Text(), "0");
  Show();
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->Bounds(), (TRect{189, 170, 189 + 117, 170 + 83}));
  EXPECT_TRUE(window->Options().StayOnTop);
  EXPECT_EQ(window->Options().Title, "Zorvik");
  EXPECT_EQ(window->Icon().Width(), 48) << "the icon of MAINICON";
  EXPECT_TRUE(app.Backend().MessageBoxes().empty());
}

struct Placement {
  const char* X;
  const char* Y;
  TPoint Expected;
};

class MainWindowFirstShowing : public MainWindowTest, public ::testing::WithParamInterface<Placement> {};

// On one 1280 x 1024 screen: a coordinate below zero becomes zero, and a window of which too
// little would be on the screen to see and grab opens wholly on it.
TEST_P(MainWindowFirstShowing, TheWindowOpensWhereItCanBeReached) {
  app.Backend().SetScreens({{0, 0, 1280, 1024}});
  WriteWholeFile(directory.File("Zorvik.ini"), std::string("[Application]\nPosition_X=") + GetParam().X +
                                                   "\nPosition_Y=" + GetParam().Y + "\n");
  Create();
  Show();
  EXPECT_EQ(window->Bounds().Left, GetParam().Expected.X);
  EXPECT_EQ(window->Bounds().Top, GetParam().Expected.Y);
  EXPECT_EQ(form->Left(), GetParam().Expected.X);
  EXPECT_EQ(form->Top(), GetParam().Expected.Y);
  // Only once: later positions are free.
  form->SetLeft(-30);
  app.App().ProcessMessages();
  EXPECT_EQ(window->Bounds().Left, -30);
}

INSTANTIATE_TEST_SUITE_P(Positions, MainWindowFirstShowing,
                         ::testing::Values(Placement{"-50", "20", {0, 20}}, Placement{"30", "-1", {30, 0}},
                                           Placement{"-7", "-8", {0, 0}}, Placement{"5000", "4000", {1163, 941}},
                                           Placement{"1200", "500", {1200, 500}}, Placement{"1260", "1004", {1260, 1004}},
                                           Placement{"1261", "1005", {1163, 941}},
                                           Placement{"2147483647", "2147483647", {1163, 941}}));

TEST_F(MainWindowLifecycle, ADamagedFileGivesOneBoxBeforeTheWindowIsShownAndTheWindowStillComesUp) {
  WriteWholeFile(directory.File("Zorvik.ini"), "[Beep]\nEnabled=False\n[Timer]\nMin=abc\n");
  Create();
  ASSERT_EQ(app.Backend().MessageBoxes().size(), 1u);
  EXPECT_EQ(app.Backend().MessageBoxes()[0].Caption, Utf8ToAnsi("Ошибка загрузки настроек"));
  EXPECT_EQ(form->Window(), nullptr);
  EXPECT_FALSE(form->XPCheckBox1->Checked());
  EXPECT_EQ(form->TimerMinEdit->Text(), "10");
  Show();
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->Bounds().Left, 189);
  EXPECT_EQ(app.Backend().MessageBoxes().size(), 1u);
}

TEST_F(MainWindowLifecycle, TheCloseButtonSavesAndEndsTheProgram) {
  CreateAndShow();
  form->XPCheckBox1->SetChecked(false);
  form->XPEdit2->SetText("abc");
  Click(*form->SetupButton);  // closing in the expanded view writes the same corner
  app.Backend().MoveWindow(window, 222, 111);
  app.App().ProcessMessages();
  Click(*form->SelButton1);
  EXPECT_TRUE(app.App().Terminated());
  EXPECT_EQ(ReadWholeFile(directory.File("Zorvik.ini")),
            "[Application]\r\nPosition_X=222\r\nPosition_Y=111\r\n\r\n[Beep]\r\nEnabled=False\r\nRepeat=3\r\n"
            "Freq=abc\r\nDuration=50\r\n\r\n[Timer]\r\nMin=10\r\nSec=0\r\n");
  EXPECT_TRUE(app.Backend().MessageBoxes().empty());
}

// The window system's close (a close box, Alt+F4) and the end of the session (a signal, the
// display gone) take the same path through the save.
class MainWindowOtherCloses : public MainWindowTest, public ::testing::WithParamInterface<EventKind> {};

TEST_P(MainWindowOtherCloses, SaveAndEndTheProgram) {
  CreateAndShow();
  form->TimerSecEdit->SetText("45");
  InputEvent close;
  close.Kind = GetParam();
  close.Window = window;
  app.Backend().Post(close);
  app.App().ProcessMessages();
  EXPECT_TRUE(app.App().Terminated());
  EXPECT_NE(ReadWholeFile(directory.File("Zorvik.ini")).find("Sec=45\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Ways, MainWindowOtherCloses, ::testing::Values(EventKind::CloseRequest, EventKind::Quit));

// A file that cannot be written (here a directory stands in its place) keeps the window open
// and shows the general error report, titled with the application's title.
// Pinned to the POSIX file system: the suffix keeps them off the Windows runs.
using MainWindowLifecyclePosix = MainWindowLifecycle;

TEST_F(MainWindowLifecyclePosix, AFailedSaveKeepsTheWindowOpenWithTheErrorReport) {
  std::filesystem::create_directory(directory.File("Zorvik.ini"));
  CreateAndShow();
  Click(*form->SelButton1);
  EXPECT_FALSE(app.App().Terminated());
  EXPECT_TRUE(window->Visible());
  ASSERT_EQ(app.Backend().MessageBoxes().size(), 1u);
  const auto& box = app.Backend().MessageBoxes()[0];
  EXPECT_EQ(box.Text, "Unable to write to " + directory.Path() + "/Zorvik.ini");
  EXPECT_EQ(box.Caption, "Zorvik");
  EXPECT_EQ(box.Flags, MB_OK | MB_ICONERROR);
  // The program goes on: the tick still runs, and a later close works once the file can be written.
  RunFor(1000);
  EXPECT_FALSE(form->Label1->Visible());
  std::filesystem::remove(directory.File("Zorvik.ini"));
  Click(*form->SelButton1);
  EXPECT_TRUE(app.App().Terminated());
  EXPECT_TRUE(std::filesystem::is_regular_file(directory.File("Zorvik.ini")));
}

// A request to end from the system cannot wait for a box that nobody may be there to dismiss.
TEST_F(MainWindowLifecycle, ATerminationRequestWithAFailedSaveEndsWithTheErrorOnStandardError) {
  std::filesystem::create_directory(directory.File("Zorvik.ini"));
  CreateAndShow();
  app.Backend().RequestTermination();
  ::testing::internal::CaptureStderr();
  RunFor(1000);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Zorvik: Unable to write to " + directory.Path() + PathSeparator() + "Zorvik.ini\n");
  EXPECT_TRUE(app.App().Terminated());
  EXPECT_EQ(app.App().ExitCode(), 1);
  EXPECT_TRUE(app.Backend().MessageBoxes().empty());
}

// The request ends the pattern in the middle of its second beep; the rest returns at once, and
// the tick hands over to the save.
TEST_F(MainWindowLifecycle, ATerminationRequestDuringAnAlarmEndsThePatternAndSaves) {
  WriteWholeFile(directory.File("Zorvik.ini"),
                 "[Application]\nPosition_X=189\nPosition_Y=170\n[Beep]\nEnabled=True\nRepeat=1000\nFreq=2600\n"
                 "Duration=50\n[Timer]\nMin=0\nSec=1\n");
  CreateAndShow();
  Click(*form->SpeedButton1);
  form->TimerSecEdit->SetText("7");
  RunFor(1500);  // one tick: the slot shows 0
  ASSERT_TRUE(app.Backend().Tones().empty());
  const std::int64_t alarm = 2000;  // the next tick runs the slot out
  app.Backend().RequestTermination(alarm + 100);
  RunFor(100000);
  EXPECT_EQ(app.Backend().Tones().size(), 2u);
  EXPECT_EQ(app.Backend().Sleeps().size(), 1u);
  EXPECT_EQ(app.Backend().NowMs(), alarm + 100);
  EXPECT_TRUE(app.App().Terminated());
  EXPECT_EQ(app.App().ExitCode(), 0);
  EXPECT_NE(ReadWholeFile(directory.File("Zorvik.ini")).find("Sec=7"), std::string::npos);
}

// The settings report is the program's own box, whose loop takes the request: the window that
// it stood before is never shown, and the file gets the repaired values.
int reportsShown = 0;
int CountedReport(const AnsiString& text, const AnsiString& caption, unsigned flags) {
  ++reportsShown;
  return TMessageDialog::Execute(text, caption, flags);
}

TEST_F(MainWindowLifecycle, ATerminationRequestWhileTheSettingsReportIsUpEndsWithoutShowingTheWindow) {
  WriteWholeFile(directory.File("Zorvik.ini"), "[Timer]\nMin=abc\n");
  app.Backend().SetNativeMessageBox(false);
  reportsShown = 0;
  SetMessageBoxFallback(&CountedReport);
  TScopeGuard restore([] { TMessageDialog::Install(); });
  app.Backend().RequestTermination(100);
  Create();
  ASSERT_EQ(reportsShown, 1);
  app.App().Run();
  EXPECT_TRUE(app.App().Terminated());
  EXPECT_EQ(app.App().ExitCode(), 0);
  EXPECT_EQ(form->Window(), nullptr);
  EXPECT_NE(ReadWholeFile(directory.File("Zorvik.ini")).find("Min=10"), std::string::npos);
}

}  // namespace
