// A retained 32-bit pixel surface: one per top-level window and one per bitmap.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Types.h"

// Pixels are 0x00RRGGBB, the layout that SDL's XRGB8888 surfaces use.
std::uint32_t ColorToPixel(TColor color);
TColor PixelToColor(std::uint32_t pixel);

// over laid on under with a coverage of a (0 to 255), each channel rounded to the nearest.
inline std::uint32_t BlendPixel(std::uint32_t under, std::uint32_t over, unsigned a) {
  std::uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    unsigned u = (under >> shift) & 0xFF;
    unsigned o = (over >> shift) & 0xFF;
    result |= ((u * (255 - a) + o * a + 127) / 255) << shift;
  }
  return result;
}

class TSurface {
 public:
  TSurface() = default;
  TSurface(int width, int height, std::uint32_t fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Keeps the pixels that still fit at the top left; new pixels get fill.
  void Resize(int width, int height, std::uint32_t fill = 0);

  std::uint32_t Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void SetPixel(int x, int y, std::uint32_t pixel) { pixels_[static_cast<std::size_t>(y) * width_ + x] = pixel; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* Data() const { return pixels_.data(); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};
