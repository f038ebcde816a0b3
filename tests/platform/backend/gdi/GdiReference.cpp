/*
 * Produces reference results straight from GDI: the metrics of a font, and a picture of one line
 * of text as a grid of inked and blank pixels. Both functions create the font through CreateFor,
 * select it into a memory device context, and put the old objects back before deleting their own.
 * DrawWithGdi paints white on a black 32-bit bitmap and then reads the bitmap's memory.
 */
#include "tests/platform/backend/gdi/GdiReference.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

HFONT CreateFor(const std::wstring& face, int height, bool underline) {
  HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, underline ? TRUE : FALSE, FALSE, RUSSIAN_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, face.c_str());
  // A missing face does not end up here: the font mapper substitutes another when the font is
  // selected.
  if (!font) throw std::runtime_error("GDI refused the reference font");
  return font;
}

}  // namespace

GdiMetrics MetricsWithGdi(const std::wstring& face, int height) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFor(face, height, false);
  HGDIOBJ oldFont = SelectObject(dc, font);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  // A font must be out of the device context before it is deleted.
  SelectObject(dc, oldFont);
  DeleteObject(font);
  DeleteDC(dc);
  return {tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmInternalLeading};
}

GdiReference DrawWithGdi(const std::wstring& face, int height, bool underline, const std::wstring& text,
                         const std::vector<int>& advances) {
  // ExtTextOutW reads one dx entry for each character, so a shorter list would be read past its
  // end.
  if (advances.size() != text.size()) throw std::invalid_argument("one advance per character");
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) throw std::runtime_error("GDI refused a memory device context");
  HFONT font = CreateFor(face, height, underline);
  HGDIOBJ oldFont = SelectObject(dc, font);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  GdiReference result;
  for (int advance : advances) result.Width += advance;
  result.Height = tm.tmHeight;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = result.Width;
  // A negative height makes the bitmap top-down, so row 0 is the top line and the pixel order
  // matches GdiReference::At.
  info.bmiHeader.biHeight = -result.Height;
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a row needs no padding, which lets the loop below run over the pixels as one flat
  // array.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) throw std::runtime_error("GDI refused the reference bitmap");
  std::memset(bits, 0, static_cast<std::size_t>(result.Width) * result.Height * 4);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  // Only the glyphs may touch the bitmap; an opaque background would overwrite the cleared pixels.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  std::vector<INT> dx(advances.begin(), advances.end());
  ExtTextOutW(dc, 0, 0, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()), dx.data());
  // GDI may batch drawing calls, so they have to be finished before the memory is read directly.
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  // The top byte of a BI_RGB pixel is not colour and is masked off.
  for (int i = 0; i < result.Width * result.Height; ++i) result.Ink.push_back((pixels[i] & 0xFFFFFF) != 0);

  SelectObject(dc, oldBitmap);
  SelectObject(dc, oldFont);
  DeleteObject(bitmap);
  DeleteObject(font);
  DeleteDC(dc);
  return result;
}
