#include "platform/backend/freetype/FreeTypeTextEngine.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/graphics/SymbolFace.h"
#include "platform/text/Text1251.h"

namespace {

// The default face stands in for the classic Windows sans faces it is metric-compatible with,
// and for every name that the system does not have.
constexpr const char* kDefaultFamily = "Liberation Sans";
constexpr const char* kFallbackFamily = "DejaVu Sans";
constexpr const char* kMappedNames[] = {"MS Sans Serif", "Arial"};
constexpr int kDefaultEmPixels = 11;
constexpr int kLargestEmPixels = 1000;
// "MS Sans Serif" is a bitmap font with these em sizes (8 to 24 points at 96 pixels per inch).
// The classic font mapper takes the largest of them that is not above the asked size, so -12
// looks like -11; a height between them is rounded down the same way here.
constexpr const char* kBitmapSansName = "MS Sans Serif";
constexpr int kBitmapSansEms[] = {11, 13, 16, 19, 24, 32};

int CeilDiv(long a, long b) { return static_cast<int>((a + b - 1) / b); }
int RoundDiv(long a, long b) { return static_cast<int>(a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b)); }

struct Library {
  FT_Library handle = nullptr;
  Library() {
    if (FT_Init_FreeType(&handle) != 0) throw Exception("FreeType cannot be initialised");
  }
  ~Library() { FT_Done_FreeType(handle); }
};

struct FaceFile {
  std::string Path;
  int Index = 0;
  bool SyntheticBold = false;
  bool SyntheticItalic = false;
};

// The first family of the list that fontconfig really has, in the requested style.
bool MatchFamily(const std::string& family, bool bold, bool italic, FaceFile& file) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  bool same = false;
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (SameText(reinterpret_cast<const char*>(name), family)) same = true;
  FcChar8* path = nullptr;
  if (same && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    file.Path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, &file.Index);
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    file.SyntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    file.SyntheticItalic = italic && slant == FC_SLANT_ROMAN;
  } else {
    same = false;
  }
  FcPatternDestroy(match);
  return same;
}

struct Glyph {
  int Advance = 0;
  int Left = 0;  // from the pen position
  int Top = 0;   // from the cell's top
  int Width = 0;
  int Rows = 0;
  std::vector<std::uint8_t> Coverage;  // 0..255, Width * Rows
};

// FreeType maps a font file whole, and the kernel maps the neighbours of every page it reads:
// most of two 400 KB files stayed resident for a few dozen glyphs. Read through this stream, only
// the tables that FreeType keeps and the glyphs it loads take memory.
class FileStream {
 public:
  explicit FileStream(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
      if (fd >= 0) close(fd);
      throw Exception("Cannot open the font file " + path);
    }
    rec_.descriptor.value = fd;
    rec_.size = static_cast<unsigned long>(st.st_size);
    rec_.read = Read;
    rec_.close = Close;
  }
  ~FileStream() { Close(&rec_); }
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  // FreeType closes the stream when the face that it was opened with is done.
  FT_Stream Stream() { return &rec_; }

 private:
  // A count of 0 asks only whether the offset lies within the file.
  static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return offset > stream->size ? 1 : 0;
    ssize_t got = pread(static_cast<int>(stream->descriptor.value), buffer, count, static_cast<off_t>(offset));
    return got < 0 ? 0 : static_cast<unsigned long>(got);
  }
  static void Close(FT_Stream stream) {
    if (stream->descriptor.value >= 0) close(static_cast<int>(stream->descriptor.value));
    stream->descriptor.value = -1;
  }

  FT_StreamRec rec_{};
};

// A font file opened once, with the measures of its design. The faces of every height share it,
// each with a size of its own: the tables FreeType keeps are read once per file.
class OpenFile {
 public:
  OpenFile(std::shared_ptr<Library> library, const FaceFile& file) : library_(std::move(library)), stream_(file.Path) {
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream_.Stream();
    if (FT_Open_Face(library_->handle, &args, file.Index, &face_) != 0)
      throw Exception("Cannot open the font file " + file.Path);
    ReadDesignMetrics();
  }
  ~OpenFile() { FT_Done_Face(face_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  FT_Face Handle() const { return face_; }

  // In font units.
  struct DesignMetrics {
    long Units = 2048;
    long Ascender = 0;
    long Descender = 0;
    long LineGap = 0;
    long UnderlinePosition = 0;
    long StrikeOutPosition = 0;
    long AverageWidth = 0;
  };
  const DesignMetrics& Design() const { return design_; }

 private:
  void ReadDesignMetrics() {
    DesignMetrics& d = design_;
    d.Units = face_->units_per_EM ? face_->units_per_EM : 2048;
    d.Ascender = face_->ascender;
    d.Descender = -face_->descender;
    d.UnderlinePosition = -face_->underline_position;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
    // The classic text metrics come from the Windows ascent and descent of the OS/2 table.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      d.Ascender = os2->usWinAscent;
      d.Descender = os2->usWinDescent;
      d.StrikeOutPosition = os2->yStrikeoutPosition;
      d.AverageWidth = os2->xAvgCharWidth;
    }
    if (hhea)
      d.LineGap = std::max<long>(0, hhea->Line_Gap - ((d.Ascender + d.Descender) - (hhea->Ascender - hhea->Descender)));
    if (d.StrikeOutPosition <= 0) d.StrikeOutPosition = d.Ascender / 3;
    if (d.UnderlinePosition <= 0) d.UnderlinePosition = d.Units / 10;
  }

  std::shared_ptr<Library> library_;
  FileStream stream_;
  FT_Face face_ = nullptr;
  DesignMetrics design_;
};

class FreeTypeFace : public FontFace {
 public:
  FreeTypeFace(std::shared_ptr<const OpenFile> file, const FaceFile& name, int height, bool bitmapSizes)
      : file_(std::move(file)), synthetic_(name) {
    if (FT_New_Size(file_->Handle(), &size_) != 0) throw Exception("Cannot size the font " + name.Path);
    int em = EmPixelsFor(height);
    SetEmPixels(bitmapSizes ? BitmapEm(em) : em);
  }
  ~FreeTypeFace() override { FT_Done_Size(size_); }
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;

  const TTextMetric& Metrics() const override { return metrics_; }
  int Advance(unsigned char c) const override { return Load(c).Advance; }
  int UnderlineRow() const override { return underlineRow_; }
  int StrikeOutRow() const override { return strikeOutRow_; }

  void DrawChar(TSurface& surface, int x, int y, unsigned char c, std::uint32_t pixel,
                const TRect& clip) const override {
    const Glyph& g = Load(c);
    TRect cell = TRect{x, y, x + g.Advance, y + metrics_.tmHeight}.Intersect(clip);
    TRect box = TRect{x + g.Left, y + g.Top, x + g.Left + g.Width, y + g.Top + g.Rows}.Intersect(cell);
    for (int py = box.Top; py < box.Bottom; ++py) {
      const std::uint8_t* row = g.Coverage.data() + static_cast<std::size_t>(py - y - g.Top) * g.Width;
      std::uint32_t* out = surface.Row(py);
      for (int px = box.Left; px < box.Right; ++px) {
        unsigned a = row[px - x - g.Left];
        if (a == 0) continue;
        out[px] = a == 255 ? pixel : BlendPixel(out[px], pixel, a);
      }
    }
  }

 private:
  // Whole pixels that hold the font's declared extent above and below the baseline.
  int CellFor(int em) const {
    const auto& d = file_->Design();
    return CeilDiv(d.Ascender * em, d.Units) + CeilDiv(d.Descender * em, d.Units);
  }

  // A negative height is the em size; a positive one the cell height, met by the largest em
  // whose cell fits.
  int EmPixelsFor(int height) const {
    if (height == 0) return kDefaultEmPixels;
    if (height < 0) return std::min(-height, kLargestEmPixels);
    const auto& d = file_->Design();
    int em = std::clamp(static_cast<int>(static_cast<long>(height) * d.Units / (d.Ascender + d.Descender)), 1, kLargestEmPixels);
    while (em > 1 && CellFor(em) > height) --em;
    while (em < kLargestEmPixels && CellFor(em + 1) <= height) ++em;
    return em;
  }

  static int BitmapEm(int em) {
    if (em < kBitmapSansEms[0] || em > std::end(kBitmapSansEms)[-1]) return em;
    return *(std::upper_bound(std::begin(kBitmapSansEms), std::end(kBitmapSansEms), em) - 1);
  }

  void SetEmPixels(int em) {
    FT_Activate_Size(size_);
    FT_Set_Pixel_Sizes(file_->Handle(), 0, static_cast<FT_UInt>(em));
    const auto& d = file_->Design();
    metrics_.tmAscent = CeilDiv(d.Ascender * em, d.Units);
    metrics_.tmDescent = CeilDiv(d.Descender * em, d.Units);
    metrics_.tmHeight = metrics_.tmAscent + metrics_.tmDescent;
    metrics_.tmInternalLeading = metrics_.tmHeight - em;
    metrics_.tmExternalLeading = RoundDiv(d.LineGap * em, d.Units);
    metrics_.tmAveCharWidth = d.AverageWidth > 0 ? RoundDiv(d.AverageWidth * em, d.Units) : Advance('x');
    underlineRow_ = std::clamp(metrics_.tmAscent + std::max(1, RoundDiv(d.UnderlinePosition * em, d.Units)), 0,
                               metrics_.tmHeight - 1);
    strikeOutRow_ = std::clamp(metrics_.tmAscent - RoundDiv(d.StrikeOutPosition * em, d.Units), 0, metrics_.tmHeight - 1);
  }

  const Glyph& Load(unsigned char c) const {
    std::unique_ptr<Glyph>& loaded = glyphs_[c];
    if (loaded) return *loaded;
    loaded = std::make_unique<Glyph>();
    Glyph& g = *loaded;
    FT_Face face = file_->Handle();
    FT_Activate_Size(size_);
    // A character the face lacks shows the face's missing-glyph shape, as Windows does.
    FT_UInt index = FT_Get_Char_Index(face, AnsiCharToUnicode(c));
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_NORMAL) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    if (synthetic_.SyntheticBold) FT_GlyphSlot_Embolden(slot);
    if (synthetic_.SyntheticItalic) FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    g.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    g.Left = slot->bitmap_left;
    g.Top = metrics_.tmAscent - slot->bitmap_top;
    g.Width = static_cast<int>(bitmap.width);
    g.Rows = static_cast<int>(bitmap.rows);
    g.Coverage.assign(static_cast<std::size_t>(g.Width) * g.Rows, 0);
    for (int y = 0; y < g.Rows; ++y) {
      const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
      for (int x = 0; x < g.Width; ++x) {
        std::uint8_t a = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0)
                                                                 : row[x];
        g.Coverage[static_cast<std::size_t>(y) * g.Width + x] = a;
      }
    }
    return g;
  }

  std::shared_ptr<const OpenFile> file_;
  FaceFile synthetic_;
  FT_Size size_ = nullptr;
  TTextMetric metrics_;
  int underlineRow_ = 0;
  int strikeOutRow_ = 0;
  // Only the characters drawn or measured: a few dozen of the 256.
  mutable std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

}  // namespace

struct FreeTypeTextEngine::Impl {
  std::shared_ptr<Library> Lib = std::make_shared<Library>();
  bool FontconfigLoaded = false;
  std::map<std::tuple<std::string, bool, bool>, FaceFile> Files;
  std::map<std::tuple<std::string, int, int, int>, std::shared_ptr<const FontFace>> Faces;
  std::map<std::pair<std::string, int>, std::shared_ptr<const OpenFile>> Opened;  // path, index
  std::map<std::tuple<AnsiString, int, int>, std::shared_ptr<const FontFace>> ByFont;  // name, height, styles

  const FaceFile& Resolve(const AnsiString& name, bool bold, bool italic) {
    auto key = std::make_tuple(LowerCase(name), bold, italic);
    auto it = Files.find(key);
    if (it != Files.end()) return it->second;
    std::vector<std::string> families;
    bool mapped = std::any_of(std::begin(kMappedNames), std::end(kMappedNames),
                              [&](const char* n) { return SameText(n, name); });
    if (!mapped && !name.empty()) families.push_back(AnsiToUtf8(name));
    families.push_back(kDefaultFamily);
    families.push_back(kFallbackFamily);
    if (!FontconfigLoaded && !FcInit()) throw Exception("fontconfig cannot be initialised");
    FontconfigLoaded = true;
    FaceFile file;
    bool found = false;
    for (const std::string& family : families)
      if ((found = MatchFamily(family, bold, italic, file))) break;
    if (!found) throw Exception("No font for \"" + name + "\": neither " + kDefaultFamily + " nor " + kFallbackFamily + " is installed");
    return Files.emplace(key, file).first->second;
  }
};

FreeTypeTextEngine::FreeTypeTextEngine() : impl_(std::make_unique<Impl>()) {
  if (!FcInit()) throw Exception("fontconfig cannot be initialised");
  impl_->FontconfigLoaded = true;
}

void FreeTypeTextEngine::Idle() {
  if (!impl_->FontconfigLoaded) return;
  impl_->FontconfigLoaded = false;
  FcFini();
#ifdef __GLIBC__
  malloc_trim(0);  // what fontconfig freed lies between live blocks; give its pages back
#endif
}

void FreeTypeTextEngine::ReleaseFontconfig() { FcFini(); }

FreeTypeTextEngine::~FreeTypeTextEngine() = default;

std::string FreeTypeTextEngine::FontFile(const AnsiString& name, TFontStyles style) {
  return impl_->Resolve(name, style & fsBold, style & fsItalic).Path;
}

std::shared_ptr<const FontFace> FreeTypeTextEngine::Face(const TFont& font) {
  // Every piece of text drawn asks for its face: the font as given finds it at once.
  int styles = (font.Style() & fsBold ? 1 : 0) | (font.Style() & fsItalic ? 2 : 0);
  auto asked = std::make_tuple(font.Name(), font.Height(), styles);
  auto known = impl_->ByFont.find(asked);
  if (known != impl_->ByFont.end()) return known->second;
  return impl_->ByFont.emplace(asked, FindFace(font)).first->second;
}

std::shared_ptr<const FontFace> FreeTypeTextEngine::FaceAt(const TFont& font, TScale scale, int smaller) {
  if ((scale.IsOne() && smaller <= 0) || !SameText(font.Name(), kBitmapSansName))
    return TextEngine::FaceAt(font, scale, smaller);
  const TTextMetric& m = Face(font)->Metrics();
  TFont scaled;
  scaled.Assign(font);
  scaled.SetHeight(SmallerHeight(-scale.FontHeight(m.tmHeight - m.tmInternalLeading), smaller));
  int styles = (font.Style() & fsBold ? 1 : 0) | (font.Style() & fsItalic ? 2 : 0) | 4;
  auto asked = std::make_tuple(font.Name(), scaled.Height(), styles);
  auto known = impl_->ByFont.find(asked);
  if (known != impl_->ByFont.end()) return known->second;
  return impl_->ByFont.emplace(asked, FindFace(scaled, false)).first->second;
}

std::shared_ptr<const FontFace> FreeTypeTextEngine::FindFace(const TFont& font, bool snap) {
  if (SymbolFace::Serves(font.Name())) {
    auto key = std::make_tuple(std::string(), 0, font.Height(), 0);
    auto it = impl_->Faces.find(key);
    if (it != impl_->Faces.end()) return it->second;
    return impl_->Faces.emplace(key, std::make_shared<SymbolFace>(font.Height())).first->second;
  }
  const FaceFile& file = impl_->Resolve(font.Name(), font.Style() & fsBold, font.Style() & fsItalic);
  bool bitmapSizes = snap && SameText(font.Name(), kBitmapSansName);
  auto key = std::make_tuple(file.Path, file.Index, font.Height(),
                             (file.SyntheticBold ? 1 : 0) | (file.SyntheticItalic ? 2 : 0) | (bitmapSizes ? 4 : 0));
  auto it = impl_->Faces.find(key);
  if (it != impl_->Faces.end()) return it->second;
  std::shared_ptr<const OpenFile>& opened = impl_->Opened[{file.Path, file.Index}];
  if (!opened) opened = std::make_shared<OpenFile>(impl_->Lib, file);
  auto face = std::make_shared<FreeTypeFace>(opened, file, font.Height(), bitmapSizes);
  impl_->Faces.emplace(key, face);
  return face;
}
