/*
 * Converts between colours and pixels and manages the surface's storage, one block of rows without
 * padding. Negative sizes become 0, giving an empty surface.
 */
#include "platform/graphics/Surface.h"

#include <algorithm>

namespace {

// A colour is 0x00BBGGRR, a pixel 0x00RRGGBB: each is the other with red and blue swapped.
std::uint32_t SwapRedAndBlue(std::uint32_t v) { return ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu); }

}  // namespace

// ColorToRGB runs first, then red 0x000000FF becomes 0x00FF0000.
std::uint32_t ColorToPixel(TColor color) { return SwapRedAndBlue(ColorToRGB(color)); }

TColor PixelToColor(std::uint32_t pixel) { return static_cast<TColor>(SwapRedAndBlue(pixel)); }

TSurface::TSurface(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void TSurface::Resize(int width, int height, std::uint32_t fill) {
  TSurface next(width, height, fill);
  int w = std::min(width_, next.width_);
  int h = std::min(height_, next.height_);
  // Copied row by row, since a new width moves the start of each row after the first.
  for (int y = 0; y < h; ++y) std::copy_n(Row(y), w, next.Row(y));
  *this = std::move(next);
}
