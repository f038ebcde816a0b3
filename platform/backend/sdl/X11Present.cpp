/*
 * Draws rectangles of the surface into an X11 window through Xlib. For reads the window's visual
 * once and fixes the pixel format for the object's life. Put then either lends the surface's own
 * memory or converts the rectangle into a reused buffer, and both ways end in Send. Nothing here
 * flushes the connection.
 */
#include "platform/backend/sdl/X11Present.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <bit>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/backend/sdl/X11PixelFormat.h"

namespace {

// Borrows the display and the window and owns only the graphics context, so it must be destroyed
// while the connection is still open.
class XlibPresent : public X11Present {
 public:
  XlibPresent(Display* display, Window window, Visual* visual, int depth, const X11PixelFormat& format)
      : display_(display),
        window_(window),
        visual_(visual),
        depth_(depth),
        format_(format),
        gc_(XCreateGC(display, window, 0, nullptr)) {}
  ~XlibPresent() override { XFreeGC(display_, gc_); }
  XlibPresent(const XlibPresent&) = delete;
  XlibPresent& operator=(const XlibPresent&) = delete;

  void Put(const TSurface& surface, const TRect& r) override {
    if (format_.IsSurfaceLayout()) {
      // The image borrows the surface's pixels; XPutImage has copied them when it returns.
      char* pixels = reinterpret_cast<char*>(const_cast<std::uint32_t*>(surface.Data()));
      // The image spans the whole surface, so the rectangle's corner is also the source offset.
      // The line length takes the rows to lie back to back, 4 bytes a pixel.
      Send(pixels, surface.Width(), surface.Height(), surface.Width() * 4, r.Left, r.Top, r);
      return;
    }
    format_.Convert(surface, r, pixels_);
    // The buffer holds this rectangle alone, hence the source offset of 0, 0.
    Send(reinterpret_cast<char*>(pixels_.data()), r.Width(), r.Height(), format_.BytesPerLine(r.Width()), 0, 0, r);
  }

 private:
  // Puts the part of an image at (fromX, fromY), the size of to, at to in the window.
  void Send(char* pixels, int width, int height, int bytesPerLine, int fromX, int fromY, const TRect& to) {
    // The depth must be the window's own or the server refuses the image. The 32 is the row
    // padding in bits, which BytesPerLine also keeps to.
    XImage* image = XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0, pixels,
                                 static_cast<unsigned>(width), static_cast<unsigned>(height), 32, bytesPerLine);
    if (!image) return;
    // XCreateImage assumes the server's byte order, but these pixels are in the machine's; with
    // the true order set, Xlib swaps them where the two differ.
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    XPutImage(display_, window_, gc_, image, fromX, fromY, to.Left, to.Top, static_cast<unsigned>(to.Width()),
              static_cast<unsigned>(to.Height()));
    // XDestroyImage would free the pixels too, and they belong to the surface or to pixels_.
    image->data = nullptr;
    XDestroyImage(image);
  }

  Display* display_;
  Window window_;
  Visual* visual_;
  int depth_;
  X11PixelFormat format_;
  GC gc_;
  std::vector<unsigned char> pixels_;  // the converted rectangle, kept for the next one
};

}  // namespace

std::unique_ptr<X11Present> X11Present::For(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, info.info.x11.window, &a) || !a.visual)
    throw Exception("cannot read the window's visual from the X server");
  std::string why;
  std::optional<X11PixelFormat> format = X11PixelFormat::For(display, a.visual, a.depth, why);
  if (!format) throw Exception("cannot draw on this screen: " + why);
  return std::make_unique<XlibPresent>(display, info.info.x11.window, a.visual, a.depth, *format);
}
