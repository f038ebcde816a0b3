#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/TextEngine.h"

namespace {

int FloorDiv2(int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }

void Fill(TSurface& surface, const TRect& r, std::uint32_t pixel) {
  for (int y = r.Top; y < r.Bottom; ++y) std::fill(surface.Row(y) + r.Left, surface.Row(y) + r.Right, pixel);
}

// The horizontal extent of each row of a rectangle whose corners are cut by quarter ellipses.
// A corner is a quarter of the ellipse that an E x E box of pixels holds: the ellipse through
// the centres of the box's outermost pixels, rasterised to the nearest pixel centres along
// whichever axis the curve runs (ties kept), so E = 2 still fills its box and E = 3 cuts the
// corner pixel.
class RoundedShape {
 public:
  RoundedShape(const TRect& r, int ew, int eh) : r_(r) {
    ew = std::min(std::abs(ew), r.Width());
    eh = std::min(std::abs(eh), r.Height());
    if (ew > 1 && eh > 1) {
      rx_ = (ew - 1) / 2.0;
      ry_ = (eh - 1) / 2.0;
    }
  }

  bool Row(int y, int& left, int& right) const {
    if (y < r_.Top || y >= r_.Bottom) return false;
    left = r_.Left;
    right = r_.Right - 1;
    if (rx_ == 0) return true;
    double dy = 0;
    if (y < r_.Top + ry_) dy = (r_.Top + ry_) - y;
    else if (y > r_.Bottom - 1 - ry_) dy = y - (r_.Bottom - 1 - ry_);
    if (dy == 0) return true;
    double half = std::min(rx_, std::max(Across(dy, ry_, rx_) + 0.5, dy <= 0.5 ? rx_ : Across(dy - 0.5, ry_, rx_)));
    left = static_cast<int>(std::ceil(r_.Left + rx_ - half - kTie));
    right = static_cast<int>(std::floor(r_.Right - 1 - rx_ + half + kTie));
    return left <= right;
  }

  bool Contains(int x, int y) const {
    int left = 0;
    int right = 0;
    return Row(y, left, right) && x >= left && x <= right;
  }

 private:
  static constexpr double kTie = 1e-9;

  // The half-width of an ellipse of radii `along` and `radius` at distance d from its centre.
  static double Across(double d, double radius, double along) {
    double t = 1 - (d / radius) * (d / radius);
    return t <= 0 ? 0 : along * std::sqrt(t);
  }

  TRect r_;
  double rx_ = 0;
  double ry_ = 0;
};

// Pixels a pen of the given width covers around one point of its path: a disc, centred for odd
// widths and half a pixel up and left for even ones.
std::vector<TPoint> PenStamp(int width) {
  width = std::max(width, 1);
  int before = width / 2;
  int after = (width - 1) / 2;
  double centre = (after - before) / 2.0;
  double limit = width * width / 4.0 + 1e-9;
  std::vector<TPoint> stamp;
  for (int dy = -before; dy <= after; ++dy)
    for (int dx = -before; dx <= after; ++dx)
      if ((dx - centre) * (dx - centre) + (dy - centre) * (dy - centre) <= limit) stamp.push_back({dx, dy});
  return stamp;
}

}  // namespace

// One line of text ready to draw: its characters and which of them carry a prefix underline.
struct TCanvas::TextRun {
  AnsiString Chars;
  std::vector<bool> Underlined;

  int Width(const FontFace& face) const {
    int w = 0;
    for (char c : Chars) w += face.Advance(static_cast<unsigned char>(c));
    return w;
  }
  // How far the run's ink reaches past its advances, left of its start and right of its end.
  struct Overhang {
    int Left = 0;
    int Right = 0;
  };
  Overhang Overhangs(const FontFace& face) const {
    Overhang o;
    const int width = Width(face);
    int pen = 0;
    for (char ch : Chars) {
      const auto c = static_cast<unsigned char>(ch);
      o.Left = std::max(o.Left, face.OverhangLeft(c) - pen);
      pen += face.Advance(c);
      o.Right = std::max(o.Right, face.OverhangRight(c) - (width - pen));
    }
    return o;
  }
  // The columns of its ink: its advances and its overhangs.
  int InkWidth(const FontFace& face) const {
    const Overhang o = Overhangs(face);
    return o.Left + Width(face) + o.Right;
  }
};

void TCanvas::Bind(TSurface* surface, TPoint origin, const TRect& clip, TScale scale) {
  surface_ = surface;
  scale_ = scale;
  origin_ = origin;
  clip_ = clip;
}

void TCanvas::Unbind() {
  surface_ = nullptr;
  scale_ = {};
  origin_ = {};
  clip_ = {};
}

void DrawFrame(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int count) {
  const TRect outer = rect;
  int inset = 0;
  DrawFrame(canvas, outer, inset, topLeft, bottomRight, count);
  rect = {outer.Left + inset, outer.Top + inset, outer.Right - inset, outer.Bottom - inset};
}

void DrawFrame(TCanvas& canvas, const TRect& outer, int& inset, TColor topLeft, TColor bottomRight, int count) {
  for (int i = 0; i < count; ++i, ++inset) {
    if (TRect{outer.Left + inset, outer.Top + inset, outer.Right - inset, outer.Bottom - inset}.IsEmpty()) return;
    canvas.Brush().SetColor(bottomRight);
    if (canvas.Brush().Style() != bsClear) canvas.FrameRing(outer, inset, topLeft, bottomRight);
  }
}

void TCanvas::Save() {
  State& state = saved_.emplace_back();
  state.brush = brush_;
  state.pen = pen_;
  state.font.Assign(font_);
  state.origin = origin_;
  state.clip = clip_;
}

void TCanvas::Restore() {
  if (saved_.empty()) return;
  State& state = saved_.back();
  brush_ = state.brush;
  pen_ = state.pen;
  font_.Assign(state.font);
  origin_ = state.origin;
  clip_ = state.clip;
  saved_.pop_back();
}

void TCanvas::IntersectClipRect(const TRect& r) { clip_ = r.Offset(origin_.X, origin_.Y).Intersect(clip_); }

TRect TCanvas::ClipRect() const {
  if (!surface_) return {};
  const TRect surface{0, 0, scale_.Unmap(surface_->Width()), scale_.Unmap(surface_->Height())};
  return clip_.Intersect(surface).Offset(-origin_.X, -origin_.Y);
}

TSurface& TCanvas::Target() {
  if (!surface_) throw EInvalidOperation("Canvas does not allow drawing");
  return *surface_;
}

TRect TCanvas::PixelClip() const { return scale_.Map(clip_).Intersect({0, 0, surface_->Width(), surface_->Height()}); }

void TCanvas::Drawn(const TRect& surfaceRect) {
  if (OnDrawn && !surfaceRect.IsEmpty()) OnDrawn(surfaceRect);
}

void TCanvas::FillRect(const TRect& r) {
  TSurface& surface = Target();
  if (brush_.Style() == bsClear) return;
  TRect s = ToPixels(r).Intersect(PixelClip());
  Fill(surface, s, ColorToPixel(brush_.Color()));
  Drawn(s);
}

void TCanvas::InvertRect(const TRect& r) {
  TSurface& surface = Target();
  TRect s = ToPixels(r).Intersect(PixelClip());
  for (int y = s.Top; y < s.Bottom; ++y)
    for (std::uint32_t* p = surface.Row(y) + s.Left; p != surface.Row(y) + s.Right; ++p) *p ^= 0xFFFFFFu;
  Drawn(s);
}

void TCanvas::FrameRect(const TRect& r, int inset) {
  Target();
  if (brush_.Style() == bsClear) return;
  const std::uint32_t pixel = ColorToPixel(brush_.Color());
  Ring(r, inset, pixel, pixel);
}

void TCanvas::FrameRing(const TRect& r, int inset, TColor topLeft, TColor bottomRight) {
  Target();
  Ring(r, inset, ColorToPixel(topLeft), ColorToPixel(bottomRight));
}

void TCanvas::Ring(const TRect& r, int inset, std::uint32_t topLeft, std::uint32_t bottomRight) {
  const TRect f = r.Offset(origin_.X, origin_.Y);
  if (TRect{f.Left + inset, f.Top + inset, f.Right - inset, f.Bottom - inset}.IsEmpty()) return;
  const TRect o = scale_.MapInset(f, inset);
  TRect i = scale_.MapInset(f, inset + 1);
  // A ring thicker than half its rectangle is the whole rectangle.
  i.Left = std::min(i.Left, o.Right);
  i.Top = std::min(i.Top, o.Bottom);
  i.Right = std::max(i.Right, i.Left);
  i.Bottom = std::max(i.Bottom, i.Top);
  const TRect clip = PixelClip();
  Fill(*surface_, TRect{o.Left, o.Top, i.Right, i.Top}.Intersect(clip), topLeft);
  Fill(*surface_, TRect{o.Left, o.Top, i.Left, i.Bottom}.Intersect(clip), topLeft);
  Fill(*surface_, TRect{i.Right, o.Top, o.Right, o.Bottom}.Intersect(clip), bottomRight);
  Fill(*surface_, TRect{o.Left, i.Bottom, o.Right, o.Bottom}.Intersect(clip), bottomRight);
  Drawn(o.Intersect(clip));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) { Shape(left, top, right, bottom, 0, 0); }

void TCanvas::RoundRect(int left, int top, int right, int bottom, int ellipseW, int ellipseH) {
  Shape(left, top, right, bottom, ellipseW, ellipseH);
}

// The pen follows the outermost pixels of the shape, centred on them, so a pen of width w
// reaches w / 2 pixels outside the rectangle and (w - 1) / 2 pixels further inside. At a scale
// the pixel pen runs on the outline whose stamp covers the mapped span of the pen in units.
void TCanvas::Shape(int left, int top, int right, int bottom, int ellipseW, int ellipseH) {
  TSurface& surface = Target();
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  TRect units = TRect{left, top, right, bottom}.Offset(origin_.X, origin_.Y);
  if (units.IsEmpty()) return;
  const int penUnits = std::max(pen_.Width(), 1);
  const int penPixels = scale_.LineWidth(pen_.Width());
  const int outside = penUnits / 2;
  const int inside = (penUnits - 1) / 2;
  const int before = penPixels / 2;
  const int after = (penPixels - 1) / 2;
  // The pen's reach past the rectangle is a span from the mapped edges, so that an outline is as
  // wide on its right and bottom as on its left and top.
  const TRect mapped = scale_.Map(units);
  TRect box{mapped.Left - scale_.Span(outside) + before, mapped.Top - scale_.Span(outside) + before,
            mapped.Right + scale_.Span(inside) - after, mapped.Bottom + scale_.Span(inside) - after};
  if (box.IsEmpty()) return;
  // The corner ellipse shrinks with the outline inset from the mapped rectangle.
  const int insetX = box.Left - mapped.Left;
  const int insetY = box.Top - mapped.Top;
  const auto corner = [&](int e, int inset) {
    int magnitude = std::abs(e);
    if (magnitude <= 1 || scale_.IsOne()) return e;
    return std::max(scale_.Map(magnitude) - 2 * inset, 0);
  };
  TRect clip = PixelClip();
  RoundedShape shape(box, corner(ellipseW, insetX), corner(ellipseH, insetY));
  if (brush_.Style() != bsClear) {
    std::uint32_t fill = ColorToPixel(brush_.Color());
    for (int y = std::max(box.Top, clip.Top); y < std::min(box.Bottom, clip.Bottom); ++y) {
      int l = 0;
      int r = 0;
      if (!shape.Row(y, l, r)) continue;
      l = std::max(l, clip.Left);
      r = std::min(r, clip.Right - 1);
      if (l <= r) std::fill(surface.Row(y) + l, surface.Row(y) + r + 1, fill);
    }
  }
  std::uint32_t pen = ColorToPixel(pen_.Color());
  auto stamp = PenStamp(penPixels);
  auto put = [&](int x, int y) {
    for (TPoint d : stamp)
      if (clip.Contains({x + d.X, y + d.Y})) surface.SetPixel(x + d.X, y + d.Y, pen);
  };
  // Only the outline pixels whose stamp can reach the clip rectangle: a panel repaints its whole
  // outline for every small rectangle of a tick otherwise.
  int reach = before + 1;
  for (int y = std::max(box.Top, clip.Top - reach); y < std::min(box.Bottom, clip.Bottom + reach); ++y) {
    int l = 0;
    int r = 0;
    if (!shape.Row(y, l, r)) continue;
    // A pixel is on the outline when the row above or below does not reach it.
    int upL = 0, upR = -1, downL = 0, downR = -1;
    if (!shape.Row(y - 1, upL, upR)) upR = upL - 1;
    if (!shape.Row(y + 1, downL, downR)) downR = downL - 1;
    int innerL = std::max(upL, downL), innerR = std::min(upR, downR);
    auto edge = [&](int from, int to) {
      for (int x = std::max(from, clip.Left - reach); x <= std::min(to, clip.Right - 1 + reach); ++x) put(x, y);
    };
    // The row's ends and whatever of it the rows above and below do not cover; the span between
    // is inside (skipped rather than tested pixel by pixel, which a scaled panel paid for).
    if (innerL > innerR) {
      edge(l, r);
    } else {
      edge(l, std::max(l, innerL - 1));
      edge(std::min(r, innerR + 1), r);
    }
  }
  Drawn(TRect{box.Left - before, box.Top - before, box.Right + before, box.Bottom + before}.Intersect(clip));
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  Target();
  TRect touched;
  Line(penPos_, {x, y}, ColorToPixel(pen_.Color()), PixelClip(), touched);
  penPos_ = {x, y};
  Drawn(touched);
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  Target();
  TRect touched;
  std::uint32_t pixel = ColorToPixel(pen_.Color());
  TRect clip = PixelClip();
  for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], pixel, clip, touched);
  Drawn(touched);
}

// Bresenham's line from `from` up to, not including, `to`, in canvas coordinates; at a scale
// between the pixels on which the pixel pen covers the start of each point's mapped square.
void TCanvas::Line(TPoint from, TPoint to, std::uint32_t pixel, const TRect& clip, TRect& touched) {
  const int width = scale_.LineWidth(pen_.Width());
  const int outside = std::max(pen_.Width(), 1) / 2;
  const auto at = [&](int v) { return scale_.Map(v - outside) + width / 2; };
  int x = at(from.X + origin_.X);
  int y = at(from.Y + origin_.Y);
  const int x1 = at(to.X + origin_.X);
  const int y1 = at(to.Y + origin_.Y);
  const int dx = std::abs(x1 - x);
  const int dy = -std::abs(y1 - y);
  const int sx = x < x1 ? 1 : -1;
  const int sy = y < y1 ? 1 : -1;
  int err = dx + dy;
  const int before = width / 2;
  const int after = (width - 1) / 2;
  const auto stamp = PenStamp(width);
  while (x != x1 || y != y1) {
    for (TPoint d : stamp)
      if (clip.Contains({x + d.X, y + d.Y})) surface_->SetPixel(x + d.X, y + d.Y, pixel);
    touched = touched.Union(TRect{x - before, y - before, x + after + 1, y + after + 1}.Intersect(clip));
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// At a scale a picture that has no drawing of its own for it is enlarged: each pixel of the
// mapped rectangle takes the picture's pixel of the unit that holds it.
void TCanvas::Draw(int x, int y, const TGraphic& graphic, int inset) {
  TSurface& surface = Target();
  const TSurface* picture = &graphic.Surface();
  const TPoint corner{x + origin_.X, y + origin_.Y};
  const TPoint at{corner.X + inset, corner.Y + inset};
  TRect units{at.X, at.Y, at.X + picture->Width(), at.Y + picture->Height()};
  bool enlarge = false;
  if (!scale_.IsOne()) {
    if (const TSurface* drawn = graphic.SurfaceFor(scale_)) picture = drawn;
    else enlarge = true;
  }
  const TSurface& source = *picture;
  TRect dest = enlarge ? scale_.Map(units)
                       : TRect{scale_.Map(corner.X) + scale_.Span(inset), scale_.Map(corner.Y) + scale_.Span(inset),
                               scale_.Map(corner.X) + scale_.Span(inset) + source.Width(),
                               scale_.Map(corner.Y) + scale_.Span(inset) + source.Height()};
  TRect s = dest.Intersect(PixelClip());
  if (s.IsEmpty()) return;
  // A picture drawn onto its own canvas reads the pixels as they were before the copy.
  TSurface copy;
  const TSurface* from = &source;
  if (&source == &surface) {
    copy = source;
    from = &copy;
  }
  bool transparent = graphic.Transparent();
  std::uint32_t key = transparent ? ColorToPixel(graphic.TransparentColor()) : 0;
  std::vector<int> columns;
  if (enlarge)
    for (int sx = s.Left; sx < s.Right; ++sx) columns.push_back(scale_.Unmap(sx) - at.X);
  for (int sy = s.Top; sy < s.Bottom; ++sy) {
    const int row = enlarge ? scale_.Unmap(sy) - at.Y : sy - dest.Top;
    const std::uint32_t* in = from->Row(row) + (enlarge ? 0 : s.Left - dest.Left);
    std::uint32_t* out = surface.Row(sy) + s.Left;
    for (int i = 0; i < s.Width(); ++i) {
      std::uint32_t p = enlarge ? in[columns[i]] : in[i];
      if (!transparent || p != key) out[i] = p;
    }
  }
  Drawn(s);
}

// The font at s times its size sets some runs wider than their cells mapped (its letters round
// up where the 96-dpi face's round down), or its cells taller, which would cut their last
// letters or their descenders: the largest face no larger whose runs, ink and cell, all fit their
// mapped cells draws them, so that text is whole and laid out as at 1.
std::shared_ptr<const FontFace> TCanvas::DrawingFace(const std::shared_ptr<const FontFace>& face,
                                                     std::span<const TextRun> runs, std::span<const TRect> cells) const {
  if (scale_.IsOne()) return face;
  TextEngine& engine = CurrentTextEngine();
  const int most = std::abs(scale_.FontHeight(font_.Height())) - std::abs(font_.Height());
  for (int smaller = 0;; ++smaller) {
    auto drawn = engine.FaceAt(font_, scale_, smaller);
    bool fits = true;
    for (std::size_t i = 0; i < runs.size() && fits; ++i) {
      const TRect mapped = scale_.Map(cells[i]);
      fits = runs[i].InkWidth(*drawn) <= mapped.Width() && drawn->Metrics().tmHeight <= mapped.Height();
    }
    if (fits || smaller >= most) return drawn;
  }
}

TRect TCanvas::DrawRun(const FontFace& face, const FontFace& drawn, const TRect& cell, unsigned align,
                       const TextRun& run, const TRect& clip) {
  const TRect mapped = scale_.Map(cell);
  const int width = run.Width(drawn);
  const TTextMetric& m = drawn.Metrics();
  // At a scale the ink, overhangs and all, is what is placed in the cell (DrawingFace made it fit);
  // at 1 the advances are, as the classic calls place them.
  const TextRun::Overhang o = scale_.IsOne() ? TextRun::Overhang{} : run.Overhangs(drawn);
  int x = mapped.Left + o.Left;
  if (align & DT_CENTER) x = FloorDiv2(mapped.Left + mapped.Right - (o.Left + width + o.Right)) + o.Left;
  else if (align & DT_RIGHT) x = mapped.Right - width - o.Right;
  int y = scale_.Map(cell.Top + face.Metrics().tmAscent) - m.tmAscent;
  // On the mapped baseline, unless that puts the drawn cell past the mapped one where it would fit
  // (GDI's faces at a scale may have a deeper descent than the 96-dpi one mapped).
  if (!scale_.IsOne() && m.tmHeight <= mapped.Height()) y = std::clamp(y, mapped.Top, mapped.Bottom - m.tmHeight);
  const TRect box{x, y, x + width, y + m.tmHeight};
  if (brush_.Style() != bsClear) {
    std::uint32_t back = ColorToPixel(brush_.Color());
    Fill(*surface_, box.Intersect(clip), back);
    if (!scale_.IsOne()) Fill(*surface_, mapped.Intersect(clip), back);
  }
  std::uint32_t ink = ColorToPixel(font_.Color());
  const int thickness = scale_.LineWidth(1);
  auto line = [&](int left, int right, int row) {
    Fill(*surface_, TRect{left, y + row, right, y + row + thickness}.Intersect(clip), ink);
  };
  int at = x;
  for (std::size_t i = 0; i < run.Chars.size(); ++i) {
    auto c = static_cast<unsigned char>(run.Chars[i]);
    int advance = drawn.Advance(c);
    drawn.DrawChar(*surface_, at, y, c, ink, clip);
    if (run.Underlined[i]) line(at, at + advance, drawn.UnderlineRow());
    at += advance;
  }
  if (font_.Style() & fsUnderline) line(x, x + width, drawn.UnderlineRow());
  if (font_.Style() & fsStrikeOut) line(x, x + width, drawn.StrikeOutRow());
  TRect touched = box.Intersect(clip);
  if (!scale_.IsOne()) touched = touched.Union(mapped.Intersect(clip));
  return touched;
}

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
  Target();
  auto face = CurrentTextEngine().Face(font_);
  TextRun run{text, std::vector<bool>(text.size(), false)};
  int width = run.Width(*face);
  TRect cell = TRect{x, y, x + width, y + face->Metrics().tmHeight}.Offset(origin_.X, origin_.Y);
  auto drawn = DrawingFace(face, {&run, 1}, {&cell, 1});
  TRect touched = DrawRun(*face, *drawn, cell, DT_LEFT, run, PixelClip());
  penPos_ = {x + width, y};
  Drawn(touched);
}
int TCanvas::DrawText(const AnsiString& text, TRect& rect, unsigned format) {
  auto face = CurrentTextEngine().Face(font_);
  const int lineHeight = face->Metrics().tmHeight;

  std::vector<AnsiString> lines;
  if (format & DT_SINGLELINE) {
    lines.push_back(text);
  } else {
    AnsiString current;
    for (std::size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (c == '\r' || c == '\n') {
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(current));
        current.clear();
      } else {
        current += c;
      }
    }
    if (!current.empty()) lines.push_back(std::move(current));
  }

  std::vector<TextRun> runs;
  for (const AnsiString& line : lines) {
    TextRun run;
    for (std::size_t i = 0; i < line.size(); ++i) {
      bool prefixed = false;
      if (!(format & DT_NOPREFIX) && line[i] == '&') {
        if (++i == line.size()) break;
        prefixed = line[i] != '&';
      }
      run.Chars += line[i];
      run.Underlined.push_back(prefixed);
    }
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
      runs.push_back(std::move(run));
      continue;
    }
    // Greedy breaking at spaces; a word wider than the rectangle keeps a line of its own.
    TextRun rest = std::move(run);
    while (true) {
      int width = 0;
      std::size_t lastSpace = AnsiString::npos;
      std::size_t i = 0;
      for (; i < rest.Chars.size(); ++i) {
        if (rest.Chars[i] == ' ') lastSpace = i;
        width += face->Advance(static_cast<unsigned char>(rest.Chars[i]));
        if (width > rect.Width() && lastSpace != AnsiString::npos) break;
      }
      if (i == rest.Chars.size()) {
        runs.push_back(std::move(rest));
        break;
      }
      TextRun head{rest.Chars.substr(0, lastSpace), {rest.Underlined.begin(), rest.Underlined.begin() + lastSpace}};
      std::size_t next = lastSpace;
      while (next < rest.Chars.size() && rest.Chars[next] == ' ') ++next;
      rest = TextRun{rest.Chars.substr(next), {rest.Underlined.begin() + next, rest.Underlined.end()}};
      runs.push_back(std::move(head));
    }
  }

  const int height = static_cast<int>(runs.size()) * lineHeight;
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const TextRun& run : runs) widest = std::max(widest, run.Width(*face));
    rect.Right = rect.Left + widest;
    rect.Bottom = rect.Top + height;
    return height;
  }

  int top = rect.Top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) top = FloorDiv2(rect.Top + rect.Bottom - height);
    else if (format & DT_BOTTOM) top = rect.Bottom - height;
  }
  const int result = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) ? top - rect.Top + height : height;

  Target();
  TRect clip = PixelClip();
  if (!(format & DT_NOCLIP)) clip = clip.Intersect(ToPixels(rect));
  std::vector<TRect> cells;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    int width = runs[i].Width(*face);
    int left = rect.Left;
    if (format & DT_CENTER) left = FloorDiv2(rect.Left + rect.Right - width);
    else if (format & DT_RIGHT) left = rect.Right - width;
    int y = top + static_cast<int>(i) * lineHeight;
    cells.push_back(TRect{left, y, left + width, y + lineHeight}.Offset(origin_.X, origin_.Y));
  }
  auto drawn = DrawingFace(face, runs, cells);
  TRect touched;
  for (std::size_t i = 0; i < runs.size(); ++i)
    touched = touched.Union(DrawRun(*face, *drawn, cells[i], format & (DT_CENTER | DT_RIGHT), runs[i], clip));
  Drawn(touched);
  return result;
}

int TCanvas::TextWidth(const AnsiString& text) {
  auto face = CurrentTextEngine().Face(font_);
  int width = 0;
  for (char c : text) width += face->Advance(static_cast<unsigned char>(c));
  return width;
}

int TCanvas::TextHeight(const AnsiString&) { return TextMetrics().tmHeight; }

TTextMetric TCanvas::TextMetrics() { return CurrentTextEngine().Face(font_)->Metrics(); }

// Inverts the pixels of the outline where x + y is even on the surface, the checkerboard that
// the classic focus rectangle uses, each pixel once so that a second call restores it.
void TCanvas::DrawFocusRect(const TRect& r) {
  TSurface& surface = Target();
  TRect f = r.Offset(origin_.X, origin_.Y);
  if (f.Left > f.Right) std::swap(f.Left, f.Right);
  if (f.Top > f.Bottom) std::swap(f.Top, f.Bottom);
  f = scale_.Map(f);
  if (f.IsEmpty()) return;
  TRect clip = PixelClip();
  auto dot = [&](int x, int y) {
    if (((x + y) & 1) == 0 && clip.Contains({x, y})) surface.SetPixel(x, y, surface.Pixel(x, y) ^ 0xFFFFFFu);
  };
  for (int x = f.Left; x < f.Right; ++x) {
    dot(x, f.Top);
    if (f.Bottom - 1 > f.Top) dot(x, f.Bottom - 1);
  }
  for (int y = f.Top + 1; y < f.Bottom - 1; ++y) {
    dot(f.Left, y);
    if (f.Right - 1 > f.Left) dot(f.Right - 1, y);
  }
  Drawn(f.Intersect(clip));
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!surface_) return clBlack;
  x = scale_.Map(x + origin_.X);
  y = scale_.Map(y + origin_.Y);
  return surface_->Contains(x, y) ? PixelToColor(surface_->Pixel(x, y)) : clBlack;
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  TSurface& surface = Target();
  TRect r = ToPixels({x, y, x + 1, y + 1}).Intersect(PixelClip());
  if (r.IsEmpty()) return;
  Fill(surface, r, ColorToPixel(color));
  Drawn(r);
}
