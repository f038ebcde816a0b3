// The controls' own colours (0x00BBGGRR) and line widths, by name: their XP look. The form
// description writes the same numbers.
#pragma once

#include "platform/core/Types.h"

constexpr TColor kFrameGrey = 12114135;          // an XP panel's border, a disabled edit box's rings
constexpr TColor kEditFrameBlue = 12558207;      // an enabled edit box's rings
constexpr TColor kPanelCaptionBlue = 13652736;   // an XP panel's caption
constexpr TColor kGreenGrey = 10795396;          // a select button under the pointer and pressed
constexpr TColor kCheckFrameBlue = 8409119;      // dark steel blue around both check-box faces
constexpr TColor kCheckDisabledGrey = 12568783;  // light warm grey outline of the disabled box

// Line widths in pixels.
constexpr int kThinLine = 1;          // the default border of the XP controls
constexpr int kEditRingsMost = 3;     // an edit box has 1 to 3 rings
constexpr int kPanelBorderMost = 10;  // an XP panel's border is 1 to 10 wide
