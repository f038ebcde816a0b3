/*
 * Checks that a visual's pixels can be written as whole units and builds a 256-entry table for
 * each colour channel, so that converting a pixel takes three lookups and two ORs. The For that
 * takes a display only gathers the visual's numbers; the one that takes Channels makes every check
 * and needs no server. Convert then picks the unit type by pixel width and leaves the loop to
 * ConvertTo.
 */
#include "platform/backend/sdl/X11PixelFormat.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstdio>
#include <cstring>

namespace {

// A mask of one run of bits; its shift and width.
bool Run(unsigned long mask, int& shift, int& width) {
  // An empty mask has no lowest set bit: the shift would equal the type's width, which is
  // undefined.
  if (mask == 0) return false;
  shift = std::countr_zero(mask);
  unsigned long run = mask >> shift;
  // Adding 1 to an unbroken run clears all its bits: 0xF800 shifts down to 0x1F, and 0x1F & 0x20
  // is 0. A gap leaves a bit over, as in 5 & 6 = 4.
  if ((run & (run + 1)) != 0) return false;
  width = std::popcount(run);
  return true;
}

std::string Describe(const X11PixelFormat::Channels& v) {
  char text[160];
  std::snprintf(text, sizeof text, "depth %d, %d bits a pixel, masks %#lx %#lx %#lx", v.Depth, v.BitsPerPixel, v.Red,
                v.Green, v.Blue);
  return text;
}

// Depth and storage width can differ, such as depth 24 in 32 bits. A depth that the server does
// not list gives 0, which For then refuses.
int ImageBitsPerPixel(Display* display, int depth) {
  int count = 0, bits = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  for (int i = 0; i < count; ++i)
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  if (formats) XFree(formats);
  return bits;
}

}  // namespace

// Three bytes of a pixel, in the machine's byte order as the image says.
struct X11PixelFormat::Packed24 {
  explicit Packed24(std::uint32_t v) {
    for (int i = 0; i < 3; ++i) {
      // 0x123456 is stored as 56 34 12 on a little-endian machine and as 12 34 56 on a big-endian
      // one.
      const int shift = std::endian::native == std::endian::little ? 8 * i : 8 * (2 - i);
      bytes[i] = static_cast<unsigned char>(v >> shift);
    }
  }
  // Bytes alone keep the size at 3 with no padding, and ConvertTo steps by that size.
  unsigned char bytes[3];
};

std::optional<X11PixelFormat> X11PixelFormat::For(Display* display, const Visual* visual, int depth,
                                                  std::string& why) {
  Channels v;
  // SDL gives a DirectColor window an identity colour map.
  v.Decomposed = visual->c_class == TrueColor || visual->c_class == DirectColor;
  v.Depth = depth;
  v.BitsPerPixel = ImageBitsPerPixel(display, depth);
  v.Red = visual->red_mask;
  v.Green = visual->green_mask;
  v.Blue = visual->blue_mask;
  return For(v, why);
}

std::optional<X11PixelFormat> X11PixelFormat::For(const Channels& v, std::string& why) {
  if (!v.Decomposed) {
    why = "the screen's visual has a colour palette (" + Describe(v) + "); Zorvik draws only on true colour";
    return std::nullopt;
  }
  if (v.BitsPerPixel != 8 && v.BitsPerPixel != 16 && v.BitsPerPixel != 24 && v.BitsPerPixel != 32) {
    why = "the screen's pixels are not 8, 16, 24 or 32 bits wide (" + Describe(v) + ")";
    return std::nullopt;
  }
  int shift[3] = {}, width[3] = {};
  const unsigned long masks[3] = {v.Red, v.Green, v.Blue};
  unsigned long seen = 0;
  bool fits = v.Depth > 0 && v.Depth <= v.BitsPerPixel;
  for (int i = 0; i < 3 && fits; ++i) {
    // The masks must not share bits, since the channels are later joined with OR. For 0xF800 at
    // depth 16, shift 11 plus width 5 just fits.
    fits = Run(masks[i], shift[i], width[i]) && (masks[i] & seen) == 0 && shift[i] + width[i] <= v.Depth;
    seen |= masks[i];
  }
  if (!fits) {
    why = "the screen's colour masks cannot be drawn on (" + Describe(v) + ")";
    return std::nullopt;
  }
  X11PixelFormat format;
  format.bitsPerPixel_ = v.BitsPerPixel;
  format.surfaceLayout_ = v.BitsPerPixel == 32 && v.Red == 0xFF0000 && v.Green == 0xFF00 && v.Blue == 0xFF;
  Table* tables[3] = {&format.red_, &format.green_, &format.blue_};
  for (int i = 0; i < 3; ++i) {
    // 64 bits are needed because a mask may be 32 bits wide. Adding 127 rounds to nearest: for
    // five bits, 128 gives (128 * 31 + 127) / 255 = 16, and 255 gives exactly 31.
    const std::uint64_t top = (std::uint64_t{1} << width[i]) - 1;
    for (std::uint64_t c = 0; c < 256; ++c)
      (*tables[i])[c] = static_cast<std::uint32_t>(((c * top + 127) / 255) << shift[i]);
  }
  return format;
}

void X11PixelFormat::Convert(const TSurface& surface, const TRect& r, std::vector<unsigned char>& out) const {
  switch (bitsPerPixel_) {
    case 8: ConvertTo<std::uint8_t>(surface, r, out); break;
    case 16: ConvertTo<std::uint16_t>(surface, r, out); break;
    case 24: ConvertTo<Packed24>(surface, r, out); break;
    default: ConvertTo<std::uint32_t>(surface, r, out); break;
  }
}

template <typename Unit>
void X11PixelFormat::ConvertTo(const TSurface& surface, const TRect& r, std::vector<unsigned char>& out) const {
  const std::size_t line = static_cast<std::size_t>(BytesPerLine(r.Width()));
  // Rows are padded to 4 bytes: five pixels of 24 bits use 15 bytes of a 16-byte line. The loop
  // below does not write the padding.
  out.resize(line * static_cast<std::size_t>(r.Height()));
  for (int y = r.Top; y < r.Bottom; ++y) {
    const std::uint32_t* from = surface.Row(y) + r.Left;
    unsigned char* to = out.data() + line * static_cast<std::size_t>(y - r.Top);
    for (int x = 0; x < r.Width(); ++x, to += sizeof(Unit)) {
      const std::uint32_t p = from[x];
      const Unit pixel = Unit(red_[(p >> 16) & 0xFF] | green_[(p >> 8) & 0xFF] | blue_[p & 0xFF]);
      // The buffer is plain bytes, and copying avoids writing through a pointer of another type or
      // alignment.
      std::memcpy(to, &pixel, sizeof pixel);
    }
  }
}
