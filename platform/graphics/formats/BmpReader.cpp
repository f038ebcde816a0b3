/*
 * Checks the headers and the extent of the pixel data before allocating a surface, then copies the
 * rows into it top row first. Whatever fails a check ends in Invalid, which throws.
 */
#include "platform/graphics/formats/BmpReader.h"

#include <cstdlib>

#include "platform/core/Exception.h"
#include "platform/graphics/formats/LittleEndian.h"

namespace {

[[noreturn]] void Invalid() { throw EInvalidGraphic("Bitmap image is not valid"); }

}  // namespace

TSurface ReadBmp(std::span<const std::uint8_t> bytes) {
  std::size_t header = 0;
  std::size_t pixelsAt = 0;
  // Without the BM signature the bytes are taken to start at the info header, as bitmap resources
  // do.
  bool withFileHeader = bytes.size() >= 14 && bytes[0] == 'B' && bytes[1] == 'M';
  if (withFileHeader) {
    header = 14;
    pixelsAt = ReadU32(bytes, 10);
  }
  if (bytes.size() < header + 40) Invalid();
  std::uint32_t infoSize = ReadU32(bytes, header);
  std::int32_t width = ReadI32(bytes, header + 4);
  std::int32_t height = ReadI32(bytes, header + 8);
  std::uint16_t bitCount = ReadU16(bytes, header + 14);
  std::uint32_t compression = ReadU32(bytes, header + 16);
  if (infoSize < 40 || bitCount != 24 || compression != 0 || width <= 0 || height == 0 || width > 0x4000 ||
      std::abs(height) > 0x4000)
    Invalid();
  if (!withFileHeader) pixelsAt = header + infoSize;
  // A negative height marks rows stored from the top; otherwise the first stored row is the bottom
  // one.
  bool topDown = height < 0;
  int rows = std::abs(height);
  // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and a stride of 16.
  std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  // The last row may go without its padding.
  std::size_t needed = stride * (rows - 1) + static_cast<std::size_t>(width) * 3;
  // The offset is tested first so that the subtraction cannot wrap below zero.
  if (pixelsAt > bytes.size() || bytes.size() - pixelsAt < needed) Invalid();
  TSurface loaded(width, rows);
  for (int r = 0; r < rows; ++r) {
    const std::uint8_t* in = bytes.data() + pixelsAt + stride * r;
    std::uint32_t* out = loaded.Row(topDown ? r : rows - 1 - r);
    for (int x = 0; x < width; ++x, in += 3) out[x] = (static_cast<std::uint32_t>(in[2]) << 16) | (in[1] << 8) | in[0];
  }
  return loaded;
}
