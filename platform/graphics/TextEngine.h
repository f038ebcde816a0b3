// Finds faces for fonts. The backends provide one (FreeType with fontconfig on Linux) and make
// it current; the canvas measures and draws text through it.
#pragma once

#include <memory>

#include "platform/graphics/Font.h"
#include "platform/graphics/FontFace.h"

class TextEngine {
 public:
  virtual ~TextEngine();
  // The face for a font's name, height and style, cached; an unknown name falls back to a
  // default face and never fails.
  virtual std::shared_ptr<const FontFace> Face(const TFont& font) = 0;
};

// The engine in use; raises Exception when none has been set.
TextEngine& CurrentTextEngine();
TextEngine* TryCurrentTextEngine();
void SetCurrentTextEngine(TextEngine* engine);
