// The X11 connection under SDL's windows, for waiting on it directly and for outliving it.
#pragma once

struct SDL_Window;

class X11Connection {
 public:
  // The file descriptor of the connection that a window belongs to; -1 when SDL does not run on
  // X11.
  static int Descriptor(SDL_Window* window);
  // Sends the requests that wait in the connection's buffer.
  static void Flush(SDL_Window* window);
  // Makes the loss of the window's connection (the X server gone, the session over) call
  // onLoss, in place of Xlib's exit of the whole program; later calls on it do nothing.
  static void ReportLoss(SDL_Window* window, void (*onLoss)());
  // Whether a connection has been lost.
  static bool Lost();

  // Marks, for its lifetime, a call into SDL that can wait for the display to answer (a window
  // shown, hidden or destroyed). Xlib never comes back from such a wait once the display is
  // gone, so a loss during one ends the program there, with status 1 and a word on stderr.
  class Wait {
   public:
    Wait();
    ~Wait();
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
  };
};
