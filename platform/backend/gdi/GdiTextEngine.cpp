#include "platform/backend/gdi/GdiTextEngine.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <tuple>
#include <vector>

#include "platform/graphics/SymbolFace.h"
#include "platform/text/Text1251.h"
#include "platform/backend/gdi/GdiFont.h"

namespace {

// A height of 0 asks for the default size, which the Linux engine takes as 11 pixels per em.
constexpr int kDefaultHeight = -11;

wchar_t Wide(unsigned char c) { return static_cast<wchar_t>(AnsiCharToUnicode(c)); }

GdiFont::Request RequestFor(const TFont& font) {
  GdiFont::Request request;
  for (char c : font.Name()) request.Name += Wide(static_cast<unsigned char>(c));
  request.Height = font.Height() == 0 ? kDefaultHeight : font.Height();
  request.Bold = font.Style() & fsBold;
  request.Italic = font.Style() & fsItalic;
  // The program's text is 1251 whatever the system's code page: a font of the default character
  // set asks for Cyrillic, so that the mapper picks a face that has it.
  request.Charset = font.Charset() == DEFAULT_CHARSET ? RUSSIAN_CHARSET : font.Charset();
  return request;
}

struct Glyph {
  int Advance = 0;
  GdiFont::Glyph Ink;
};

class GdiFace : public FontFace {
 public:
  explicit GdiFace(const GdiFont::Request& request) : font_(request) {
    const GdiFont::TextMetrics& m = font_.Metrics();
    metrics_.tmHeight = m.Height;
    metrics_.tmAscent = m.Ascent;
    metrics_.tmDescent = m.Descent;
    metrics_.tmInternalLeading = m.InternalLeading;
    metrics_.tmExternalLeading = m.ExternalLeading;
    metrics_.tmAveCharWidth = m.AveCharWidth;
  }

  const TTextMetric& Metrics() const override { return metrics_; }
  int Advance(unsigned char c) const override { return Load(c).Advance; }
  int OverhangLeft(unsigned char c) const override { return Load(c).Ink.Width > 0 ? std::max(0, -Load(c).Ink.Left) : 0; }
  int OverhangRight(unsigned char c) const override {
    const Glyph& g = Load(c);
    return g.Ink.Width > 0 ? std::max(0, g.Ink.Left + g.Ink.Width - g.Advance) : 0;
  }
  int UnderlineRow() const override { return font_.UnderlineRow(); }
  int StrikeOutRow() const override { return font_.StrikeOutRow(); }

  AnsiString SelectedName() const {
    AnsiString name;
    for (wchar_t c : font_.FaceName()) {
      int ansi = UnicodeToAnsiChar(static_cast<char32_t>(c));
      name += ansi < 0 ? '?' : static_cast<char>(ansi);
    }
    return name;
  }

  // Ink only: the canvas has filled the cells already when the background is opaque. A glyph
  // that overhangs its advance reaches into its neighbours' cells, as the whole line drawn by
  // GDI at once does.
  void DrawChar(TSurface& surface, int x, int y, unsigned char c, std::uint32_t pixel,
                const TRect& clip) const override {
    const GdiFont::Glyph& g = Load(c).Ink;
    const int left = x + g.Left;
    TRect box = TRect{left, y, left + g.Width, y + metrics_.tmHeight}.Intersect(clip).Intersect(
        {0, 0, surface.Width(), surface.Height()});
    for (int py = box.Top; py < box.Bottom; ++py) {
      std::uint32_t* out = surface.Row(py);
      std::size_t row = static_cast<std::size_t>(py - y) * g.Width;
      for (int px = box.Left; px < box.Right; ++px)
        if (g.Ink[row + static_cast<std::size_t>(px - left)]) out[px] = pixel;
    }
  }

 private:
  const Glyph& Load(unsigned char c) const {
    std::unique_ptr<Glyph>& loaded = glyphs_[c];
    if (!loaded) {
      loaded = std::make_unique<Glyph>();
      loaded->Advance = font_.Advance(Wide(c));
      loaded->Ink = font_.Draw(Wide(c));
    }
    return *loaded;
  }

  GdiFont font_;
  TTextMetric metrics_;
  // Only the characters drawn or measured: a few dozen of the 256.
  mutable std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

}  // namespace

struct GdiTextEngine::Impl {
  std::map<std::tuple<AnsiString, int, int, int>, std::shared_ptr<const FontFace>> Faces;  // name, height, styles, charset
};

GdiTextEngine::GdiTextEngine() : impl_(std::make_unique<Impl>()) {}

GdiTextEngine::~GdiTextEngine() = default;

std::shared_ptr<const FontFace> GdiTextEngine::Face(const TFont& font) {
  bool symbol = SymbolFace::Serves(font.Name());
  int styles = (font.Style() & fsBold ? 1 : 0) | (font.Style() & fsItalic ? 2 : 0);
  auto key = std::make_tuple(symbol ? AnsiString() : font.Name(), font.Height(), styles, font.Charset());
  auto known = impl_->Faces.find(key);
  if (known != impl_->Faces.end()) return known->second;
  std::shared_ptr<const FontFace> face;
  if (!symbol) {
    face = std::make_shared<GdiFace>(RequestFor(font));
  } else {
    // The system's face where GDI says it has one of that name, asked for with the font's
    // character set and then with any; the library's own drawing where GDI gave another face.
    for (int charset : {font.Charset(), DEFAULT_CHARSET}) {
      GdiFont::Request request = RequestFor(font);
      request.Charset = charset;
      auto gdi = std::make_shared<GdiFace>(request);
      if (SymbolFace::Serves(gdi->SelectedName())) {
        face = gdi;
        break;
      }
    }
    if (!face) face = std::make_shared<SymbolFace>(font.Height());
  }
  return impl_->Faces.emplace(key, std::move(face)).first->second;
}

AnsiString GdiTextEngine::SelectedName(const TFont& font) {
  auto face = Face(font);
  if (auto* gdi = dynamic_cast<const GdiFace*>(face.get())) return gdi->SelectedName();
  return font.Name();
}
