// Presentation straight to an X11 window: XPutImage and a flush. SDL's window surface waits for
// the server's answer after every update, which costs a second wake-up on each tick.
#pragma once

#include <memory>

#include "platform/Surface.h"
#include "platform/Types.h"

struct SDL_Window;

class X11Present {
 public:
  virtual ~X11Present() = default;
  // nullptr unless the window is on X11 with a 24-bit visual that takes the
  // surface's pixels as they are.
  static std::unique_ptr<X11Present> For(SDL_Window* window);
  // Sends a rectangle of the surface (already clipped to it and to the window) to the same place
  // of the window.
  virtual void Put(const TSurface& surface, const TRect& rect) = 0;
};
