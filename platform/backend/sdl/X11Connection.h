// The X11 connection under SDL's windows, for waiting on it directly.
#pragma once

struct SDL_Window;

class X11Connection {
 public:
  // The file descriptor of the connection that a window belongs to; -1 when SDL does not run on
  // X11.
  static int Descriptor(SDL_Window* window);
  // Sends the requests that wait in the connection's buffer.
  static void Flush(SDL_Window* window);
};
