#include "controls/CheckBoxPictures.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::uint32_t kKey = 0xFF00FF;
constexpr int kFaceSide = 13;

std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

int Mix(int a, int b, double t) { return static_cast<int>(a + (b - a) * t + 0.5); }

// Darkest at the top-left corner, lightest at the bottom-right one, over every pixel of the side.
void Diagonal(TSurface& out, int r0, int g0, int b0, int r1, int g1, int b1) {
  const int n = out.Width();
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      double t = n > 1 ? static_cast<double>(x + y) / (2 * (n - 1)) : 0;
      out.SetPixel(x, y, Rgb(Mix(r0, r1, t), Mix(g0, g1, t), Mix(b0, b1, t)));
    }
}

// The tick: a stroke `thick` pixels thick in every column, its top edge falling one pixel a
// column to the foot and rising one a column from there to the top right corner, so that at any
// scale the two arms are even 45-degree steps (at 1: the classic 7 by 7 tick).
void Tick(TSurface& out, std::uint32_t ink, int thick) {
  const int n = out.Width();
  thick = std::clamp(thick, 1, std::max(n, 1));
  const int foot = thick - 1;
  const int footTop = n - thick;
  for (int x = 0; x < n; ++x) {
    const int top = footTop - std::abs(x - foot);
    for (int y = std::max(top, 0); y < std::min(top + thick, n); ++y) out.SetPixel(x, y, ink);
  }
}

void Frame(TSurface& out, std::uint32_t pixel, int width) {
  const int n = out.Width();
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (x < width || y < width || x >= n - width || y >= n - width) out.SetPixel(x, y, pixel);
}

}  // namespace

int CheckBoxPictureSide(CheckBoxPicture picture) {
  switch (picture) {
    case CheckBoxPicture::Unpress:
    case CheckBoxPicture::Press:
    case CheckBoxPicture::Border: return 11;
    default: return 7;
  }
}

int CheckBoxPictureInset(CheckBoxPicture picture) { return (kFaceSide - CheckBoxPictureSide(picture)) / 2; }

TSurface DrawCheckBoxPicture(CheckBoxPicture picture, TScale scale) {
  const int n = std::max(scale.Map(kFaceSide) - 2 * scale.Span(CheckBoxPictureInset(picture)), 0);
  TSurface out(n, n, kKey);
  const std::uint32_t pale = Rgb(206, 203, 189);
  switch (picture) {
    case CheckBoxPicture::Unpress: Diagonal(out, 222, 223, 214, 255, 255, 255); break;
    case CheckBoxPicture::Press: Diagonal(out, 181, 178, 165, 247, 239, 222); break;
    case CheckBoxPicture::Border: {
      // A ring round the face's inside whose hole is where the marks lie.
      Diagonal(out, 255, 243, 206, 255, 178, 49);
      const int markInset = CheckBoxPictureInset(CheckBoxPicture::Flag);
      const int inner = scale.Span(markInset) - scale.Span(CheckBoxPictureInset(picture)), outer = n - inner;
      for (int y = inner; y < outer; ++y)
        for (int x = inner; x < outer; ++x) out.SetPixel(x, y, kKey);
      break;
    }
    case CheckBoxPicture::Flag: Tick(out, Rgb(33, 162, 33), scale.Map(3)); break;
    case CheckBoxPicture::Grayed: Diagonal(out, 107, 186, 107, 115, 199, 115); break;
    case CheckBoxPicture::DisFlag: Tick(out, pale, scale.Map(3)); break;
    case CheckBoxPicture::DisGrayed: out = TSurface(n, n, pale); break;
  }
  return out;
}

TSurface DrawCheckBoxFace(CheckBoxPicture inside, TColor frameColor, TScale scale) {
  const int n = scale.Map(kFaceSide);
  const int line = scale.Span(1);
  TSurface out(n, n);
  TSurface picture(n - 2 * line, n - 2 * line);
  if (inside == CheckBoxPicture::Press) Diagonal(picture, 181, 178, 165, 247, 239, 222);
  else Diagonal(picture, 222, 223, 214, 255, 255, 255);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) out.SetPixel(x + line, y + line, picture.Pixel(x, y));
  Frame(out, ColorToPixel(frameColor), line);
  return out;
}

TSurface DrawDisabledCheckBox(TColor frameColor, TScale scale) {
  TSurface out(scale.Map(kFaceSide), scale.Map(kFaceSide), 0xFFFFFF);
  Frame(out, ColorToPixel(frameColor), scale.Span(1));
  return out;
}
