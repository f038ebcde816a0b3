/*
 * Passes a drag that is under way to the window manager in two events: a request to the root
 * window and a made-up button release to the window itself. The support check comes first, so
 * Unsupported leaves SDL's capture and the grab as they were, while ButtonUp is found only after
 * both have been given up. One pointer query supplies the position, button and modifier state that
 * the two events carry.
 */
#include "platform/backend/sdl/X11Move.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

namespace {

constexpr long kMoveResizeMove = 8;          // _NET_WM_MOVERESIZE_MOVE
constexpr long kSourceApplication = 1;       // a request from an ordinary program

bool WindowManagerOffersMove(Display* display, Window root) {
  // With True, an atom is looked up but not created; 0 means that no client has named it, so no
  // window manager can have listed it.
  Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  Atom moveResize = XInternAtom(display, "_NET_WM_MOVERESIZE", True);
  if (supported == 0 || moveResize == 0) return false;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Reads at most 4096 units of 32 bits; a move atom listed beyond them would not be found.
  if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after,
                         &data) != Success || !data)
    return false;
  bool found = false;
  // Xlib hands out 32-bit property items as C longs, which are as wide as Atom even where a long
  // has 64 bits, so the cast below holds only for this format.
  if (format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == moveResize;
  }
  XFree(data);
  return found;
}

}  // namespace

X11Move::Result X11Move::Start(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return Result::Unsupported;
  Display* display = info.info.x11.display;
  Window xwindow = info.info.x11.window;
  Window root = DefaultRootWindow(display);
  if (!WindowManagerOffersMove(display, root)) return Result::Unsupported;

  // SDL holds a grab while a button is down; the window manager needs the pointer for itself.
  SDL_CaptureMouse(SDL_FALSE);
  XUngrabPointer(display, CurrentTime);

  Window rootReturn = 0, child = 0;
  int rootX = 0, rootY = 0, winX = 0, winY = 0;
  unsigned int mask = 0;
  // False means that the pointer is on another screen; that too is reported as ButtonUp.
  if (!XQueryPointer(display, xwindow, &rootReturn, &child, &rootX, &rootY, &winX, &winY, &mask))
    return Result::ButtonUp;
  // The lowest button wins: with 1 and 3 both down, the move is tied to button 1.
  int button = (mask & Button1Mask) ? 1 : (mask & Button2Mask) ? 2 : (mask & Button3Mask) ? 3 : 0;
  if (button == 0) return Result::ButtonUp;

  XEvent move;
  std::memset(&move, 0, sizeof move);
  move.xclient.type = ClientMessage;
  move.xclient.window = xwindow;
  move.xclient.message_type = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
  move.xclient.format = 32;
  move.xclient.data.l[0] = rootX;
  move.xclient.data.l[1] = rootY;
  move.xclient.data.l[2] = kMoveResizeMove;
  move.xclient.data.l[3] = button;
  move.xclient.data.l[4] = kSourceApplication;
  // The event goes to the root window under the substructure masks because the window manager
  // listens there with them.
  XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &move);

  XEvent release;
  std::memset(&release, 0, sizeof release);
  release.xbutton.type = ButtonRelease;
  release.xbutton.display = display;
  release.xbutton.window = xwindow;
  release.xbutton.root = root;
  release.xbutton.time = CurrentTime;
  release.xbutton.x = winX;
  release.xbutton.y = winY;
  release.xbutton.x_root = rootX;
  release.xbutton.y_root = rootY;
  // An X release carries the state from just before it, so the button's own bit stays set.
  release.xbutton.state = mask;
  release.xbutton.button = static_cast<unsigned int>(button);
  release.xbutton.same_screen = True;
  XSendEvent(display, xwindow, True, ButtonReleaseMask, &release);
  XFlush(display);
  return Result::Started;
}
