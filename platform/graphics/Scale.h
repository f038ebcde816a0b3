// How many screen pixels one of the program's 96-dpi units takes, in quarter steps from 1 to 4.
// Controls lay out and paint in units; the canvas, the forms' surfaces and the backends map
// edges to pixels with the one rule here, so that shapes that meet in units meet on the screen.
#pragma once

#include "platform/core/Types.h"

class TScale {
 public:
  static constexpr int kMinQuarters = 4;
  static constexpr int kMaxQuarters = 16;

  TScale() = default;
  // Clamped to 1..4.
  static TScale FromQuarters(int quarters);
  // dpi / 96 to the nearest quarter; 1 for what is not a positive number.
  static TScale ForDpi(double dpi);

  int Quarters() const { return quarters_; }
  double Factor() const { return quarters_ / 4.0; }
  bool IsOne() const { return quarters_ == 4; }
  // The largest scale up to this one at which a window of w x h units still fits a screen of
  // screenW x screenH pixels; never below 1. A screen of unknown size (0) caps nothing.
  TScale FittingIn(int w, int h, int screenW, int screenH) const;

  // An edge at v units lies at floor(v s + 1/2) pixels; a rectangle maps each edge by itself.
  int Map(int v) const;
  TPoint Map(TPoint p) const { return {Map(p.X), Map(p.Y)}; }
  TRect Map(const TRect& r) const { return {Map(r.Left), Map(r.Top), Map(r.Right), Map(r.Bottom)}; }
  // A strip w units wide laid inside a mapped edge is Map(w) pixels wide, whichever edge it lies
  // on, so that a frame is as wide on its right and bottom as on its left and top.
  int Span(int w) const { return Map(w); }
  // r mapped, then moved inset units inwards on each side by Span.
  TRect MapInset(const TRect& r, int inset) const {
    const int d = Span(inset);
    return {Map(r.Left) + d, Map(r.Top) + d, Map(r.Right) - d, Map(r.Bottom) - d};
  }
  // The unit whose pixels hold pixel d: floor((4 d + 1) / quarters), so Unmap(Map(v)) == v.
  int Unmap(int d) const;
  TPoint Unmap(TPoint p) const { return {Unmap(p.X), Unmap(p.Y)}; }
  TRect Unmap(const TRect& r) const { return {Unmap(r.Left), Unmap(r.Top), Unmap(r.Right), Unmap(r.Bottom)}; }
  // A line w units wide is floor(w s) pixels wide, and at least 1.
  int LineWidth(int w) const;
  // A font's height (either sign) for the text engine: floor(|h| s), the sign kept.
  int FontHeight(int h) const;

  friend bool operator==(const TScale&, const TScale&) = default;

 private:
  explicit TScale(int quarters) : quarters_(quarters) {}
  int quarters_ = 4;
};
