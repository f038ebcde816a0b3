// A picture that a canvas can draw: its pixels and, when it is transparent, the key colour that
// drawing leaves out. TBitmap is one; the canvas needs to know no more of it.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Types.h"
#include "platform/graphics/Surface.h"

class TGraphic : public TObject {
 public:
  virtual const TSurface& Surface() const = 0;
  virtual bool Transparent() const = 0;
  virtual TColor TransparentColor() const = 0;
};
