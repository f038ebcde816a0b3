// The body of an end-to-end test program: the real backend, the application and one form of
// class F, run until it closes. Without a display it says so on stderr and returns 1.
#pragma once

#include <cstdio>
#include <memory>

#include "platform/ui/Application.h"
#include "platform/core/Exception.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/widgets/MessageDialog.h"

// `announceReady` prints "ready" once the form exists, for scripts that wait before they type.
template <class F>
int RunFormProgram(const char* program, const char* title, bool announceReady = false) {
  std::unique_ptr<SdlBackend> backend;
  try {
    backend = std::make_unique<SdlBackend>();
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s: %s\n", program, e.what());
    return 1;
  }
  SetCurrentBackend(backend.get());
  TMessageDialog::Install();
  TApplication application;
  Application->Initialize();
  Application->SetTitle(title);
  F* form = nullptr;
  Application->CreateForm<F>(form);
  if (announceReady) {
    std::printf("ready\n");
    std::fflush(stdout);
  }
  Application->Run();
  return 0;
}
