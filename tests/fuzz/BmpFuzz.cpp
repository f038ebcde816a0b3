// The BMP reader under any bytes, and under every shape of the BMPs that it promises to read.
// Any bytes: it reads them or raises EInvalidGraphic, and a failed load leaves the bitmap as it
// was. A 24-bit BMP written here from the input (either row order, with or without the file
// header, a longer info header, a gap before the pixels, the last row without its padding) reads
// back pixel for pixel.
//
// The input: a byte that chooses between the two, then the bytes (or the shape and the pixels).
#include <vector>

#include "platform/core/Exception.h"
#include "platform/graphics/Bitmap.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

void PutU16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

void AnyBytes(std::span<const std::uint8_t> bytes) {
  TBitmap bitmap;
  bitmap.SetSize(2, 1);
  bitmap.Canvas().SetPixel(1, 0, 0x123456);
  try {
    bitmap.LoadFromBmp(bytes);
  } catch (const EInvalidGraphic&) {
    FuzzCheck(bitmap.Width() == 2 && bitmap.Height() == 1 && bitmap.Canvas().Pixel(1, 0) == 0x123456,
              "a failed load leaves the bitmap as it was");
    return;
  }
  FuzzCheck(bitmap.Width() > 0 && bitmap.Height() > 0, "a loaded bitmap has pixels");
}

void WrittenBmp(FuzzInput& input) {
  const int width = 1 + static_cast<int>(input.Below(37));
  const int height = 1 + static_cast<int>(input.Below(37));
  const std::uint8_t shape = input.Byte();
  const bool topDown = shape & 1;
  const bool fileHeader = shape & 2;
  const bool lastRowPadded = !(shape & 4);
  const std::uint32_t infoSize = shape & 8 ? 124 : 40;
  const std::uint32_t gap = fileHeader ? (shape >> 4) * 3u : 0;
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> colours(static_cast<std::size_t>(width) * height * 3);
  for (std::uint8_t& c : colours) c = input.Byte();

  std::vector<std::uint8_t> bmp;
  const std::uint32_t pixelsAt = (fileHeader ? 14 : 0) + infoSize + gap;
  if (fileHeader) {
    bmp = {'B', 'M'};
    PutU32(bmp, static_cast<std::uint32_t>(pixelsAt + stride * height));
    PutU32(bmp, 0);
    PutU32(bmp, pixelsAt);
  }
  PutU32(bmp, infoSize);
  PutU32(bmp, static_cast<std::uint32_t>(width));
  PutU32(bmp, static_cast<std::uint32_t>(topDown ? -height : height));
  PutU16(bmp, 1);
  PutU16(bmp, 24);
  bmp.resize(bmp.size() + infoSize - 16 + gap, 0);
  for (int row = 0; row < height; ++row) {
    const int y = topDown ? row : height - 1 - row;
    for (int x = 0; x < width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
      bmp.insert(bmp.end(), {colours[at + 2], colours[at + 1], colours[at]});  // blue, green, red
    }
    if (row < height - 1 || lastRowPadded) bmp.resize(bmp.size() + stride - static_cast<std::size_t>(width) * 3, 0);
  }

  TBitmap bitmap;
  try {
    bitmap.LoadFromBmp(bmp);
  } catch (const EInvalidGraphic&) {
    FuzzCheck(false, "a 24-bit BMP of any of its shapes loads");
  }
  FuzzCheck(bitmap.Width() == width && bitmap.Height() == height, "the bitmap has the BMP's size");
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
      const TColor expected = colours[at] | colours[at + 1] << 8 | colours[at + 2] << 16;
      FuzzCheck(bitmap.Canvas().Pixel(x, y) == expected, "every pixel reads back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  if (input.Below(2) == 0) AnyBytes(input.Rest());
  else WrittenBmp(input);
  return 0;
}
