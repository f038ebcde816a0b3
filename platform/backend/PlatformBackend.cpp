/*
 * Picks the backend at compile time: Win32Backend where _WIN32 is defined, SdlBackend on other
 * targets.
 */
#include "platform/backend/PlatformBackend.h"

#ifdef _WIN32
#include "platform/backend/win32/Win32Backend.h"
#else
#include "platform/backend/sdl/SdlBackend.h"
#endif

std::unique_ptr<Backend> CreatePlatformBackend() {
#ifdef _WIN32
  return std::make_unique<Win32Backend>();
#else
  return std::make_unique<SdlBackend>();
#endif
}
