// The backend of the OS that the program was built for: SDL on Linux, Win32 on Windows. Each OS's
// backend folder defines it in a file of its own (sdl/SdlPlatformBackend.cpp,
// win32/Win32PlatformBackend.cpp); CMake builds the one of the target OS.
#pragma once

#include <memory>

#include "platform/os/Backend.h"

// Raises Exception when the OS has no display to show windows on.
std::unique_ptr<Backend> CreatePlatformBackend();
