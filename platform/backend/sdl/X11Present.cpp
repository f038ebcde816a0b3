#include "platform/backend/sdl/X11Present.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <bit>

namespace {

class XlibPresent : public X11Present {
 public:
  XlibPresent(Display* display, Window window, Visual* visual)
      : display_(display), window_(window), visual_(visual), gc_(XCreateGC(display, window, 0, nullptr)) {}
  ~XlibPresent() override { XFreeGC(display_, gc_); }
  XlibPresent(const XlibPresent&) = delete;
  XlibPresent& operator=(const XlibPresent&) = delete;

  void Put(const TSurface& surface, const TRect& r) override {
    // The image borrows the surface's pixels; XPutImage has copied them when it returns.
    char* pixels = reinterpret_cast<char*>(const_cast<std::uint32_t*>(surface.Data()));
    XImage* image = XCreateImage(display_, visual_, 24, ZPixmap, 0, pixels, static_cast<unsigned>(surface.Width()),
                                 static_cast<unsigned>(surface.Height()), 32, surface.Width() * 4);
    if (!image) return;
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    XPutImage(display_, window_, gc_, image, r.Left, r.Top, r.Left, r.Top, static_cast<unsigned>(r.Width()),
              static_cast<unsigned>(r.Height()));
    image->data = nullptr;
    XDestroyImage(image);
  }

 private:
  Display* display_;
  Window window_;
  Visual* visual_;
  GC gc_;
};

}  // namespace

std::unique_ptr<X11Present> X11Present::For(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, info.info.x11.window, &a) || a.depth != 24 || !a.visual) return nullptr;
  const Visual& v = *a.visual;
  // SDL gives a DirectColor window an identity colour map.
  if ((v.c_class != TrueColor && v.c_class != DirectColor) || v.red_mask != 0xFF0000 || v.green_mask != 0xFF00 || v.blue_mask != 0xFF)
    return nullptr;
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  bool fits = false;
  for (int i = 0; i < count; ++i) fits = fits || (formats[i].depth == 24 && formats[i].bits_per_pixel == 32);
  if (formats) XFree(formats);
  if (!fits) return nullptr;
  return std::make_unique<XlibPresent>(display, info.info.x11.window, a.visual);
}
