#include "platform/os/ScreenPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Saved positions reach the whole 32-bit range, where left + width overflows an int.
struct Span {
  std::int64_t Begin;
  std::int64_t End;
};

std::int64_t Overlap(Span a, Span b) { return std::min(a.End, b.End) - std::max(a.Begin, b.Begin); }

// How far a span lies outside another along one axis; 0 when they meet.
std::int64_t Gap(Span a, Span b) { return std::max<std::int64_t>({0, b.Begin - a.End, a.Begin - b.End}); }

// The start of a span of the given length moved as little as possible into [begin, end); a span
// longer than the screen starts at the screen's start.
std::int64_t Clamp(std::int64_t start, std::int64_t length, Span screen) {
  return std::max(screen.Begin, std::min(start, screen.End - length));
}

}  // namespace

TPoint KeepReachable(int left, int top, int width, int height, const std::vector<TRect>& screens) {
  const Span x{left, std::int64_t{left} + width};
  const Span y{top, std::int64_t{top} + height};
  const std::int64_t needX = std::min(kGrabbableSize, width);
  const std::int64_t needY = std::min(kGrabbableSize, height);

  const TRect* nearest = nullptr;
  double nearestDistance = std::numeric_limits<double>::infinity();
  for (const TRect& screen : screens) {
    const Span sx{screen.Left, screen.Right};
    const Span sy{screen.Top, screen.Bottom};
    if (Overlap(x, sx) >= needX && Overlap(y, sy) >= needY) return {left, top};
    // Squared gaps of 32-bit spans overflow 64 bits.
    const double dx = static_cast<double>(Gap(x, sx));
    const double dy = static_cast<double>(Gap(y, sy));
    const double distance = dx * dx + dy * dy;
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = &screen;
    }
  }
  if (!nearest) return {left, top};
  return {static_cast<int>(Clamp(left, width, {nearest->Left, nearest->Right})),
          static_cast<int>(Clamp(top, height, {nearest->Top, nearest->Bottom}))};
}
