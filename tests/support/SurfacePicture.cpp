/*
 * Renders part of a surface as rows of characters for comparison in tests, and saves the surface
 * of a failed test as a PNG.
 */
#include "tests/support/SurfacePicture.h"

#include <gtest/gtest.h>

#include "tests/support/PngWriter.h"

std::vector<std::string> Picture(const TSurface& surface, const TRect& area,
                                 const std::map<std::uint32_t, char>& legend, char other) {
  std::vector<std::string> rows;
  for (int y = area.Top; y < area.Bottom; ++y) {
    std::string row;
    for (int x = area.Left; x < area.Right; ++x) {
      // Points outside the surface are not read; like colours missing from the legend, they become
      // other.
      auto it = surface.Contains(x, y) ? legend.find(surface.Pixel(x, y)) : legend.end();
      row += it == legend.end() ? other : it->second;
    }
    rows.push_back(row);
  }
  return rows;
}

void SaveSurfaceIfFailed(const TSurface& surface) {
  if (!::testing::Test::HasFailure()) return;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name() + ".png";
  // Parameterised test names contain slashes, which would be taken for folders.
  for (char& c : name)
    if (c == '/') c = '_';
  WritePng(surface, TestOutputPath(name));
}
