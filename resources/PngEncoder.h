// PNG files from 8-bit pixels, for the icon theme's pictures and the pictures that tests leave
// for a person to look at. The data is stored, not compressed: the files are small, or packed
// again by whatever ships them.
#pragma once

#include <cstdint>
#include <vector>

enum class PngColour : std::uint8_t { Rgb = 2, Rgba = 6 };

// A whole PNG file of width x height pixels given row after row, each pixel as 3 (Rgb) or 4
// (Rgba) bytes.
std::vector<std::uint8_t> EncodePng(int width, int height, PngColour colour, const std::vector<std::uint8_t>& pixels);
