/*
 * Converts between units and pixels in integer arithmetic on quarters, widened to 64 bits so that
 * products cannot overflow. Map and Unmap share a floor division, which keeps rounding uniform
 * across zero.
 */
#include "platform/graphics/Scale.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// C++ division truncates towards zero, so a negative inexact quotient needs one less: -3 / 4 gives
// 0, and this gives -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int ToInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

TScale TScale::FromQuarters(int quarters) { return TScale(std::clamp(quarters, kMinQuarters, kMaxQuarters)); }

TScale TScale::ForDpi(double dpi) {
  // Written as a negation so that NaN fails it too.
  if (!(dpi > 0) || !std::isfinite(dpi)) return {};
  double quarters = std::floor(dpi * 4 / 96 + 0.5);
  // Capped while still a double, because converting one too large for int is undefined.
  return FromQuarters(static_cast<int>(std::min(quarters, double{kMaxQuarters})));
}

TScale TScale::FittingIn(int w, int h, int screenW, int screenH) const {
  TScale s = *this;
  // 800 x 600 units at 2 on a 1366 x 768 screen step down to 1.25, which takes 1000 x 750.
  while (s.quarters_ > kMinQuarters && ((screenW > 0 && s.Map(w) > screenW) || (screenH > 0 && s.Map(h) > screenH)))
    --s.quarters_;
  return s;
}

int TScale::Map(int v) const { return ToInt(FloorDiv(std::int64_t{v} * quarters_ + 2, 4)); }

// At 1.25, unit 3 maps to pixel 4, and (16 + 1) / 5 gives 3 again.
int TScale::Unmap(int d) const { return ToInt(FloorDiv(std::int64_t{d} * 4 + 1, quarters_)); }

int TScale::LineWidth(int w) const { return std::max(1, static_cast<int>(std::int64_t{w} * quarters_ / 4)); }

int TScale::FontHeight(int h) const {
  const auto magnitude = static_cast<int>(std::min<std::int64_t>(std::int64_t{h < 0 ? -std::int64_t{h} : h} * quarters_ / 4, INT_MAX));
  return h < 0 ? -magnitude : magnitude;
}
