#include "platform/graphics/TextEngine.h"

#include "platform/core/Exception.h"

namespace {
TextEngine* current = nullptr;
}

FontFace::~FontFace() = default;

TextEngine::~TextEngine() = default;

TextEngine& CurrentTextEngine() {
  if (!current) throw Exception("no text engine has been set");
  return *current;
}

TextEngine* TryCurrentTextEngine() { return current; }

void SetCurrentTextEngine(TextEngine* engine) { current = engine; }
