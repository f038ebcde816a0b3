// Pixel tests read a surface back as rows of characters, so that an expected picture can be
// written out in the test and a failure shows where the pixels differ.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/graphics/Surface.h"

// One character per pixel of `area`: the legend's character for its pixel value, else `other`.
std::vector<std::string> Picture(const TSurface& surface, const TRect& area,
                                 const std::map<std::uint32_t, char>& legend, char other = '?');

// Writes the surface to <test suite>_<test name>.png in the test output folder when the
// running test has failed.
void SaveSurfaceIfFailed(const TSurface& surface);
