// Finds faces for fonts. The backends provide one (FreeType with fontconfig on Linux) and make
// it current; the canvas measures and draws text through it.
#pragma once

#include <memory>

#include "platform/graphics/Font.h"
#include "platform/graphics/FontFace.h"
#include "platform/graphics/Scale.h"

class TextEngine {
 public:
  virtual ~TextEngine();
  // The face for a font's name, height and style, cached; an unknown name falls back to a
  // default face and never fails.
  virtual std::shared_ptr<const FontFace> Face(const TFont& font) = 0;
  // The face that draws the font on a screen of the scale: the font at scale.FontHeight of its
  // height (the face itself at 1), `smaller` pixels less (never below one). An engine whose faces
  // snap to a bitmap font's sizes scales the size that the font has at 1 instead, so that the text
  // keeps its proportions.
  virtual std::shared_ptr<const FontFace> FaceAt(const TFont& font, TScale scale, int smaller = 0);
};

// A font height (either sign) `smaller` pixels less in magnitude, never below one; 0 stays 0.
int SmallerHeight(int height, int smaller);

// The engine in use; raises Exception when none has been set.
TextEngine& CurrentTextEngine();
TextEngine* TryCurrentTextEngine();
void SetCurrentTextEngine(TextEngine* engine);
