// The class library's own message box, as MessageBoxA shows it where the system has none with
// an icon: its picture (caption bar, error sign, text, OK button), its place on the main form,
// the keys and clicks that answer it, and the other forms waiting meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/widgets/Label.h"
#include "platform/widgets/MessageDialog.h"
#include "platform/os/Os.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/text/Text1251.h"
#include "platform/os/Timer.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/SurfacePicture.h"

namespace {

struct Rgb {
  int R, G, B;
};
Rgb RgbOf(std::uint32_t pixel) { return {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)}; }
bool IsRed(std::uint32_t pixel) {
  Rgb c = RgbOf(pixel);
  return c.R >= 140 && c.G <= 100 && c.B <= 100;
}
bool IsDark(std::uint32_t pixel) {
  Rgb c = RgbOf(pixel);
  return c.R + c.G + c.B < 200;
}
int Count(const TSurface& s, const TRect& r, bool (*test)(std::uint32_t)) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += test(s.Pixel(x, y));
  return n;
}

class MessageDialogTest : public ::testing::Test {
 protected:
  MessageDialogTest() {
    app.App().SetTitle("Zorvik");
    app.App().CreateForm<TForm>(main);
    main->SetBounds(189, 170, 117, 83);
    main->Show();
    panel = new TPanel(main);
    panel->SetParent(main);
    panel->SetBounds(0, 0, 117, 83);
    panel->OnClick = [this](TObject*) { ++mainClicks; };
    app.App().ProcessMessages();
    app.Backend().SetNativeMessageBox(false);
  }
  NativeWindow* MainWindow() { return main->Window(); }
  // MessageBoxA with `whileShown` run once from the loop of the box.
  int Show(const std::function<void(TMessageDialog&)>& whileShown, unsigned flags = MB_OK | MB_ICONERROR) {
    TTimer timer(nullptr);
    timer.SetInterval(10);
    timer.OnTimer = [&](TObject*) {
      timer.SetEnabled(false);
      auto* box = dynamic_cast<TMessageDialog*>(app.App().ModalForm());
      ASSERT_NE(box, nullptr);
      whileShown(*box);
    };
    return MessageBoxA(Utf8ToAnsi("Ошибка записи\rв файл"), "Zorvik", flags);
  }

  HeadlessApp app;
  TForm* main = nullptr;
  TPanel* panel = nullptr;
  int mainClicks = 0;
};

TEST_F(MessageDialogTest, TheErrorBoxShowsTheSignTheTextAndTheButtonCentredOnTheScreen) {
  app.Backend().SetScreens({{0, 0, 1280, 1024}});
  for (unsigned flags : {MB_OK | MB_ICONERROR, MB_OK}) {
    SCOPED_TRACE(flags);
    TMessageDialog box(nullptr, Utf8ToAnsi("Не удалось записать файл\rВторая строка"), Utf8ToAnsi("Ошибка загрузки настроек"),
                       flags);
    box.Show();
    app.App().ProcessMessages();
    HeadlessWindow& window = HeadlessApp::WindowOf(box);
    const TSurface& screen = window.Screen();
    EXPECT_EQ(AnsiToUtf8(window.Options().Title), "Ошибка загрузки настроек");
    EXPECT_TRUE(window.Options().StayOnTop);
    TRect b = window.Bounds();
    EXPECT_NEAR(b.Left + b.Width() / 2, 640, 1);
    EXPECT_NEAR(b.Top + b.Height() / 2, 512, 1);
    // The timer stays in sight.
    EXPECT_TRUE(b.Intersect(main->BoundsRect()).IsEmpty());

    const TRect all{0, 0, screen.Width(), screen.Height()};
    const int red = Count(screen, all, IsRed);
    TRect icon = box.IconRect();
    if (flags & MB_ICONERROR) {
      ASSERT_EQ(icon.Width(), 32);
      // A round red sign with a white cross: white in the centre and on the arms, red between
      // them and the rim, the face colour in the corners of its square.
      EXPECT_EQ(screen.Pixel(icon.Left + 16, icon.Top + 16), 0xFFFFFFu);
      EXPECT_EQ(screen.Pixel(icon.Left + 11, icon.Top + 11), 0xFFFFFFu);
      EXPECT_EQ(screen.Pixel(icon.Left + 21, icon.Top + 11), 0xFFFFFFu);
      EXPECT_TRUE(IsRed(screen.Pixel(icon.Left + 16, icon.Top + 5)));
      EXPECT_TRUE(IsRed(screen.Pixel(icon.Left + 5, icon.Top + 16)));
      EXPECT_TRUE(IsRed(screen.Pixel(icon.Left + 16, icon.Top + 30)));
      EXPECT_EQ(screen.Pixel(icon.Left, icon.Top), ColorToPixel(clBtnFace));
      EXPECT_EQ(screen.Pixel(icon.Right - 1, icon.Bottom - 1), ColorToPixel(clBtnFace));
      EXPECT_GT(red, 400);
      EXPECT_GE(box.TextLabel()->Left(), icon.Right + 8);
    } else {
      EXPECT_TRUE(icon.IsEmpty());
      EXPECT_EQ(red, 0);
    }
    // The caption bar along the top, the two lines of text, and the OK button centred below.
    EXPECT_EQ(screen.Pixel(screen.Width() - 6, 5), ColorToPixel(clNavy));
    TRect text = box.TextLabel()->BoundsRect();
    EXPECT_GE(text.Height(), 2 * 12);  // two lines of at least 12 pixels (13 here, 12 under Wine)
    EXPECT_GT(Count(screen, text, IsDark), 40);
    TRect button = box.Button()->BoundsRect();
    EXPECT_EQ(box.Button()->Caption(), "OK");
    EXPECT_NEAR(button.Left + button.Width() / 2, screen.Width() / 2, 1);
    EXPECT_GT(button.Top, text.Bottom);
    EXPECT_GT(Count(screen, button, IsDark), 10);
    // The end-to-end tests press the button at the box's bottom centre, 26 pixels up.
    EXPECT_TRUE(button.Contains({screen.Width() / 2, screen.Height() - 26}));
    SaveSurfaceIfFailed(screen);
  }
}

// At a scale the sign is drawn at the screen's pixels: smooth from row to row, where a sign
// enlarged from its 32 x 32 picture repeats rows.
TEST(MessageDialogScale, TheErrorSignIsDrawnAtTheScreensPixels) {
  for (int quarters : {6, 8}) {
    const TScale scale = TScale::FromQuarters(quarters);
    HeadlessApp app(scale);
    TMessageDialog box(nullptr, "Text", "Zorvik", MB_OK | MB_ICONERROR);
    box.Show();
    app.App().ProcessMessages();
    const TSurface& screen = HeadlessApp::WindowOf(box).Screen();
    const TRect icon = box.IconRect();
    const int left = scale.Map(icon.Left), top = scale.Map(icon.Top), side = scale.Map(32);
    EXPECT_EQ(screen.Pixel(left + side / 2, top + side / 2), 0xFFFFFFu) << quarters;
    EXPECT_EQ(screen.Pixel(left, top), ColorToPixel(clBtnFace));
    EXPECT_EQ(screen.Pixel(left + side - 1, top + side - 1), ColorToPixel(clBtnFace));
    EXPECT_TRUE(IsRed(screen.Pixel(left + side / 2, top + scale.Map(5))));
    int repeated = 0;
    for (int y = top + scale.Map(4); y < top + scale.Map(28); ++y) {
      bool same = true;
      for (int x = left; x < left + side && same; ++x) same = screen.Pixel(x, y) == screen.Pixel(x, y - 1);
      repeated += same;
    }
    EXPECT_EQ(repeated, 0) << quarters;
    SaveSurfaceIfFailed(screen);
  }
}

// As the system's boxes: centred on the screen that holds the main window, the first one when
// none does (saved positions reach both ends of the 32-bit range), and wholly on it.
TEST_F(MessageDialogTest, ABoxIsCentredOnTheScreenThatHoldsTheMainWindow) {
  app.Backend().SetScreens({{0, 0, 1280, 1024}, {1280, 0, 2560, 1024}});
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const struct {
    int Left, Top, CentreX;
  } cases[] = {{1200, 960, 640}, {1500, 100, 1920}, {2450, 950, 1920}, {kMax, kMin, 640}, {kMin, kMax, 640},
               {kMax, kMax, 640}, {kMin, kMin, 640}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Left) + ", " + std::to_string(c.Top));
    main->SetLeft(c.Left);
    main->SetTop(c.Top);
    TMessageDialog box(nullptr, "Unable to write to /home/user/Zorvik.ini", "Zorvik", MB_OK | MB_ICONERROR);
    box.Show();
    TRect b = HeadlessApp::WindowOf(box).Bounds();
    EXPECT_GT(b.Width(), 200);
    EXPECT_NEAR(b.Left + b.Width() / 2, c.CentreX, 1);
    EXPECT_NEAR(b.Top + b.Height() / 2, 512, 1);
  }
}

TEST_F(MessageDialogTest, EnterSpaceEscapeTheButtonAndTheWindowsCloseAnswerIt) {
  struct Case {
    const char* Name;
    std::function<void(HeadlessBackend&, TMessageDialog&)> Answer;
  } cases[] = {
      {"Enter", [](HeadlessBackend& b, TMessageDialog& box) { b.KeyDown(box.Window(), VK_RETURN); }},
      {"Space", [](HeadlessBackend& b, TMessageDialog& box) { b.KeyDown(box.Window(), VK_SPACE); }},
      {"Escape", [](HeadlessBackend& b, TMessageDialog& box) { b.KeyDown(box.Window(), VK_ESCAPE); }},
      // The window system may leave the keyboard with the main window.
      {"Enter on the main window", [this](HeadlessBackend& b, TMessageDialog&) { b.KeyDown(MainWindow(), VK_RETURN); }},
      {"OK", [](HeadlessBackend& b, TMessageDialog& box) {
         TRect r = box.Button()->BoundsRect();
         b.Click(box.Window(), r.Left + 10, r.Top + 10);
       }},
      {"close", [](HeadlessBackend& b, TMessageDialog& box) { b.RequestClose(box.Window()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    app.Backend().ClearRecords();
    bool errorIcon = false;
    EXPECT_EQ(Show([&](TMessageDialog& box) {
                errorIcon = box.ShowsErrorIcon();
                c.Answer(app.Backend(), box);
              }),
              IDOK);
    EXPECT_EQ(app.App().ModalForm(), nullptr);
    EXPECT_EQ(app.Backend().Windows().size(), 1u);  // the box's window is gone
    // The box was the class library's, with the flags asked for; the system was not asked.
    EXPECT_TRUE(errorIcon);
    EXPECT_TRUE(app.Backend().MessageBoxes().empty());
  }
}

TEST_F(MessageDialogTest, WhileTheBoxIsUpTheMainWindowTakesNoClickNoCloseAndTheTimersGoOn) {
  TTimer ticker(nullptr);
  ticker.SetInterval(100);
  int ticks = 0;
  ticker.OnTimer = [&](TObject*) { ++ticks; };
  int answer = Show([&](TMessageDialog& box) {
    app.Backend().Click(MainWindow(), 50, 50);
    app.Backend().RequestClose(MainWindow());
    app.App().RunFor(1000);
    EXPECT_EQ(mainClicks, 0);
    EXPECT_TRUE(main->Visible());
    EXPECT_FALSE(app.App().Terminated());
    EXPECT_GE(ticks, 9);
    app.Backend().KeyDown(box.Window(), VK_RETURN);
  });
  EXPECT_EQ(answer, IDOK);
  app.Backend().Click(MainWindow(), 50, 50);
  app.App().ProcessMessages();
  EXPECT_EQ(mainClicks, 1);
}

TEST_F(MessageDialogTest, TheEndOfTheApplicationEndsTheBoxWithoutAnAnswer) {
  EXPECT_EQ(Show([&](TMessageDialog&) { app.App().Terminate(); }), 0);
  EXPECT_EQ(app.Backend().Windows().size(), 1u);
}

}  // namespace

// The box fits the screen as the main window does, at any scale: on a small screen the text
// wraps within the screen's width, and where it is too low for all of the text the text is cut
// and the OK button stays on the screen. Screens in pixels.
TEST(MessageDialogFit, ABoxLargerThanTheScreenIsFittedToItWithItsButtonOnTheScreen) {
  AnsiString report;
  for (const char* key : {"Application\\Position_X", "Application\\Position_Y", "Beep\\Enabled", "Beep\\Repeat",
                          "Beep\\Freq", "Beep\\Duration", "Timer\\Min", "Timer\\Sec"})
    report += Utf8ToAnsi("Ошибка чтения записи [") + key + Utf8ToAnsi("] (сброшено)\r");
  const struct {
    int Quarters;
    TRect Screen;
  } cases[] = {
      {4, {0, 0, 1280, 1024}},  // room for the box as it is
      {4, {0, 0, 320, 240}},    // 320 x 240 at 100 %
      {10, {0, 0, 320, 240}},   // at 250 %, the largest scale at which the window fits it
      {16, {-480, 0, 0, 360}},  // 4 times a screen just larger than the window, left of the first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Quarters);
    HeadlessApp app(TScale::FromQuarters(c.Quarters));
    app.Backend().SetScreens({c.Screen});
    TMessageDialog box(nullptr, report, Utf8ToAnsi("Ошибка загрузки настроек"), MB_OK | MB_ICONERROR);
    box.Show();
    app.App().ProcessMessages();
    const TRect b = HeadlessApp::WindowOf(box).ScreenBounds();
    SCOPED_TRACE(std::to_string(b.Left) + " " + std::to_string(b.Top) + " " + std::to_string(b.Width()) + "x" +
                 std::to_string(b.Height()));
    EXPECT_GE(b.Left, c.Screen.Left);
    EXPECT_GE(b.Top, c.Screen.Top);
    EXPECT_LE(b.Right, c.Screen.Right);
    EXPECT_LE(b.Bottom, c.Screen.Bottom);
    const TRect button = box.Button()->BoundsRect();
    EXPECT_GE(button.Left, 0);
    EXPECT_LE(button.Right, box.Width());
    EXPECT_LE(button.Bottom, box.Height());
    const TRect text = box.TextLabel()->BoundsRect();
    EXPECT_LE(text.Right, box.Width());
    EXPECT_LE(text.Bottom, button.Top);
    if (c.Screen.Width() >= 1280) {
      EXPECT_GE(text.Height(), 8 * 12) << "all eight lines where there is room";
    }
    // The button takes its click where it is (the backend's events are in the screen's pixels).
    const TScale scale = TScale::FromQuarters(c.Quarters);
    app.Backend().Click(box.Window(), scale.Map(button.Left + 10), scale.Map(button.Top + 10));
    app.App().ProcessMessages();
    EXPECT_EQ(box.ModalResult(), mrOk);
    SaveSurfaceIfFailed(HeadlessApp::WindowOf(box).Screen());
  }
}

// The system's box that would not fit the screen is not shown (the Windows backend ends it
// before it is drawn): the class library's own box, which fits, takes its place.
TEST_F(MessageDialogTest, ASystemBoxLargerThanTheScreenGivesWayToTheOwnBox) {
  app.Backend().SetNativeMessageBox(true);
  app.Backend().SetNativeMessageBoxFits(false);
  bool ownBox = false;
  EXPECT_EQ(Show([&](TMessageDialog& box) {
              ownBox = true;
              box.SetModalResult(mrOk);
            }),
            IDOK);
  EXPECT_TRUE(ownBox);
  ASSERT_EQ(app.Backend().MessageBoxes().size(), 1u);  // the system was asked first
}
