/*
 * Reaches the X11 connection beneath an SDL window and turns its loss into a flag and a callback.
 * Once ReportLoss has installed the handlers, a broken connection runs OnIoError, which sets lost
 * for good and returns, or ends the process if a Wait is alive.
 */
#include "platform/backend/sdl/X11Connection.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> lost{false};
std::atomic<void (*)()> lossHandler{nullptr};
int waits = 0;  // calls into SDL under way that wait for the display

Display* DisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version on entry, so it has to be filled in before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

// Xlib's own handler prints a message and its exit handler ends the program; ours only tell.
int OnIoError(Display*) {
  // Set before the handler runs, so that Lost() is already true inside it.
  lost = true;
  if (auto handler = lossHandler.load()) handler();
  if (waits > 0) {
    std::fprintf(stderr, "%s: the display went away while a window was being shown or closed\n",
                 program_invocation_short_name);
    std::_Exit(1);
  }
  return 0;
}

void GoOn(Display*, void*) {}

}  // namespace

int X11Connection::Descriptor(SDL_Window* window) {
  Display* display = DisplayOf(window);
  return display ? ConnectionNumber(display) : -1;
}

void X11Connection::Flush(SDL_Window* window) {
  if (Display* display = DisplayOf(window)) XFlush(display);
}

void X11Connection::ReportLoss(SDL_Window* window, void (*onLoss)()) {
  Display* display = DisplayOf(window);
  if (!display) return;
  lossHandler = onLoss;
  XSetIOErrorHandler(OnIoError);
  XSetIOErrorExitHandler(display, GoOn, nullptr);
}

bool X11Connection::Lost() { return lost; }

X11Connection::Wait::Wait() { ++waits; }

X11Connection::Wait::~Wait() { --waits; }
