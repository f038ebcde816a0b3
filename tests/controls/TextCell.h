// Checks of where a text lies on a surface: the text is drawn alone into a picture of its cell,
// and the surface must show that picture at the expected place and the background elsewhere.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Surface.h"

// The cell of `text` as TextOut draws it: glyphs in the font colour over `background`.
inline TSurface TextCell(const TFont& font, TColor background, const AnsiString& text) {
  TCanvas canvas;
  canvas.Font().Assign(font);
  TSurface cell(canvas.TextWidth(text), canvas.TextHeight(text), ColorToPixel(background));
  canvas.Bind(&cell, {0, 0}, {0, 0, cell.Width(), cell.Height()});
  canvas.Brush().SetColor(background);
  canvas.TextOut(0, 0, text);
  return cell;
}

// The box of the pixels in `area` that are not `background`; empty when there are none.
inline TRect InkBox(const TSurface& surface, const TRect& area, std::uint32_t background) {
  TRect box;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (surface.Pixel(x, y) != background) box = box.Union({x, y, x + 1, y + 1});
  return box;
}

// Whether `area` of `surface` shows `cell` with its top-left corner at `at`, cut to `clip`, and
// `background` everywhere else. All in surface coordinates.
inline ::testing::AssertionResult ShowsCell(const TSurface& surface, const TRect& area, const TSurface& cell, TPoint at,
                                            const TRect& clip, std::uint32_t background) {
  int wrong = 0;
  std::ostringstream first;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) {
      std::uint32_t expected = background;
      if (clip.Contains({x, y}) && cell.Contains(x - at.X, y - at.Y)) expected = cell.Pixel(x - at.X, y - at.Y);
      std::uint32_t actual = surface.Pixel(x, y);
      if (actual == expected) continue;
      if (wrong++ == 0)
        first << " first at (" << x << ", " << y << "): " << std::hex << actual << " instead of " << expected << std::dec;
    }
  if (wrong == 0) return ::testing::AssertionSuccess();
  TRect expectedBox = InkBox(cell, {0, 0, cell.Width(), cell.Height()}, background).Offset(at.X, at.Y).Intersect(clip);
  TRect actualBox = InkBox(surface, area, background);
  return ::testing::AssertionFailure() << wrong << " pixels differ;" << first.str() << "; ink expected in ("
                                       << expectedBox.Left << ", " << expectedBox.Top << ", " << expectedBox.Right
                                       << ", " << expectedBox.Bottom << "), found in (" << actualBox.Left << ", "
                                       << actualBox.Top << ", " << actualBox.Right << ", " << actualBox.Bottom << ")";
}

inline ::testing::AssertionResult ShowsCell(const TSurface& surface, const TRect& area, const TSurface& cell, TPoint at,
                                            std::uint32_t background) {
  return ShowsCell(surface, area, cell, at, area, background);
}
