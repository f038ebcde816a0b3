// Zorvik's icon, drawn by shapes at any size: the resource generator draws the icon file's
// sizes and the desktop theme's PNGs with it, and the program draws the window's icon with it
// at the screen's scale.
#pragma once

#include "platform/graphics/Surface.h"

// size x size pixels, 0xAARRGGBB, every one opaque: the window in small, four blue tiles (the
// last one run out) on the sky-blue panel with a dark frame.
TSurface DrawAppIcon(int size);
