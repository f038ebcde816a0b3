// Zorvik's program body.
#include <cstdio>
#include <exception>
#include <memory>

#include "app/AppIcon.h"
#include "app/Unit1.h"
#include "platform/ui/Application.h"
#include "platform/core/Exception.h"
#include "platform/widgets/MessageDialog.h"
#include "platform/backend/PlatformBackend.h"

int main() {
  std::unique_ptr<Backend> backend;
  try {
    backend = CreatePlatformBackend();
  } catch (const Exception& e) {
    std::fprintf(stderr, "zorvik: %s\n", e.what());
    return 1;
  }
  SetCurrentBackend(backend.get());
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
      // The window could not be built: say why, in the same box as any other error.
      Application->ShowException(e);
      status = 1;
    }
  }
  MainForm = nullptr;
  SetCurrentBackend(nullptr);
  return status;
}
