// Zorvik's program body.
#include <cstdio>
#include <memory>

#include "platform/Backend.h"
#include "platform/Exception.h"
#include "platform/backend/sdl/SdlBackend.h"

int main() {
  std::unique_ptr<SdlBackend> backend;
  try {
    backend = std::make_unique<SdlBackend>();
  } catch (const Exception& e) {
    std::fprintf(stderr, "zorvik: %s\n", e.what());
    return 1;
  }
  SetCurrentBackend(backend.get());
  std::fputs("zorvik: the main window is not built yet\n", stderr);
  return 1;
}
