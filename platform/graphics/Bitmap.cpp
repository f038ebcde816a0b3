#include "platform/graphics/Bitmap.h"

#include <cstdlib>

#include "platform/core/Exception.h"
#include "platform/core/Resources.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

[[noreturn]] void Invalid() { throw EInvalidGraphic("Bitmap image is not valid"); }

}  // namespace

TBitmap::TBitmap() { Rebind(); }

void TBitmap::Rebind() { canvas_.Bind(&surface_, {0, 0}, {0, 0, surface_.Width(), surface_.Height()}); }

void TBitmap::SetSize(int width, int height) {
  if (width == Width() && height == Height()) return;
  surface_.Resize(width, height, kWhite);
  Rebind();
}

TColor TBitmap::TransparentColor() const {
  if (!autoKey_) return key_;
  if (surface_.Width() == 0 || surface_.Height() == 0) return clBlack;
  std::uint32_t p = surface_.Pixel(0, surface_.Height() - 1);
  return static_cast<TColor>(((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu));
}

void TBitmap::SetTransparentColor(TColor color) {
  autoKey_ = false;
  key_ = color;
}

void TBitmap::LoadFromResourceName(unsigned, const AnsiString& name) {
  const ResourceEntry* entry = FindResource(name);
  if (!entry) throw EResNotFound(FormatMessage("Resource %s not found", name));
  LoadFromBmp({entry->Data, entry->Size});
}

void TBitmap::LoadFromBmp(std::span<const std::uint8_t> bytes) {
  std::size_t header = 0;
  std::size_t pixelsAt = 0;
  bool withFileHeader = bytes.size() >= 14 && bytes[0] == 'B' && bytes[1] == 'M';
  if (withFileHeader) {
    header = 14;
    pixelsAt = ReadU32(bytes, 10);
  }
  if (bytes.size() < header + 40) Invalid();
  std::uint32_t infoSize = ReadU32(bytes, header);
  auto width = static_cast<std::int32_t>(ReadU32(bytes, header + 4));
  auto height = static_cast<std::int32_t>(ReadU32(bytes, header + 8));
  std::uint16_t bitCount = ReadU16(bytes, header + 14);
  std::uint32_t compression = ReadU32(bytes, header + 16);
  if (infoSize < 40 || bitCount != 24 || compression != 0 || width <= 0 || height == 0 || width > 0x4000 ||
      std::abs(height) > 0x4000)
    Invalid();
  if (!withFileHeader) pixelsAt = header + infoSize;
  bool topDown = height < 0;
  int rows = std::abs(height);
  std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  // The last row may go without its padding.
  std::size_t needed = stride * (rows - 1) + static_cast<std::size_t>(width) * 3;
  if (pixelsAt > bytes.size() || bytes.size() - pixelsAt < needed) Invalid();
  TSurface loaded(width, rows);
  for (int r = 0; r < rows; ++r) {
    const std::uint8_t* in = bytes.data() + pixelsAt + stride * r;
    std::uint32_t* out = loaded.Row(topDown ? r : rows - 1 - r);
    for (int x = 0; x < width; ++x, in += 3) out[x] = (static_cast<std::uint32_t>(in[2]) << 16) | (in[1] << 8) | in[0];
  }
  surface_ = std::move(loaded);
  Rebind();
}
