// The main window's own colours (0x00BBGGRR) and its two widths. The form description writes
// the same numbers.
#pragma once

#include "platform/core/Types.h"

constexpr TColor kRunningBlue = 15247987;  // a running tile, a lit button
constexpr TColor kRanOutOrange = 5614335;  // a tile whose countdown has run out

constexpr int kCompactWidth = 117;   // the tiles and the three buttons
constexpr int kExpandedWidth = 448;  // with the settings
