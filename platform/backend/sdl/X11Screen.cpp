#include "platform/backend/sdl/X11Screen.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/backend/sdl/X11PixelFormat.h"
#include "platform/backend/sdl/XSettings.h"

namespace {

constexpr double kBaseDpi = 96;
constexpr int kCompactWidth = 117;
constexpr int kCompactHeight = 83;

// A resource's whole text as a positive number of milliseconds, else fallback.
int PositiveMs(const char* text, int fallback) {
  const char* end = text + std::strlen(text);
  while (text < end && (*text == ' ' || *text == '\t')) ++text;
  while (end > text && (end[-1] == ' ' || end[-1] == '\t')) --end;
  int ms = 0;
  auto [rest, error] = std::from_chars(text, end, ms);
  return error == std::errc() && rest == end && ms > 0 ? ms : fallback;
}

}  // namespace

X11Screen::X11Screen() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;  // SDL has connected already; it will report what is wrong
  if (const char* resources = XResourceManagerString(display)) {
    XrmInitialize();
    if (XrmDatabase db = XrmGetStringDatabase(resources)) {
      char* type = nullptr;
      XrmValue value{};
      const char* dpi = nullptr;
      if (XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) dpi = value.addr;
      const int screen = DefaultScreen(display);
      scale_ = ScaleForDpi(dpi).FittingIn(kCompactWidth, kCompactHeight, DisplayWidth(display, screen),
                                          DisplayHeight(display, screen));
      // Xt's name for it: "*multiClickTime: 300" in ~/.Xresources.
      if (XrmGetResource(db, "zorvik.multiClickTime", "Zorvik.MultiClickTime", &type, &value) && value.addr)
        doubleClickMs_ = PositiveMs(value.addr, doubleClickMs_);
      XrmDestroyDatabase(db);
    }
  }
  if (auto desktop = XSettings(display).Integer("Net/DoubleClickTime"); desktop && *desktop > 0)
    doubleClickMs_ = *desktop;
  // The visual that SDL takes for its windows: the one named in its environment variable, else
  // true colour at the screen's depth (DirectColor is switched off), else the screen's own.
  const int screen = DefaultScreen(display);
  XVisualInfo info{};
  int count = 0;
  if (const char* id = SDL_getenv("SDL_VIDEO_X11_VISUALID"); id && *id) {
    info.visualid = std::strtoul(id, nullptr, 0);
    if (XVisualInfo* named = XGetVisualInfo(display, VisualIDMask, &info, &count)) {
      info = *named;
      XFree(named);
    }
  }
  if (count > 0 || XMatchVisualInfo(display, screen, DefaultDepth(display, screen), TrueColor, &info))
    X11PixelFormat::For(display, info.visual, info.depth, problem_);
  else
    X11PixelFormat::For(display, DefaultVisual(display, screen), DefaultDepth(display, screen), problem_);
  XCloseDisplay(display);
}

TScale X11Screen::ScaleForDpi(const char* value) {
  double dpi = kBaseDpi;
  if (value) {
    const char* end = value + std::strlen(value);
    while (value < end && (*value == ' ' || *value == '\t')) ++value;
    while (end > value && (end[-1] == ' ' || end[-1] == '\t')) --end;
    double parsed = 0;
    auto [rest, error] = std::from_chars(value, end, parsed);
    if (error == std::errc() && rest == end && std::isfinite(parsed) && parsed > 0) dpi = parsed;
  }
  return TScale::ForDpi(dpi);
}
