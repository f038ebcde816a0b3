// What the X server says of its screen before the first window: the scale that its Xft.dpi
// resource asks for, whether the present step can draw on its visual, and the desktop's
// double-click time.
#pragma once

#include <string>

#include "platform/graphics/Scale.h"

class X11Screen {
 public:
  // Reads the default screen of the display in $DISPLAY over a short connection of its own.
  X11Screen();

  // Capped so that the program's smallest window, its compact one of 117 x 83 units, fits the
  // screen.
  TScale Scale() const { return scale_; }
  // The longest time between the presses of a double click: the desktop's Net/DoubleClickTime
  // (XSETTINGS), else the multiClickTime resource, else the classic platform's 500 ms.
  int DoubleClickMs() const { return doubleClickMs_; }
  // Why windows on the screen cannot be drawn; empty when they can.
  const std::string& Problem() const { return problem_; }

  // The scale for a value of Xft.dpi (nullptr: unset): dpi / 96 in quarter steps, 1 to 4.
  // Anything but a positive number counts as 96.
  static TScale ScaleForDpi(const char* value);

 private:
  static constexpr int kDefaultDoubleClickMs = 500;

  TScale scale_;
  int doubleClickMs_ = kDefaultDoubleClickMs;
  std::string problem_;
};
