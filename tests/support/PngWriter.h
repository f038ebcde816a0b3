// Writes a surface to a PNG file so that a person can look at what a test saw.
#pragma once

#include <string>

#include "platform/graphics/Surface.h"

// Returns false when the file cannot be written.
bool WritePng(const TSurface& surface, const std::string& path);

// The folder for such files, created on first use (build/test-output).
std::string TestOutputPath(const std::string& fileName);
