// Reads the pictures of TIcon: the 32-bit images of a Windows icon file.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/Surface.h"

// The 32-bit images in file order, pixels 0xAARRGGBB; entries of other depths and compressed
// ones are left out. Raises EInvalidGraphic when the file is damaged or holds no such image.
std::vector<TSurface> ReadIco(std::span<const std::uint8_t> bytes);
