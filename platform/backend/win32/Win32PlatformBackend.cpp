// The program's backend on Windows.
#include "platform/backend/PlatformBackend.h"
#include "platform/backend/win32/Win32Backend.h"

std::unique_ptr<Backend> CreatePlatformBackend() { return std::make_unique<Win32Backend>(); }
