// Presentation straight to an X11 window with XPutImage; the backend flushes the connection
// before the thread blocks, so that the rectangles of one paint cycle leave together. SDL's window surface waits
// for the server's answer after every update, which costs a second wake-up on each tick.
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
  // Queues a rectangle of the surface (already clipped to it and to the window) for the same
  // place of the window.
  virtual void Put(const TSurface& surface, const TRect& rect) = 0;
};
