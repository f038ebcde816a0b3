// The text engine of Windows.
// Implements: faces found by GDI's font mapper, measured and drawn by GDI into a DIB section.
// Does not: ClearType or any other smoothing.
// Glyphs are drawn without smoothing (NONANTIALIASED_QUALITY): "MS Sans Serif" is a bitmap font
// that has no other look, and classic TrueType text at control sizes was drawn the same way.
// "Wingdings 3" is the system's face where GDI has one by that name, else the library's own
// SymbolFace, as on Linux.
#pragma once

#include <memory>

#include "platform/graphics/TextEngine.h"

class GdiTextEngine : public TextEngine {
 public:
  GdiTextEngine();
  ~GdiTextEngine() override;

  std::shared_ptr<const FontFace> Face(const TFont& font) override;

  // The name of the face that GDI selected for a font (its substitute for a name it lacks).
  AnsiString SelectedName(const TFont& font);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
