// The backend of the OS that the program was built for: SDL on Linux, Win32 on Windows. Adding an
// OS means a folder under platform/backend/ and a line in PlatformBackend.cpp.
#pragma once

#include <memory>

#include "platform/os/Backend.h"

// Raises Exception when the OS has no display to show windows on.
std::unique_ptr<Backend> CreatePlatformBackend();
