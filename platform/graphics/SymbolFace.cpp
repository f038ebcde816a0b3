#include "platform/graphics/SymbolFace.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The default sans face's extent above and below the baseline, in units of its em.
constexpr int kUnitsPerEm = 2048;
constexpr int kAscender = 1854;
constexpr int kDescender = 434;
constexpr int kDefaultEm = 11;
constexpr int kLargestEm = 1000;
constexpr int kSamples = 4;  // per pixel side, for the antialiased slanted edges

int CeilDiv(long a, long b) { return static_cast<int>((a + b - 1) / b); }
int Cell(int em) { return CeilDiv(static_cast<long>(kAscender) * em, kUnitsPerEm) + CeilDiv(static_cast<long>(kDescender) * em, kUnitsPerEm); }

int EmFor(int height) {
  if (height == 0) return kDefaultEm;
  if (height < 0) return std::min(-height, kLargestEm);
  int em = 1;
  while (em < kLargestEm && Cell(em + 1) <= height) ++em;
  return em;
}

}  // namespace

SymbolFace::SymbolFace(int height) : em_(EmFor(height)) {
  metrics_.tmAscent = CeilDiv(static_cast<long>(kAscender) * em_, kUnitsPerEm);
  metrics_.tmDescent = CeilDiv(static_cast<long>(kDescender) * em_, kUnitsPerEm);
  metrics_.tmHeight = metrics_.tmAscent + metrics_.tmDescent;
  metrics_.tmInternalLeading = metrics_.tmHeight - em_;
  underlineRow_ = std::min(metrics_.tmAscent + 1, metrics_.tmHeight - 1);
  strikeOutRow_ = metrics_.tmAscent * 2 / 3;

  // An odd height gives the tip a row of its own; the triangle is a little narrower than it is
  // tall and sits in the middle of its cell, so a centred caption centres it on the button.
  int h = 2 * static_cast<int>(std::lround(em_ * 0.21)) + 1;
  int w = std::max(1, static_cast<int>(std::lround(h * 0.82)));
  int pad = std::max(1, static_cast<int>(std::lround(em_ / 8.0)));
  triangleAdvance_ = w + 2 * pad;
  blankAdvance_ = std::max(1, em_ / 2);
  int top = metrics_.tmHeight / 2 - h / 2;
  triangle_ = {pad, top, pad + w, top + h};
  metrics_.tmAveCharWidth = triangleAdvance_;
}

bool SymbolFace::Serves(const AnsiString& fontName) {
  return SameText(fontName, "Wingdings 3");
}

int SymbolFace::Advance(unsigned char ansiChar) const { return ansiChar == '1' ? triangleAdvance_ : blankAdvance_; }

void SymbolFace::DrawChar(TSurface& surface, int x, int y, unsigned char ansiChar, std::uint32_t pixel,
                          const TRect& clip) const {
  if (ansiChar != '1') return;
  TRect cell = TRect{x, y, x + triangleAdvance_, y + metrics_.tmHeight}.Intersect(clip);
  cell = cell.Intersect({0, 0, surface.Width(), surface.Height()});
  TRect box = triangle_.Offset(x, y).Intersect(cell);
  // The base is the box's left edge; the slanted edges meet at the middle of its right edge.
  const double left = triangle_.Left + x;
  const double width = triangle_.Width();
  const double middle = triangle_.Top + y + triangle_.Height() / 2.0;
  const double half = triangle_.Height() / 2.0;
  for (int py = box.Top; py < box.Bottom; ++py) {
    std::uint32_t* out = surface.Row(py);
    for (int px = box.Left; px < box.Right; ++px) {
      int inside = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        double dy = std::abs(py + (sy + 0.5) / kSamples - middle);
        for (int sx = 0; sx < kSamples; ++sx) {
          double along = (px + (sx + 0.5) / kSamples - left) / width;
          if (dy <= half * (1.0 - along)) ++inside;
        }
      }
      if (inside == 0) continue;
      unsigned a = static_cast<unsigned>(inside * 255 / (kSamples * kSamples));
      out[px] = a == 255 ? pixel : BlendPixel(out[px], pixel, a);
    }
  }
}
