// How the retained surface's 0x00RRGGBB pixels become the pixels of an X TrueColor visual,
// whatever the width and place of its red, green and blue masks (the surface is at the screen's
// resolution: one surface pixel, one screen pixel).
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/Surface.h"
#include "platform/core/Types.h"

class X11PixelFormat {
 public:
  struct Channels {
    bool Decomposed = false;  // TrueColor, or DirectColor with an identity colour map
    int Depth = 0;
    int BitsPerPixel = 0;  // of the server's image format for Depth
    unsigned long Red = 0, Green = 0, Blue = 0;
  };

  // The format for a visual; nothing, with the reason in why, when its pixels are not 8, 16, 24
  // or 32 bits or its masks are not three separate runs of bits within the depth.
  static std::optional<X11PixelFormat> For(const Channels& visual, std::string& why);
  // The same for a visual of a connection's screen.
  static std::optional<X11PixelFormat> For(Display* display, const Visual* visual, int depth, std::string& why);

  int BitsPerPixel() const { return bitsPerPixel_; }
  // The surface's own layout: its rows can go to the server as they are.
  bool IsSurfaceLayout() const { return surfaceLayout_; }
  // The rectangle r of the surface into out as rows of BytesPerLine(r.Width()) bytes in the
  // machine's byte order.
  void Convert(const TSurface& surface, const TRect& r, std::vector<unsigned char>& out) const;
  int BytesPerLine(int width) const { return (width * bitsPerPixel_ + 31) / 32 * 4; }

 private:
  using Table = std::array<std::uint32_t, 256>;
  struct Packed24;
  X11PixelFormat() = default;
  template <typename Unit>
  void ConvertTo(const TSurface& surface, const TRect& r, std::vector<unsigned char>& out) const;

  int bitsPerPixel_ = 32;
  bool surfaceLayout_ = false;
  // A channel's eight bits, rounded to the width of its mask and put in its place.
  Table red_{}, green_{}, blue_{};
};
