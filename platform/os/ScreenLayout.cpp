/*
 * Maps window corners and the pointer between units and pixels in two steps: Holding picks the
 * monitor for the rectangle, then the axis helpers scale the distance from that monitor's corner.
 * With no monitor known, the fallback scale maps the whole coordinate instead.
 */
#include "platform/os/ScreenLayout.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

int Clamped(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// Along one axis, from a screen's corner at `origin` (the same in units and pixels).
int AxisToPixels(int units, int origin, TScale scale) {
  // The difference is taken in 64 bits, since two ints far apart overflow an int. At scale 2 with
  // origin 1920, unit 2020 lies 100 from the corner and becomes pixel 2120.
  return Clamped(std::int64_t{origin} + scale.Map(Clamped(std::int64_t{units} - origin)));
}
int AxisToUnits(int pixels, int origin, TScale scale) {
  return Clamped(std::int64_t{origin} + scale.Unmap(Clamped(std::int64_t{pixels} - origin)));
}

// Only the far edges change: pixels 0 to 3840 at scale 2 are units 0 to 1920, so a neighbour that
// starts at 3840 leaves units between them that belong to neither screen.
TRect UnitRect(const ScreenLayout::Monitor& m) {
  const TRect& p = m.Pixels;
  return {p.Left, p.Top, AxisToUnits(p.Right, p.Left, m.Scale), AxisToUnits(p.Bottom, p.Top, m.Scale)};
}

std::int64_t Overlap(std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1) {
  return std::max<std::int64_t>(0, std::min(a1, b1) - std::max(a0, b0));
}
std::int64_t Gap(std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1) {
  return std::max<std::int64_t>({0, b0 - a1, a0 - b1});
}

}  // namespace

ScreenLayout::ScreenLayout(std::vector<Monitor> monitors, TScale fallback)
    : monitors_(std::move(monitors)), fallback_(fallback) {}

std::vector<TRect> ScreenLayout::UnitRects() const {
  std::vector<TRect> rects;
  for (const Monitor& m : monitors_) rects.push_back(UnitRect(m));
  return rects;
}

const ScreenLayout::Monitor* ScreenLayout::Holding(const TRect& r, bool units) const {
  const Monitor* best = nullptr;
  std::int64_t bestArea = 0;
  double nearest = std::numeric_limits<double>::infinity();
  // A window of no size still lies somewhere: its corner's pixel.
  const std::int64_t right = std::max<std::int64_t>(r.Right, std::int64_t{r.Left} + 1);
  const std::int64_t bottom = std::max<std::int64_t>(r.Bottom, std::int64_t{r.Top} + 1);
  for (const Monitor& m : monitors_) {
    const TRect s = units ? UnitRect(m) : m.Pixels;
    const std::int64_t area = Overlap(r.Left, right, s.Left, s.Right) * Overlap(r.Top, bottom, s.Top, s.Bottom);
    if (area > bestArea) {
      bestArea = area;
      best = &m;
    }
    // Distance matters only until a screen overlaps. Both comparisons are strict, so the earlier
    // monitor wins a tie.
    if (bestArea > 0) continue;
    const auto dx = static_cast<double>(Gap(r.Left, right, s.Left, s.Right));
    const auto dy = static_cast<double>(Gap(r.Top, bottom, s.Top, s.Bottom));
    if (dx * dx + dy * dy < nearest) {
      nearest = dx * dx + dy * dy;
      best = &m;
    }
  }
  return best;
}

TScale ScreenLayout::ScaleAt(const TRect& units) const {
  const Monitor* m = Holding(units, true);
  return m ? m->Scale : fallback_;
}

// The whole rectangle chooses the monitor, so the corner may lie outside it: Left 1900 on a screen
// from 1920 at scale 2 gives 1920 - 40 = 1880.
TPoint ScreenLayout::CornerToPixels(const TRect& units) const {
  const Monitor* m = Holding(units, true);
  if (!m) return fallback_.Map(TPoint{units.Left, units.Top});
  return {AxisToPixels(units.Left, m->Pixels.Left, m->Scale), AxisToPixels(units.Top, m->Pixels.Top, m->Scale)};
}

TPoint ScreenLayout::CornerToUnits(const TRect& pixels) const {
  const Monitor* m = Holding(pixels, false);
  if (!m) return fallback_.Unmap(TPoint{pixels.Left, pixels.Top});
  return {AxisToUnits(pixels.Left, m->Pixels.Left, m->Scale), AxisToUnits(pixels.Top, m->Pixels.Top, m->Scale)};
}

// Holding widens the empty rectangle to one pixel, so x = 1920 belongs to the screen starting
// there, not to the one ending there.
TPoint ScreenLayout::PointToUnits(TPoint pixels) const { return CornerToUnits({pixels.X, pixels.Y, pixels.X, pixels.Y}); }
