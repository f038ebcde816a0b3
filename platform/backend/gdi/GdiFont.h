// One GDI font in a memory device context of its own: what the text engine asks of GDI, in plain
// types, so that windows.h stays out of the files that include the class library's headers.
#pragma once

#include <memory>
#include <string>
#include <vector>

class GdiFont {
 public:
  struct Request {
    std::wstring Name;
    int Height = 0;  // the classic rule: negative the character height, positive the cell height
    bool Bold = false;
    bool Italic = false;
    int Charset = 0;
  };
  struct TextMetrics {
    int Height = 0;
    int Ascent = 0;
    int Descent = 0;
    int InternalLeading = 0;
    int ExternalLeading = 0;
    int AveCharWidth = 0;
  };

  // Never fails for a name that the system lacks: GDI's font mapper gives its substitute.
  explicit GdiFont(const Request& request);
  ~GdiFont();
  GdiFont(const GdiFont&) = delete;
  GdiFont& operator=(const GdiFont&) = delete;

  const TextMetrics& Metrics() const { return metrics_; }
  // The face that the mapper selected.
  const std::wstring& FaceName() const { return faceName_; }
  int Advance(wchar_t c) const;
  // Where GDI inks a character drawn with its cell's top-left corner at the pen: Width columns
  // from Left (from the pen; a glyph may overhang its advance on either side) by
  // Metrics().Height rows, row by row.
  struct Glyph {
    int Left = 0;
    int Width = 0;
    std::vector<bool> Ink;
  };
  Glyph Draw(wchar_t c) const;
  // The rows, from the cell's top, where GDI draws its underline and strike-out lines.
  int UnderlineRow() const { return underlineRow_; }
  int StrikeOutRow() const { return strikeOutRow_; }

 private:
  struct Handles;
  int LineRow(const Request& request, bool underline) const;

  std::unique_ptr<Handles> handles_;
  TextMetrics metrics_;
  int overhang_ = 0;
  std::wstring faceName_;
  int underlineRow_ = 0;
  int strikeOutRow_ = 0;
};
