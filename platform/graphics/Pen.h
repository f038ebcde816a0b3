// The outline of a canvas: a solid line of a colour and a width in pixels.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Types.h"

class TPen : public TObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  // A width below 1 draws as 1, as the classic pens do.
  int Width() const { return width_; }
  void SetWidth(int width) { width_ = width; }

 private:
  TColor color_ = clBlack;
  int width_ = 1;
};
