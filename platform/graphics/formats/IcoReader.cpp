/*
 * Walks the icon directory and decodes each entry it can use into a surface with alpha. An
 * unsupported entry is skipped, while one that reaches past its data rejects the whole file. A
 * returned list is never empty.
 */
#include "platform/graphics/formats/IcoReader.h"

#include <utility>

#include "platform/core/Exception.h"
#include "platform/graphics/formats/LittleEndian.h"

namespace {

[[noreturn]] void Invalid() { throw EInvalidGraphic("Icon image is not valid"); }

// One image: a 40-byte info header whose height counts the colour rows and the mask rows,
// bottom-up rows of BGRA, then a one-bit mask that decides transparency when alpha is all zero.
bool ReadImage(std::span<const std::uint8_t> image, TSurface& out) {
  // Returning false skips this entry only; Invalid gives up the file.
  if (image.size() < 40 || ReadU32(image, 0) < 40) return false;
  const std::int32_t width = ReadI32(image, 4);
  // A stored height of 96 means 48 colour rows and 48 mask rows.
  const std::int32_t height = ReadI32(image, 8) / 2;
  if (ReadU16(image, 14) != 32 || ReadU32(image, 16) != 0) return false;
  if (width <= 0 || height <= 0 || width > 1024 || height > 1024) return false;
  const std::size_t pixelsAt = ReadU32(image, 0);
  const std::size_t colourBytes = static_cast<std::size_t>(width) * height * 4;
  // Mask rows are padded to 32 bits: a width of 48 takes 8 bytes.
  const std::size_t maskStride = static_cast<std::size_t>((width + 31) / 32) * 4;
  if (image.size() < pixelsAt + colourBytes) Invalid();
  // A missing or short mask is tolerated; it matters only when alpha is all zero, and the image
  // then becomes opaque.
  const bool hasMask = image.size() >= pixelsAt + colourBytes + maskStride * height;
  out = TSurface(width, height);
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    const std::size_t row = pixelsAt + static_cast<std::size_t>(height - 1 - y) * width * 4;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = &image[row + static_cast<std::size_t>(x) * 4];
      anyAlpha = anyAlpha || p[3] != 0;
      out.SetPixel(x, y, (static_cast<std::uint32_t>(p[3]) << 24) | (p[2] << 16) | (p[1] << 8) | p[0]);
    }
  }
  // With no alpha at all the image would be invisible, so clear mask bits make pixels opaque and
  // set bits leave them at alpha 0.
  if (!anyAlpha) {
    for (int y = 0; y < height; ++y) {
      const std::size_t row = pixelsAt + colourBytes + static_cast<std::size_t>(height - 1 - y) * maskStride;
      for (int x = 0; x < width; ++x) {
        // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
        bool transparent = hasMask && (image[row + x / 8] >> (7 - x % 8)) & 1;
        if (!transparent) out.SetPixel(x, y, out.Pixel(x, y) | 0xFF000000u);
      }
    }
  }
  return true;
}

}  // namespace

std::vector<TSurface> ReadIco(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 6 || ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != 1) Invalid();
  const std::size_t count = ReadU16(bytes, 4);
  if (bytes.size() < 6 + 16 * count) Invalid();
  std::vector<TSurface> images;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    const std::size_t size = ReadU32(bytes, entry + 8);
    const std::size_t offset = ReadU32(bytes, entry + 12);
    // Comparing with the bytes left after the offset avoids a sum that could overflow.
    if (offset > bytes.size() || size > bytes.size() - offset) Invalid();
    TSurface image;
    if (ReadImage(bytes.subspan(offset, size), image)) images.push_back(std::move(image));
  }
  if (images.empty()) Invalid();
  return images;
}
