// What makes a picture Zorvik's icon at any size, and what an icon enlarged pixel by pixel
// lacks: the frame as thick on every side, and the four tiles squares of one size, three blue
// and the run-out one orange at the bottom right.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/graphics/Surface.h"

inline void ExpectAppIconShape(const TSurface& icon) {
  constexpr std::uint32_t kFrame = 0xFF141E3C, kTile = 0xFF73AAE8, kRunOut = 0xFFFFAA55;
  const int size = icon.Width();
  ASSERT_EQ(icon.Height(), size);
  const int mid = size / 2;
  const auto thickness = [&](int x, int y, int dx, int dy) {
    int n = 0;
    while (n < size && icon.Pixel(x + n * dx, y + n * dy) == kFrame) ++n;
    return n;
  };
  const int frame = thickness(0, mid, 1, 0);
  EXPECT_GE(frame, 1);
  EXPECT_EQ(thickness(size - 1, mid, -1, 0), frame);
  EXPECT_EQ(thickness(mid, 0, 0, 1), frame);
  EXPECT_EQ(thickness(mid, size - 1, 0, -1), frame);
  int tiles = 0, runOut = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      tiles += icon.Pixel(x, y) == kTile;
      runOut += icon.Pixel(x, y) == kRunOut;
    }
  }
  const int side = static_cast<int>(std::lround(std::sqrt(runOut)));
  EXPECT_EQ(side * side, runOut) << "the run-out tile is a square";
  EXPECT_EQ(tiles, 3 * runOut) << "three blue tiles of its size";
  EXPECT_GE(16 * side, 5 * size) << "tiles of about three eighths of the side";
  EXPECT_EQ(icon.Pixel(size - 1 - size / 8 - 1, size - 1 - size / 8 - 1), kRunOut);
  EXPECT_EQ(icon.Pixel(size / 8 + 1, size / 8 + 1), kTile);
}
