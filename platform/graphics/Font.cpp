/*
 * Holds a font's attributes behind setters that return early when the value is unchanged, so that
 * OnChange fires only for a real change. Size is not stored: it is worked out from the height in
 * pixels, and SetSize goes back through SetHeight.
 */
#include "platform/graphics/Font.h"

#include <cstdint>
#include <cstdlib>

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  // Widened first, since the product of two ints can exceed 32 bits.
  std::int64_t n = static_cast<std::int64_t>(a) * b;
  std::int64_t d = c;
  std::int64_t q = (std::llabs(n) + std::llabs(d) / 2) / std::llabs(d);
  return static_cast<int>((n < 0) != (d < 0) ? -q : q);
}

void TFont::Changed() {
  if (OnChange) OnChange(this);
}

void TFont::SetName(const AnsiString& name) {
  if (name_ == name) return;
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height_ == height) return;
  height_ = height;
  Changed();
}

int TFont::Size() const { return -MulDiv(height_, 72, ScreenPixelsPerInch); }

// The minus makes the height an em size: 8 points give (768 + 36) / 72 = 11, stored as -11, which
// Size turns back into 8.
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, ScreenPixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles style) {
  if (style_ == style) return;
  style_ = style;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color_ == color) return;
  color_ = color;
  Changed();
}

void TFont::SetCharset(int charset) {
  if (charset_ == charset) return;
  charset_ = charset;
  Changed();
}

void TFont::Assign(const TFont& other) {
  if (&other == this) return;
  // Compared before the copy, because afterwards the fields would always match.
  bool differs = name_ != other.name_ || height_ != other.height_ || style_ != other.style_ ||
                 color_ != other.color_ || charset_ != other.charset_;
  name_ = other.name_;
  height_ = other.height_;
  style_ = other.style_;
  color_ = other.color_;
  charset_ = other.charset_;
  if (differs) Changed();
}
