/*
 * Paints the icon by overlaying opaque rectangles: a surface full of frame colour, the panel
 * inside it, then a two by two grid of tiles.
 */
#include "app/AppIcon.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint32_t kFrame = 0xFF141E3C;
constexpr std::uint32_t kPanel = 0xFFA6CAF0;
constexpr std::uint32_t kTile = 0xFF73AAE8;
constexpr std::uint32_t kRunOut = 0xFFFFAA55;

}  // namespace

// Frame and gaps grow with the large sizes and stay as they are up to 48 pixels.
TSurface DrawAppIcon(int size) {
  TSurface icon(size, size, kFrame);
  const int border = size >= 32 ? std::max(2, size / 24) : 1;
  for (int y = border; y < size - border; ++y)
    for (int x = border; x < size - border; ++x) icon.SetPixel(x, y, kPanel);
  const int margin = size / 8;
  const int gap = size >= 24 ? std::max(2, size / 24) : 1;
  // Halving rounds down, so an odd pixel falls to the right and bottom: size 16 has margin 2, gap
  // 1 and tile 5, leaving 3 pixels there; size 48 has tile 17 and even margins of 6.
  const int tile = (size - 2 * margin - gap) / 2;
  for (int ty = 0; ty < 2; ++ty) {
    for (int tx = 0; tx < 2; ++tx) {
      const int left = margin + tx * (tile + gap);
      const int top = margin + ty * (tile + gap);
      const std::uint32_t colour = tx == 1 && ty == 1 ? kRunOut : kTile;
      for (int y = top; y < top + tile; ++y)
        for (int x = left; x < left + tile; ++x) icon.SetPixel(x, y, colour);
    }
  }
  return icon;
}
