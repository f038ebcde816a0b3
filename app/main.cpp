// Zorvik's program body.
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "app/AppIcon.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "platform/backend/PlatformBackend.h"
#include "platform/core/Exception.h"
#include "platform/files/FileSystem.h"
#include "platform/ui/Application.h"
#include "platform/widgets/MessageDialog.h"

int main() {
  std::unique_ptr<Backend> backend;
  try {
    backend = CreatePlatformBackend();
  } catch (const Exception& e) {
    std::fprintf(stderr, "zorvik: %s\n", e.what());
    return 1;
  }
  SetCurrentBackend(backend.get());
  // The installed program keeps its settings in its per-user folder, whatever folder it was
  // started in (a shortcut whose "Start in" folder is gone starts it in another).
  SetSettingsFolder(InstalledSettingsFolder("Zorvik"));
  TMessageDialog::Install();
  int status = 0;
  {
    TApplication application;
    try {
      Application->Initialize();
      // The icon file stops at 48 pixels; a larger scale draws its own.
      Application->Icon().SetDrawing(DrawAppIcon);
      Application->SetTitle("Zorvik");
      Application->CreateForm<TMainForm>(MainForm);
      Application->Run();
      status = Application->ExitCode();
    } catch (const std::exception& e) {
      // The window could not be built, or an error box could not be shown: say why, in the same
      // box as any other error, or where no box can be shown either (it needs a usable font), on
      // standard error, as for a screen that the program cannot draw on.
      status = 1;
      try {
        Application->ShowException(e);
      } catch (const std::exception& box) {
        std::fprintf(stderr, "zorvik: %s\n", e.what());
        if (std::strcmp(box.what(), e.what()) != 0) std::fprintf(stderr, "zorvik: %s\n", box.what());
      }
    }
  }
  MainForm = nullptr;
  SetCurrentBackend(nullptr);
  return status;
}
