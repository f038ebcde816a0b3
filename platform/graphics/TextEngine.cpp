#include "platform/graphics/TextEngine.h"

#include "platform/core/Exception.h"

namespace {
TextEngine* current = nullptr;
}

FontFace::~FontFace() = default;

TextEngine::~TextEngine() = default;

std::shared_ptr<const FontFace> TextEngine::FaceAt(const TFont& font, TScale scale) {
  if (scale.IsOne()) return Face(font);
  TFont scaled;
  scaled.Assign(font);
  scaled.SetHeight(scale.FontHeight(font.Height()));
  return Face(scaled);
}

TextEngine& CurrentTextEngine() {
  if (!current) throw Exception("no text engine has been set");
  return *current;
}

TextEngine* TryCurrentTextEngine() { return current; }

void SetCurrentTextEngine(TextEngine* engine) { current = engine; }
