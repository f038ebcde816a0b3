// The icon reader under any bytes, and under icon files written here from the input. Any bytes:
// it reads them or raises EInvalidGraphic, and a failed load leaves the icon as it was. A written
// file of one to three 32-bit images (with alpha, or with alpha all zero and a one-bit mask, or
// without the mask), among entries of another depth, gives its 32-bit images in order of size,
// pixel for pixel.
//
// The input: a byte that chooses between the two, then the bytes (or the images and the pixels).
#include <algorithm>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/graphics/Icon.h"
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

// A square image: its pixels 0xAARRGGBB top row first, as the icon should give them, and its
// bytes in the file.
struct Image {
  int Size = 0;
  int Depth = 32;
  std::vector<std::uint32_t> Expected;
  std::vector<std::uint8_t> Bytes;
};

Image MakeImage(FuzzInput& input, int size) {
  Image image;
  image.Size = size;
  const std::uint8_t kind = input.Byte();
  image.Depth = kind % 5 == 4 ? 8 : 32;  // an entry that the reader leaves out
  const bool alpha = kind & 8;
  const bool mask = kind & 16;
  const std::size_t maskStride = static_cast<std::size_t>((size + 31) / 32) * 4;
  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(size) * size * 4);
  for (std::uint8_t& b : bgra) b = input.Byte();
  std::vector<std::uint8_t> maskBits(maskStride * size);
  for (std::uint8_t& b : maskBits) b = input.Byte();
  if (!alpha)
    for (std::size_t i = 3; i < bgra.size(); i += 4) bgra[i] = 0;
  bool anyAlpha = false;
  for (std::size_t i = 3; i < bgra.size(); i += 4) anyAlpha = anyAlpha || bgra[i] != 0;

  PutU32(image.Bytes, 40);
  PutU32(image.Bytes, static_cast<std::uint32_t>(size));
  PutU32(image.Bytes, static_cast<std::uint32_t>(size * 2));
  PutU16(image.Bytes, 1);
  PutU16(image.Bytes, static_cast<unsigned>(image.Depth));
  image.Bytes.resize(40, 0);
  for (int row = size - 1; row >= 0; --row) {
    const auto* first = &bgra[static_cast<std::size_t>(row) * size * 4];
    image.Bytes.insert(image.Bytes.end(), first, first + static_cast<std::size_t>(size) * 4);
  }
  if (mask)
    for (int row = size - 1; row >= 0; --row) {
      const auto* first = &maskBits[static_cast<std::size_t>(row) * maskStride];
      image.Bytes.insert(image.Bytes.end(), first, first + maskStride);
    }
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const std::uint8_t* p = &bgra[(static_cast<std::size_t>(y) * size + x) * 4];
      std::uint32_t pixel = static_cast<std::uint32_t>(p[3]) << 24 | p[2] << 16 | p[1] << 8 | p[0];
      const bool transparent = mask && (maskBits[static_cast<std::size_t>(y) * maskStride + x / 8] >> (7 - x % 8) & 1);
      if (!anyAlpha && !transparent) pixel |= 0xFF000000u;
      image.Expected.push_back(pixel);
    }
  return image;
}

void AnyBytes(std::span<const std::uint8_t> bytes) {
  TIcon icon;
  try {
    icon.LoadFromIco(bytes);
  } catch (const EInvalidGraphic&) {
    FuzzCheck(icon.Empty(), "a failed load leaves the icon as it was");
    return;
  }
  FuzzCheck(!icon.Empty() && icon.WindowImage(), "a loaded icon has an image");
}

void WrittenIco(FuzzInput& input) {
  const int count = 1 + static_cast<int>(input.Below(3));
  std::vector<Image> images;
  for (int i = 0; i < count; ++i) {
    // Sizes differ, so that each size names one image.
    int size = 1 + static_cast<int>(input.Below(40));
    for (const Image& image : images) size += image.Size == size ? 40 : 0;
    images.push_back(MakeImage(input, size));
  }
  std::vector<std::uint8_t> ico;
  PutU16(ico, 0);
  PutU16(ico, 1);
  PutU16(ico, static_cast<unsigned>(count));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(count);
  for (const Image& image : images) {
    ico.insert(ico.end(), {static_cast<std::uint8_t>(image.Size), static_cast<std::uint8_t>(image.Size), 0, 0});
    PutU16(ico, 1);
    PutU16(ico, static_cast<unsigned>(image.Depth));
    PutU32(ico, static_cast<std::uint32_t>(image.Bytes.size()));
    PutU32(ico, offset);
    offset += static_cast<std::uint32_t>(image.Bytes.size());
  }
  for (const Image& image : images) ico.insert(ico.end(), image.Bytes.begin(), image.Bytes.end());

  std::vector<const Image*> kept;
  for (const Image& image : images)
    if (image.Depth == 32) kept.push_back(&image);
  std::sort(kept.begin(), kept.end(), [](const Image* a, const Image* b) { return a->Size < b->Size; });
  TIcon icon;
  try {
    icon.LoadFromIco(ico);
  } catch (const EInvalidGraphic&) {
    FuzzCheck(kept.empty(), "an icon file with a 32-bit image loads");
    return;
  }
  std::vector<int> sizes;
  for (const Image* image : kept) sizes.push_back(image->Size);
  FuzzCheck(icon.Sizes() == sizes, "the 32-bit images come in order of size");
  for (const Image* image : kept) {
    const TSurface* surface = icon.Image(image->Size);
    FuzzCheck(surface != nullptr, "each size has its image");
    for (int y = 0; y < image->Size; ++y)
      for (int x = 0; x < image->Size; ++x)
        FuzzCheck(surface->Pixel(x, y) == image->Expected[static_cast<std::size_t>(y) * image->Size + x],
                  "every pixel reads back with its alpha");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  if (input.Below(2) == 0) AnyBytes(input.Rest());
  else WrittenIco(input);
  return 0;
}
