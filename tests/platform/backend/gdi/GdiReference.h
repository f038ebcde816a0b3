// GDI's own drawing of a whole line of text in one ExtTextOutW call, kept apart from the class
// library's headers (windows.h takes some of their names for macros).
#pragma once

#include <string>
#include <vector>

struct GdiReference {
  int Width = 0;   // the line's extent
  int Height = 0;  // tmHeight
  std::vector<bool> Ink;
  bool At(int x, int y) const { return Ink[static_cast<std::size_t>(y) * Width + x]; }
};

struct GdiMetrics {
  int Height = 0;
  int Ascent = 0;
  int Descent = 0;
  int InternalLeading = 0;
};

// GetTextMetricsW of the font asked for as the engine asks for it.
GdiMetrics MetricsWithGdi(const std::wstring& face, int height);

// The font asked for as the engine asks for it: Cyrillic character set, no smoothing. Each
// character is placed at the advance given for it (Wine places a line's glyphs at fractional
// positions of its own when left to itself; Windows at the characters' whole advances).
GdiReference DrawWithGdi(const std::wstring& face, int height, bool underline, const std::wstring& text,
                         const std::vector<int>& advances);
