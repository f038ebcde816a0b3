// A window move handed to an X11 window manager through _NET_WM_MOVERESIZE, as a caption-bar
// drag would start it.
#pragma once

struct SDL_Window;

class X11Move {
 public:
  enum class Result {
    Started,      // the window manager moves the window until the button is released
    ButtonUp,     // the button was released already: nothing to move
    Unsupported,  // not on X11, or no window manager that offers the move
  };

  // Releases the pointer grab, checks that a button is still down, asks the window manager to
  // move the window and sends the window a release of that button, so that SDL does not take
  // the button for held while the window manager owns the pointer.
  static Result Start(SDL_Window* window);
};
