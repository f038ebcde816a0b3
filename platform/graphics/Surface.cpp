#include "platform/graphics/Surface.h"

#include <algorithm>

std::uint32_t ColorToPixel(TColor color) {
  std::uint32_t bgr = ColorToRGB(color);
  return ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

TSurface::TSurface(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void TSurface::Resize(int width, int height, std::uint32_t fill) {
  TSurface next(width, height, fill);
  int w = std::min(width_, next.width_);
  int h = std::min(height_, next.height_);
  for (int y = 0; y < h; ++y) std::copy_n(Row(y), w, next.Row(y));
  *this = std::move(next);
}
