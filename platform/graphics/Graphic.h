// A picture that a canvas can draw: its pixels and, when it is transparent, the key colour that
// drawing leaves out. TBitmap is one; the canvas needs to know no more of it.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Types.h"
#include "platform/graphics/Scale.h"
#include "platform/graphics/Surface.h"

class TGraphic : public TObject {
 public:
  virtual const TSurface& Surface() const = 0;
  // The picture drawn for a scale other than 1 by the code that draws it at 1, or nullptr: the
  // canvas then enlarges Surface().
  virtual const TSurface* SurfaceFor(TScale scale) const {
    (void)scale;
    return nullptr;
  }
  virtual bool Transparent() const = 0;
  virtual TColor TransparentColor() const = 0;
};
