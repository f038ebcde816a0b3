// The screens (monitors) with a scale each, and the one rule that maps places between their
// pixels and the program's units. A screen keeps its top left corner in both (its corner's units
// are its pixels) and measures from there at its own scale, as the better toolkits do: a place on
// a screen stays on that screen whatever the scales, a window beside a screen of 175 % on one of
// 100 % is where the pointer is, and with one screen at (0, 0) it is TScale's mapping itself.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "platform/graphics/Scale.h"

class ScreenLayout {
 public:
  struct Monitor {
    TRect Pixels;  // the screen's area in the system's pixels
    TScale Scale;  // its pixels per unit
  };

  // fallback: the scale of every place while no monitor is known.
  ScreenLayout(std::vector<Monitor> monitors, TScale fallback);

  // Each screen's area in units, in the monitors' order.
  std::vector<TRect> UnitRects() const;
  // The scale of a window at these bounds in units: that of the screen that holds most of it,
  // else of the nearest one.
  TScale ScaleAt(const TRect& units) const;
  // A window's top left corner in pixels for its bounds in units, mapped on the screen that holds
  // most of it; and back, from its bounds in pixels. Unmap after Map gives the corner again.
  TPoint CornerToPixels(const TRect& units) const;
  TPoint CornerToUnits(const TRect& pixels) const;
  // The pointer: a point in pixels mapped on the screen it lies on, else on the nearest one.
  TPoint PointToUnits(TPoint pixels) const;

 private:
  // The monitor for a rectangle (of units or of pixels): the largest overlap, else the nearest;
  // nullptr when none is known.
  const Monitor* Holding(const TRect& r, bool units) const;

  std::vector<Monitor> monitors_;
  TScale fallback_;
};
