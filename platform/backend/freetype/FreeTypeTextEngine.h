// The text engine of the Linux backends.
// Implements: faces found through fontconfig, rendered by FreeType with the font's own hinting
//   and grayscale antialiasing; the classic names mapped to metric-compatible free faces.
// Does not: subpixel (LCD) smoothing or the desktop's font settings; glyphs from another face
//   (a character the face lacks shows its missing-glyph shape, as on Windows).
// Monochrome glyphs lose their bold stems at these sizes, and the autohinter widens the advances
// that keep the faces metric-compatible with the classic ones, so neither is used. "MS Sans Serif"
// keeps to the em sizes of the bitmap font it stands for; "Wingdings 3" is the library's own
// SymbolFace.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/TextEngine.h"

class FreeTypeTextEngine : public TextEngine {
 public:
  FreeTypeTextEngine();
  ~FreeTypeTextEngine() override;

  std::shared_ptr<const FontFace> Face(const TFont& font) override;
  // "MS Sans Serif" at a scale: its em at 1 (one of the bitmap sizes) times the scale, unsnapped.
  std::shared_ptr<const FontFace> FaceAt(const TFont& font, TScale scale, int smaller = 0) override;

  // The font file that a name and style resolve to, after the mapping of the classic Windows
  // names and the fallbacks.
  std::string FontFile(const AnsiString& name, TFontStyles style);

  // Gives back fontconfig's configuration, which only the search for a face of a new name or
  // style needs (about half a megabyte); such a search loads it again. For a program that goes
  // idle with its faces found.
  void Idle();
  // Gives back what fontconfig keeps for the whole process, as a program's last act, so that a
  // leak checker sees none of it; an engine used after it loads the configuration again.
  static void ReleaseFontconfig();

 private:
  std::shared_ptr<const FontFace> FindFace(const TFont& font, bool snap = true);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};
