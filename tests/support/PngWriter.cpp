/*
 * Turns a surface into an RGB PNG file and chooses the folder for such test pictures.
 */
#include "tests/support/PngWriter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "resources/PngEncoder.h"

bool WritePng(const TSurface& surface, const std::string& path) {
  std::vector<std::uint8_t> pixels;
  // The cast comes first so that the product is computed in size_t and not in int.
  pixels.reserve(static_cast<std::size_t>(surface.Width()) * surface.Height() * 3);
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const std::uint32_t p = surface.Pixel(x, y);
      // Red is in bits 16 to 23: 0x73AAE8 gives the bytes 73, AA, E8, and the top byte is dropped.
      pixels.insert(pixels.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                   static_cast<std::uint8_t>(p)});
    }
  }
  const std::vector<std::uint8_t> png = EncodePng(surface.Width(), surface.Height(), PngColour::Rgb, pixels);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(file);
}

std::string TestOutputPath(const std::string& fileName) {
#ifdef ZORVIK_TEST_OUTPUT
  std::filesystem::path dir(ZORVIK_TEST_OUTPUT);
#else
  std::filesystem::path dir("test-output");
#endif
  // Does nothing when the folder is already there.
  std::filesystem::create_directories(dir);
  return (dir / fileName).string();
}
