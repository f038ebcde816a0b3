/*
 * Folds ASCII case for name matching, resolves colours and combines rectangles, all without shared
 * state.
 */
#include "platform/core/Types.h"

#include <algorithm>

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

}  // namespace

AnsiString LowerCase(std::string_view name) {
  AnsiString lower(name);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

bool SameText(std::string_view a, std::string_view b) {
  // Texts of different lengths compare unequal, because both ends are given.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::uint32_t ColorToRGB(TColor color) {
  auto value = static_cast<std::uint32_t>(color);
  // Only a high byte of exactly 0xFF marks a system colour; any other is dropped, so 0x02F0CAA6
  // gives 0xF0CAA6.
  if ((value & 0xFF000000u) != 0xFF000000u) return value & 0x00FFFFFFu;
  switch (value & 0xFFu) {
    case 0x05: return 0xFFFFFF;  // window
    case 0x08: return 0x000000;  // window text
    case 0x0D: return 0xFF9933;  // selected text background
    case 0x0E: return 0xFFFFFF;  // selected text
    case 0x0F: return 0xF0F0F0;  // button face
    case 0x10: return 0xA0A0A0;  // button shadow
    case 0x14: return 0xFFFFFF;  // button highlight
    case 0x17: return 0x000000;  // info text
    case 0x18: return 0xE1FFFF;  // info background
    default: return 0x000000;
  }
}

TRect TRect::Intersect(const TRect& o) const {
  TRect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
  // Rectangles that only touch have no overlap: {0,0,10,10} and {10,0,20,10} meet at Left = Right
  // = 10 and give the all-zero rectangle.
  if (r.IsEmpty()) return {};
  return r;
}

TRect TRect::Union(const TRect& o) const {
  // Without this, an all-zero rectangle would stretch the box to the origin.
  if (IsEmpty()) return o;
  if (o.IsEmpty()) return *this;
  return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right), std::max(Bottom, o.Bottom)};
}
