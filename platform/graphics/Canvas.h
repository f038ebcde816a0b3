// Drawing with the semantics of the classic Windows drawing calls, on a pixel surface, in the
// canvas's own coordinates, clipped. Right and bottom edges of rectangles are exclusive.
// Coordinates are 96-dpi units; a canvas bound at a scale maps them to the surface's pixels when
// it draws (TScale's edge rule) and draws lines, text and pictures at the pixels' resolution.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

#include "platform/graphics/Brush.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/FontFace.h"
#include "platform/core/Object.h"
#include "platform/graphics/Pen.h"
#include "platform/graphics/Scale.h"
#include "platform/graphics/Surface.h"
#include "platform/core/Types.h"

class TGraphic;

constexpr unsigned DT_LEFT = 0;
constexpr unsigned DT_CENTER = 1;
constexpr unsigned DT_RIGHT = 2;
constexpr unsigned DT_VCENTER = 4;
constexpr unsigned DT_BOTTOM = 8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

class TCanvas : public TObject {
 public:
  TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // (0, 0) of the canvas is `origin` on the surface; nothing outside `clip` (surface
  // coordinates) is touched. Both are in units: the surface holds scale.Map of them in pixels.
  // Drawing on an unbound canvas raises EInvalidOperation; measuring text needs no surface.
  void Bind(TSurface* surface, TPoint origin, const TRect& clip, TScale scale = {});
  void Unbind();
  bool Bound() const { return surface_ != nullptr; }
  TSurface* Surface() const { return surface_; }
  TPoint Origin() const { return origin_; }
  TScale Scale() const { return scale_; }
  TRect ClipRect() const;  // canvas coordinates

  // Pushes brush, pen, font, origin and clip on a stack; Restore pops the last pushed back (and
  // does nothing when nothing is pushed). Model painters keep their state the same way.
  void Save();
  void Restore();
  // Narrows the clip to r (canvas coordinates); Restore widens it again.
  void IntersectClipRect(const TRect& r);

  TBrush& Brush() { return brush_; }
  TPen& Pen() { return pen_; }
  TFont& Font() { return font_; }
  TPoint PenPos() const { return penPos_; }

  void FillRect(const TRect& r);
  // Inverts every pixel of the rectangle (a caret); doing it twice restores them.
  void InvertRect(const TRect& r);
  // The one-unit ring `inset` units inside r, in the brush colour. Its strips are laid from r's
  // mapped edges (TScale::MapInset), so each ring is as wide on four sides and the rings of one
  // rectangle meet.
  void FrameRect(const TRect& r, int inset = 0);
  // As FrameRect, topLeft on the top row and left column, bottomRight on the right column and
  // bottom row (and the corners they share).
  void FrameRing(const TRect& r, int inset, TColor topLeft, TColor bottomRight);
  // Outline with the pen centred on the rectangle's edge pixels, interior with the brush. At a
  // scale the pen is Scale().LineWidth(width) pixels wide and covers what it covers in units.
  void Rectangle(int left, int top, int right, int bottom);
  // As Rectangle with corners cut by an ellipse of ellipseW x ellipseH units; a negative size
  // counts by its magnitude, 0 and 1 give square corners.
  void RoundRect(int left, int top, int right, int bottom, int ellipseW, int ellipseH);
  void MoveTo(int x, int y);
  // Draws from the pen position to (x, y), leaving (x, y) out, and moves the pen there.
  void LineTo(int x, int y);
  // Joins the points; the last one is left out.
  void Polyline(std::span<const TPoint> points);
  // Copies the picture with its top-left corner `inset` units right of and below (x, y); a
  // transparent picture leaves its key-coloured pixels out. At a scale a picture drawn for it
  // lies TScale::Span(inset) pixels inside (x, y)'s mapped corner, so that pictures laid inside
  // one another keep their places whatever (x, y) maps to.
  void Draw(int x, int y, const TGraphic& graphic, int inset = 0);
  // Text whose cell's top-left corner is at (x, y): glyphs in the font colour over cells in the
  // brush colour (unless bsClear). Moves the pen position to the end of the text. At a scale the
  // glyphs come from the text engine's FaceAt the scale, on the baseline mapped from the 96-dpi
  // face.
  void TextOut(int x, int y, const AnsiString& text);
  // The classic DrawTextA: returns the text height (with DT_VCENTER or DT_BOTTOM the offset
  // from rect.Top to the bottom of the text); DT_CALCRECT only measures and sets rect.
  int DrawText(const AnsiString& text, TRect& rect, unsigned format);
  // Measures are in units, from the 96-dpi face, whatever the scale.
  int TextWidth(const AnsiString& text);
  int TextHeight(const AnsiString& text);  // the cell height, whatever the text
  TTextMetric TextMetrics();
  // Inverts every other pixel of the rectangle's outline (the mapped one's, a pixel wide at any
  // scale); drawing it twice restores it.
  void DrawFocusRect(const TRect& r);
  TColor Pixel(int x, int y) const;  // the unit's top-left pixel; clBlack outside the surface
  void SetPixel(int x, int y, TColor color);  // the unit's whole square

  // The same thread may take the lock again; each Lock needs its Unlock.
  void Lock() { lock_.lock(); }
  void Unlock() { lock_.unlock(); }
  bool TryLock() { return lock_.try_lock(); }

  // Called after each drawing call with the rectangle it may have changed, in the surface's
  // pixels (for presenting drawing done outside the paint cycle). Not called when nothing could
  // change.
  std::function<void(const TRect& surfaceRect)> OnDrawn;

 private:
  struct TextRun;
  struct State {
    TBrush brush;
    TPen pen;
    TFont font;
    TPoint origin;
    TRect clip;
  };
  TSurface& Target();
  TRect PixelClip() const;
  TRect ToPixels(const TRect& r) const { return scale_.Map(r.Offset(origin_.X, origin_.Y)); }
  void Drawn(const TRect& surfaceRect);
  void Ring(const TRect& r, int inset, std::uint32_t topLeft, std::uint32_t bottomRight);
  void Shape(int left, int top, int right, int bottom, int ellipseW, int ellipseH);
  void Line(TPoint from, TPoint to, std::uint32_t pixel, const TRect& clip, TRect& touched);
  // The face to draw runs with whose cells (surface units) the 96-dpi face laid out.
  std::shared_ptr<const FontFace> DrawingFace(const std::shared_ptr<const FontFace>& face,
                                              std::span<const TextRun> runs, std::span<const TRect> cells) const;
  // Draws a run whose cell (surface units, as the 96-dpi face measures it) is `cell`, aligned
  // in the mapped cell by DT_LEFT, DT_CENTER or DT_RIGHT; returns the pixels touched.
  TRect DrawRun(const FontFace& face, const FontFace& drawn, const TRect& cell, unsigned align, const TextRun& run,
                const TRect& clip);

  TSurface* surface_ = nullptr;
  TScale scale_;
  TPoint origin_;
  TRect clip_;
  TBrush brush_;
  TPen pen_;
  TFont font_;
  TPoint penPos_;
  std::deque<State> saved_;
  std::recursive_mutex lock_;
};

// Draws count one-unit rings from the outside of rect inwards: topLeft on the left column and
// top row, bottomRight on the right column and bottom row (and the two corners they share).
// Returns with rect shrunk by the rings drawn; it stops where rect becomes empty.
void DrawFrame(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int count);
// The same for frames drawn one after another inside one rectangle: the rings from `inset` units
// inside outer on, each laid from outer's mapped edges (TCanvas::FrameRing), so that at any scale
// every ring is as wide on four sides and the next frame starts where this one ends. Advances
// inset by the rings drawn.
void DrawFrame(TCanvas& canvas, const TRect& outer, int& inset, TColor topLeft, TColor bottomRight, int count);

// Saves a canvas's state for the length of a scope, so that every way out restores it.
class TCanvasSaver {
 public:
  explicit TCanvasSaver(TCanvas& canvas) : canvas_(canvas) { canvas_.Save(); }
  ~TCanvasSaver() { canvas_.Restore(); }
  TCanvasSaver(const TCanvasSaver&) = delete;
  TCanvasSaver& operator=(const TCanvasSaver&) = delete;

 private:
  TCanvas& canvas_;
};
