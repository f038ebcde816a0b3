// Fixture for the main window: the headless backend and application in a fresh working
// directory, the window created as the program body creates it, and mouse helpers.
#pragma once

#include <gtest/gtest.h>

#include "app/AppIcon.h"
#include "app/CountdownSlots.h"
#include "app/Unit1.h"
#include "controls/ButtonComps.h"
#include "controls/XPCheckBox.h"
#include "controls/XPEdit.h"
#include "controls/XPPanel.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/os/Timer.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempWorkingDirectory.h"

constexpr TColor kTileBlue = 15247987;
constexpr TColor kExpiredOrange = 5614335;

class MainWindowTest : public ::testing::Test {
 protected:
  explicit MainWindowTest(TScale scale = {}) : app(scale) { ResetSlots(); }
  ~MainWindowTest() override {
    MainForm = nullptr;
    ResetSlots();
  }

  // Initialize, Title, CreateForm: the form is built and FormCreate has run, not yet shown.
  TMainForm& Create() {
    app.App().Initialize();
    app.App().Icon().SetDrawing(DrawAppIcon);
    app.App().SetTitle("Zorvik");
    app.App().CreateForm<TMainForm>(MainForm);
    form = dynamic_cast<TMainForm*>(MainForm);
    return *form;
  }
  // What Run does first: shows the window, then lets the loop go idle.
  HeadlessWindow& Show() {
    form->Show();
    app.App().ProcessMessages();
    window = &HeadlessApp::WindowOf(*form);
    return *window;
  }
  TMainForm& CreateAndShow() {
    Create();
    Show();
    return *form;
  }

  // A point of a control in the window's client coordinates: its centre unless given.
  static TPoint At(const TControl& control, int x = -1, int y = -1) {
    TPoint origin = control.FormOrigin();
    return {origin.X + (x < 0 ? control.Width() / 2 : x), origin.Y + (y < 0 ? control.Height() / 2 : y)};
  }
  void Press(TPoint p, TMouseButton button = mbLeft) {
    app.Backend().MouseMove(window, p.X, p.Y);
    app.App().ProcessMessages();
    app.Backend().MouseDown(window, p.X, p.Y, button);
    app.App().ProcessMessages();
  }
  void Release(TPoint p, TMouseButton button = mbLeft) {
    app.Backend().MouseUp(window, p.X, p.Y, button);
    app.App().ProcessMessages();
  }
  // A single click: when the last one was too recent, time passes first, so that the two do
  // not make a double click.
  void Click(const TControl& control, TMouseButton button = mbLeft) {
    const std::int64_t due = lastClick_ + HeadlessBackend::DoubleClickTime + 1;
    if (lastClick_ >= 0 && app.Backend().NowMs() < due) app.App().RunUntil(due);
    lastClick_ = app.Backend().NowMs();
    TPoint p = At(control);
    Press(p, button);
    Release(p, button);
  }
  // Lets the fake clock run on, ticks and all.
  void RunFor(std::int64_t ms) { app.App().RunFor(ms); }

  static void ResetSlots() { Running1 = Running2 = Running3 = Running4 = false; }

  TempWorkingDirectory directory;
  HeadlessApp app;
  TMainForm* form = nullptr;
  HeadlessWindow* window = nullptr;

 private:
  std::int64_t lastClick_ = -1;
};
