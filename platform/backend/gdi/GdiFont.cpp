#include "platform/backend/gdi/GdiFont.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/core/Exception.h"
#include "platform/backend/windows/WindowsApi.h"

namespace {

HFONT CreateFor(const GdiFont::Request& request, bool underline, bool strikeOut) {
  std::wstring name = request.Name.substr(0, LF_FACESIZE - 1);
  // Text at control sizes unsmoothed: the classic look, and the only one a bitmap font has.
  return CreateFontW(request.Height, 0, 0, 0, request.Bold ? FW_BOLD : FW_NORMAL, request.Italic ? TRUE : FALSE,
                     underline ? TRUE : FALSE, strikeOut ? TRUE : FALSE, static_cast<DWORD>(request.Charset),
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     name.c_str());
}

// Selects a GDI object for a scope and puts the previous one back.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, previous_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// White text drawn on black into a top-down 32-bit DIB section, read back as a mask.
class GlyphCanvas {
 public:
  GlyphCanvas(HDC dc, int width, int height)
      : dc_(dc), width_(std::max(width, 1)), height_(std::max(height, 1)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (!bitmap_ || !bits_) throw Exception("GDI cannot create a DIB section for text");
    std::memset(bits_, 0, static_cast<std::size_t>(width_) * height_ * 4);
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~GlyphCanvas() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
  }
  GlyphCanvas(const GlyphCanvas&) = delete;
  GlyphCanvas& operator=(const GlyphCanvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void Draw(int x, const wchar_t* text, int length) {
    ExtTextOutW(dc_, x, 0, 0, nullptr, text, static_cast<UINT>(length), nullptr);
    GdiFlush();
  }
  bool Ink(int x, int y) const {
    std::uint32_t pixel = static_cast<const std::uint32_t*>(bits_)[static_cast<std::size_t>(y) * width_ + x];
    return ((pixel >> 16) & 0xFF) >= 0x80 || ((pixel >> 8) & 0xFF) >= 0x80 || (pixel & 0xFF) >= 0x80;
  }

 private:
  HDC dc_;
  int width_;
  int height_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
};

}  // namespace

struct GdiFont::Handles {
  HDC Dc = nullptr;
  HFONT Font = nullptr;
  HGDIOBJ PreviousFont = nullptr;
  ~Handles() {
    if (Dc && PreviousFont) SelectObject(Dc, PreviousFont);
    if (Font) DeleteObject(Font);
    if (Dc) DeleteDC(Dc);
  }
};

GdiFont::GdiFont(const Request& request) : handles_(std::make_unique<Handles>()) {
  Handles& h = *handles_;
  h.Dc = CreateCompatibleDC(nullptr);
  if (!h.Dc) throw Exception("GDI cannot create a memory device context");
  h.Font = CreateFor(request, false, false);
  if (!h.Font) throw Exception("GDI cannot create a font");
  h.PreviousFont = SelectObject(h.Dc, h.Font);
  SetMapMode(h.Dc, MM_TEXT);
  SetTextAlign(h.Dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  SetBkMode(h.Dc, TRANSPARENT);
  SetTextColor(h.Dc, RGB(255, 255, 255));

  TEXTMETRICW tm{};
  if (!GetTextMetricsW(h.Dc, &tm)) throw Exception("GDI gives no metrics for a font");
  metrics_ = {tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmInternalLeading, tm.tmExternalLeading, tm.tmAveCharWidth};
  overhang_ = tm.tmOverhang;
  std::array<wchar_t, LF_FACESIZE> name{};
  GetTextFaceW(h.Dc, static_cast<int>(name.size()), name.data());
  faceName_ = name.data();

  int last = std::max(0, metrics_.Height - 1);
  underlineRow_ = LineRow(request, true);
  if (underlineRow_ < 0) underlineRow_ = std::min(metrics_.Ascent + 1, last);
  strikeOutRow_ = LineRow(request, false);
  if (strikeOutRow_ < 0) strikeOutRow_ = std::clamp(metrics_.Ascent * 2 / 3, 0, last);
}

GdiFont::~GdiFont() = default;

// GDI places its own lines: a few spaces drawn with one show its row (the top one of a thick line).
int GdiFont::LineRow(const Request& request, bool underline) const {
  HFONT lined = CreateFor(request, underline, !underline);
  if (!lined) return -1;
  int found = -1;
  {
    Selection selected(handles_->Dc, lined);
    const wchar_t spaces[] = L"    ";
    SIZE size{};
    GetTextExtentPoint32W(handles_->Dc, spaces, 4, &size);
    GlyphCanvas canvas(handles_->Dc, size.cx, metrics_.Height);
    canvas.Draw(0, spaces, 4);
    for (int row = 0; row < canvas.Height() && found < 0; ++row)
      for (int col = 0; col < canvas.Width(); ++col)
        if (canvas.Ink(col, row)) {
          found = row;
          break;
        }
  }
  DeleteObject(lined);
  return found;
}

int GdiFont::Advance(wchar_t c) const {
  // The advance that ExtTextOutW moves by, which the extent of one character is; a's, b's and c's
  // of GetCharABCWidthsW are rounded apart and may add up to a pixel more or less. The extent
  // of a bitmap face's synthesised bold or italic counts its overhang once per call.
  SIZE size{};
  if (!GetTextExtentPoint32W(handles_->Dc, &c, 1, &size)) return 0;
  return std::max(0, static_cast<int>(size.cx) - overhang_);
}

GdiFont::Glyph GdiFont::Draw(wchar_t c) const {
  Glyph glyph;
  const int height = metrics_.Height;
  if (height <= 0) return glyph;
  // A margin of a cell's height on each side holds any overhang.
  const int margin = height;
  GlyphCanvas canvas(handles_->Dc, Advance(c) + 2 * margin, height);
  canvas.Draw(margin, &c, 1);
  int first = canvas.Width();
  int last = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.Ink(x, y)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  if (last < first) return glyph;
  glyph.Left = first - margin;
  glyph.Width = last - first + 1;
  glyph.Ink.resize(static_cast<std::size_t>(glyph.Width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < glyph.Width; ++x)
      glyph.Ink[static_cast<std::size_t>(y) * glyph.Width + x] = canvas.Ink(first + x, y);
  return glyph;
}
