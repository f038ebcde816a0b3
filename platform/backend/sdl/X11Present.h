// Presentation straight to an X11 window with XPutImage; the backend flushes the connection
// before the thread blocks, so that the rectangles of one paint cycle leave together. SDL's window surface waits
// for the server's answer after every update, which costs a second wake-up on each tick.
#pragma once

#include <memory>

#include "platform/graphics/Surface.h"
#include "platform/core/Types.h"

struct SDL_Window;

class X11Present {
 public:
  virtual ~X11Present() = default;
  // nullptr when the window is not on X11. Raises Exception when it is, on a visual whose pixels
  // the surface's cannot be converted to.
  static std::unique_ptr<X11Present> For(SDL_Window* window);
  // Queues a rectangle of the surface (already clipped to it and to the window) for the same
  // place of the window.
  virtual void Put(const TSurface& surface, const TRect& rect) = 0;
};
