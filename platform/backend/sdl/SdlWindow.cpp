/*
 * Ties one SDL window to a surface that the program draws. SetBounds and Bounds work in units,
 * turned to and from screen pixels by the backend's layout and scale. Pixels take one of two
 * paths, settled in the constructor: straight to X11 when x11_ is set, else through SDL's window
 * surface, where complete_ tells whether a partial copy is enough. System moves and screen reader
 * events go on to the backend, which has to outlive the window because the destructor still calls
 * it.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/text/Text1251.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/X11Connection.h"
#include "platform/backend/sdl/X11Present.h"

SdlWindow::SdlWindow(SdlBackend& backend, const WindowOptions& options)
    : backend_(backend), tooltip_(options.Tooltip) {
  // Created hidden to agree with visible_ = false; otherwise the first SetVisible would mistake
  // the state.
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
  if (options.StayOnTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  if (options.Tooltip) flags |= SDL_WINDOW_TOOLTIP | SDL_WINDOW_SKIP_TASKBAR;
  const TRect& b = options.Bounds;
  const TPoint corner = backend_.Layout().CornerToPixels(b);
  window_ = SDL_CreateWindow(AnsiToUtf8(options.Title).c_str(), corner.X, corner.Y, Scale().Map(std::max(b.Width(), 1)),
                             Scale().Map(std::max(b.Height(), 1)), flags);
  if (!window_) throw Exception(AnsiString("cannot create a window: ") + SDL_GetError());
  id_ = SDL_GetWindowID(window_);
  // A constructor that throws gets no destructor call, so the window has to be destroyed here.
  try {
    x11_ = X11Present::For(window_);
  } catch (...) {
    SDL_DestroyWindow(window_);
    throw;
  }
}

SdlWindow::~SdlWindow() {
  backend_.Forget(this);
  // Released while its window still exists; left to member destruction, it would go after
  // SDL_DestroyWindow.
  x11_.reset();
  // SDL waits for the display to confirm that the window is gone, and a display that is gone
  // never does; the process is ending anyway.
  if (X11Connection::Lost()) return;
  // While this object lives, losing the display ends the process instead of leaving SDL waiting
  // for an answer.
  X11Connection::Wait wait;
  SDL_DestroyWindow(window_);
}

void SdlWindow::SetBounds(const TRect& screenBounds) {
  if (X11Connection::Lost()) return;  // SDL would wait for the display to confirm
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  int newW = Scale().Map(std::max(screenBounds.Width(), 1));
  int newH = Scale().Map(std::max(screenBounds.Height(), 1));
  // Compared in pixels, so an unchanged size keeps the surface and its contents; a new size makes
  // the next Present copy everything.
  if (w != newW || h != newH) {
    SDL_SetWindowSize(window_, newW, newH);
    complete_ = false;
  }
  // A window that the system put between two of the program's pixels stays where it is.
  TRect now = Bounds();
  if (now.Left != screenBounds.Left || now.Top != screenBounds.Top) {
    const TPoint corner = backend_.Layout().CornerToPixels(screenBounds);
    SDL_SetWindowPosition(window_, corner.X, corner.Y);
  }
}

TRect SdlWindow::Bounds() const {
  const TRect b = ScreenBounds();
  const TPoint corner = backend_.Layout().CornerToUnits(b);
  return {corner.X, corner.Y, corner.X + Scale().Unmap(b.Width()), corner.Y + Scale().Unmap(b.Height())};
}

TRect SdlWindow::ScreenBounds() const {
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  return {x, y, x + w, y + h};
}

void SdlWindow::MoveOnScreen(int x, int y) { SDL_SetWindowPosition(window_, x, y); }

void SdlWindow::SetVisible(bool visible) {
  if (X11Connection::Lost()) return;  // SDL would wait for the display to confirm
  if (visible == visible_) return;
  visible_ = visible;
  X11Connection::Wait wait;
  if (!visible) {
    SDL_HideWindow(window_);
    return;
  }
  // Read before the window is shown, since showing it can move the focus.
  SDL_Window* focus = SDL_GetKeyboardFocus();
  SDL_ShowWindow(window_);
  // Without a window manager SDL gives every window it shows the keyboard; a tooltip hands it
  // back.
  if (tooltip_ && focus && focus != window_) SDL_SetWindowInputFocus(focus);
}

void SdlWindow::SetTitle(const AnsiString& title) { SDL_SetWindowTitle(window_, AnsiToUtf8(title).c_str()); }

void SdlWindow::SetIcon(const TSurface& icon) {
  if (icon.Width() <= 0 || icon.Height() <= 0) return;
  // An icon without any alpha is opaque; one with alpha keeps it.
  const std::uint32_t* data = icon.Data();
  std::size_t count = static_cast<std::size_t>(icon.Width()) * icon.Height();
  // With every top byte zero, 0x00FF0000 is opaque red; if one other pixel has alpha, the same
  // value is fully transparent.
  bool alpha = std::any_of(data, data + count, [](std::uint32_t p) { return (p >> 24) != 0; });
  // SDL uses this copy in place, so it has to outlive the surface s.
  std::vector<std::uint32_t> pixels(data, data + count);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32,
                                                      icon.Width() * 4,
                                                      alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
  if (!s) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

void SdlWindow::Present(const TSurface& surface, const TRect& rect) {
  if (x11_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Clipped to both sizes, which can differ after a resize: columns 250 to 300 of a 300 wide
    // surface become 250 to 280 in a 280 wide window.
    TRect r = rect.Intersect({0, 0, std::min(surface.Width(), w), std::min(surface.Height(), h)});
    if (!r.IsEmpty()) x11_->Put(surface, r);
    return;
  }
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  const TRect whole{0, 0, std::min(surface.Width(), screen->w), std::min(surface.Height(), screen->h)};
  // Until one full copy has succeeded, a small rect is widened to the whole area, so no stale
  // pixels stay around it.
  TRect r = (complete_ ? rect : whole).Intersect(whole);
  if (r.IsEmpty()) return;
  if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
  // The pitch counts bytes, not pixels: with Left 10, Top 2, pitch 1200 and 4 bytes a pixel, the
  // copy starts at byte 2440.
  auto* dst = static_cast<Uint8*>(screen->pixels) + r.Top * screen->pitch +
              r.Left * screen->format->BytesPerPixel;
  SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_RGB888, surface.Row(r.Top) + r.Left,
                    surface.Width() * 4, screen->format->format, dst, screen->pitch);
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
  SDL_Rect sr{r.Left, r.Top, r.Width(), r.Height()};
  SDL_UpdateWindowSurfaceRects(window_, &sr, 1);
  // A surface smaller than the window leaves this false, so each later Present copies the whole
  // area again.
  if (!complete_) complete_ = whole.Right == screen->w && whole.Bottom == screen->h;
}

bool SdlWindow::Refresh() {
  if (x11_ || !complete_) return false;
  return SDL_UpdateWindowSurface(window_) == 0;
}

void SdlWindow::BeginSystemMove() { backend_.BeginMove(*this); }

TScale SdlWindow::Scale() const { return backend_.Scale(); }

void SdlWindow::SetAccessRoot(AccessRoot* root) {
  // Stored first, so AccessTree() already gives the new root when the backend is told.
  accessRoot_ = root;
  backend_.AccessRootChanged(*this);
}

bool SdlWindow::AccessListening() const { return accessRoot_ && backend_.AccessListening(); }

void SdlWindow::RaiseAccessEvent(const AccessEventData& event) { backend_.RaiseAccessEvent(*this, event); }
