// One font at one size, as a text engine renders it: metrics, advances and glyphs of 1251 text.
#pragma once

#include <cstdint>

#include "platform/graphics/Surface.h"
#include "platform/core/Types.h"

// Pixel metrics of a face, named as the classic text-metric record names them.
struct TTextMetric {
  int tmHeight = 0;  // tmAscent + tmDescent: the height of a character cell
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;  // tmHeight minus the em size
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
};

class FontFace {
 public:
  virtual ~FontFace();
  virtual const TTextMetric& Metrics() const = 0;
  virtual int Advance(unsigned char ansiChar) const = 0;
  // Draws one 1251 character whose cell's top-left corner is at (x, y) on the surface, in
  // `pixel`, touching nothing outside clip (surface coordinates) nor outside its cell (the
  // advance wide, tmHeight high); GDI's glyphs may overhang the advance to either side.
  virtual void DrawChar(TSurface& surface, int x, int y, unsigned char ansiChar, std::uint32_t pixel,
                        const TRect& clip) const = 0;
  // How far a character's ink reaches past its cell, to the left of the pen and to the right of
  // its advance; 0 where it keeps inside (FreeType's faces here). GDI's glyphs may overhang.
  virtual int OverhangLeft(unsigned char) const { return 0; }
  virtual int OverhangRight(unsigned char) const { return 0; }
  // Rows, counted from the cell's top, of the underline and the strike-out line (1 pixel each).
  virtual int UnderlineRow() const = 0;
  virtual int StrikeOutRow() const = 0;
};
