/*
 * Keeps the pointer to the engine in use, without owning it, and supplies the default way to get a
 * scaled face: Face is asked for a temporary font of adjusted height.
 */
#include "platform/graphics/TextEngine.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Exception.h"

namespace {
TextEngine* current = nullptr;
}

FontFace::~FontFace() = default;

TextEngine::~TextEngine() = default;

std::shared_ptr<const FontFace> TextEngine::FaceAt(const TFont& font, TScale scale, int smaller) {
  if (scale.IsOne() && smaller <= 0) return Face(font);
  TFont scaled;
  scaled.Assign(font);
  // Scaling comes before the reduction, so `smaller` counts screen pixels: -11 at 1.25 becomes
  // -13, and 1 less gives -12.
  scaled.SetHeight(SmallerHeight(scale.FontHeight(font.Height()), smaller));
  return Face(scaled);
}

int SmallerHeight(int height, int smaller) {
  if (height == 0 || smaller <= 0) return height;
  const int magnitude = std::max(std::abs(height) - smaller, 1);
  return height < 0 ? -magnitude : magnitude;
}

TextEngine& CurrentTextEngine() {
  if (!current) throw Exception("no text engine has been set");
  return *current;
}

TextEngine* TryCurrentTextEngine() { return current; }

void SetCurrentTextEngine(TextEngine* engine) { current = engine; }
