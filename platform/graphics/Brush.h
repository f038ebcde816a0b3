// The fill of a canvas: a colour, or nothing at all (bsClear) for text backgrounds and shapes.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Types.h"

enum TBrushStyle { bsSolid, bsClear };

class TBrush : public TObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style) { style_ = style; }

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};
