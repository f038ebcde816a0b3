// Linked into every test program. fontconfig keeps the configuration that it parsed for the
// whole process, some of it unreachable, until FcFini: it is given back before the leak check
// runs (a static object's destructor runs before the checker's exit handler, which the runtime
// registered first), so that the check needs no suppression and the sanitizers can take the
// fast, frame-pointer unwinding at every allocation.
#ifndef _WIN32
#include "platform/backend/freetype/FreeTypeTextEngine.h"

namespace {

struct FontconfigRelease {
  ~FontconfigRelease() { FreeTypeTextEngine::ReleaseFontconfig(); }
} release_at_exit;

}  // namespace
#endif
