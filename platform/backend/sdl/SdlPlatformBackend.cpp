// The program's backend on Linux and the other systems that SDL serves.
#include "platform/backend/PlatformBackend.h"
#include "platform/backend/sdl/SdlBackend.h"

std::unique_ptr<Backend> CreatePlatformBackend() { return std::make_unique<SdlBackend>(); }
