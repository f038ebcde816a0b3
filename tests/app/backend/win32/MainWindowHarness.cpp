/*
 * Makes the real main window on a headless application, shows it and gives out its access tree.
 * The constructor clears the slot flags before the form exists and handles pending messages once
 * it is shown. The destructor takes the application down first, then clears MainForm and the
 * flags.
 */
#include "tests/app/backend/win32/MainWindowHarness.h"

#include "app/AppIcon.h"
#include "app/CountdownSlots.h"
#include "app/Unit1.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempWorkingDirectory.h"

struct MainWindowHarness::Parts {
  // Members are destroyed in reverse order, so the application ends before the directory it ran
  // in.
  TempWorkingDirectory Directory;
  HeadlessApp App;
  TMainForm* Form = nullptr;
};

namespace {

void ResetSlots() { Running1 = Running2 = Running3 = Running4 = false; }

}  // namespace

// As the program body makes and shows it.
MainWindowHarness::MainWindowHarness() : parts_(std::make_unique<Parts>()) {
  ResetSlots();
  TApplication& app = parts_->App.App();
  app.Initialize();
  app.Icon().SetDrawing(DrawAppIcon);
  app.SetTitle("Zorvik");
  app.CreateForm<TMainForm>(MainForm);
  parts_->Form = dynamic_cast<TMainForm*>(MainForm);
  parts_->Form->Show();
  app.ProcessMessages();
}

MainWindowHarness::~MainWindowHarness() {
  parts_.reset();
  MainForm = nullptr;
  ResetSlots();
}

AccessRoot* MainWindowHarness::Tree() const { return HeadlessApp::WindowOf(*parts_->Form).AccessTree(); }

void MainWindowHarness::RunFor(std::int64_t ms) { parts_->App.App().RunFor(ms); }
