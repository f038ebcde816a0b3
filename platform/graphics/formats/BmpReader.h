// Reads the pictures of TBitmap: uncompressed 24-bit BMP.
#pragma once

#include <cstdint>
#include <span>

#include "platform/graphics/Surface.h"

// An uncompressed 24-bit BMP, with or without its file header, bottom-up or top-down. Raises
// EInvalidGraphic for anything else.
TSurface ReadBmp(std::span<const std::uint8_t> bytes);
