// Where a top-level window may open: a saved position can lie on a screen that is no longer there.
#pragma once

#include <vector>

#include "platform/core/Types.h"

// The smallest piece of a window that must lie on a screen for a person to see and grab it.
constexpr int kGrabbableSize = 20;

// The top left corner at which a window of the given size, asked for at (left, top), opens:
// unchanged while a kGrabbableSize square of it falls on one of the screens (or when no screen
// is known); otherwise the nearest place where it lies wholly on the nearest screen.
TPoint KeepReachable(int left, int top, int width, int height, const std::vector<TRect>& screens);
