// A face that the library draws itself, for the symbol font "Wingdings 3", which free systems
// lack: its character "1" is a right-pointing filled triangle; every other character is an
// empty cell. Its metrics follow the default sans face, so it lines up with the text around it.
#pragma once

#include "platform/graphics/FontFace.h"
#include "platform/core/Types.h"

class SymbolFace : public FontFace {
 public:
  // The font height as TFont keeps it: negative the em size, positive the cell height.
  explicit SymbolFace(int height);

  // Whether a font name is one that this face stands in for (any case).
  static bool Serves(const AnsiString& fontName);

  const TTextMetric& Metrics() const override { return metrics_; }
  int Advance(unsigned char ansiChar) const override;
  void DrawChar(TSurface& surface, int x, int y, unsigned char ansiChar, std::uint32_t pixel,
                const TRect& clip) const override;
  int UnderlineRow() const override { return underlineRow_; }
  int StrikeOutRow() const override { return strikeOutRow_; }

  // The triangle's box within the cell of "1": its left column, top row, width and height.
  TRect TriangleBox() const { return triangle_; }

 private:
  int em_ = 0;
  TTextMetric metrics_;
  int underlineRow_ = 0;
  int strikeOutRow_ = 0;
  int triangleAdvance_ = 0;
  int blankAdvance_ = 0;
  TRect triangle_;
};
