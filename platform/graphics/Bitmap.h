// An off-screen picture with its own canvas, loaded from 24-bit BMP resources, drawn with an
// optional transparent key colour.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>

#include "platform/core/Types.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/Surface.h"

// The program's own module, the only one that holds resources.
constexpr unsigned HInstance = 0;

class TBitmap : public TGraphic {
 public:
  TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return surface_.Width(); }
  int Height() const { return surface_.Height(); }
  // Pixels that still fit stay at the top left; new ones are white.
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }
  void SetSize(int width, int height);

  // Pixels drawn elsewhere become the picture's, its size theirs.
  void Assign(TSurface pixels);

  TCanvas& Canvas() { return canvas_; }
  const TSurface& Surface() const override { return surface_; }
  // The code that draws this picture for a scale (its size: scale.Map of the bitmap's), which a
  // canvas at that scale draws in place of enlarged pixels; each scale is drawn once.
  void SetScaledDrawing(std::function<TSurface(TScale)> draw);
  const TSurface* SurfaceFor(TScale scale) const override;

  bool Transparent() const override { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  // Until a colour is set, the colour of the bottom-left pixel (clBlack for an empty bitmap).
  TColor TransparentColor() const override;
  void SetTransparentColor(TColor color);

  // Raises EResNotFound naming the resource when the module has none of that name, and
  // EInvalidGraphic when its bytes are not a BMP that LoadFromBmp reads.
  void LoadFromResourceName(unsigned instance, const AnsiString& name);
  // An uncompressed 24-bit BMP, with or without its file header, bottom-up or top-down.
  void LoadFromBmp(std::span<const std::uint8_t> bytes);

 private:
  void Rebind();

  TSurface surface_;
  TCanvas canvas_;
  std::function<TSurface(TScale)> scaledDrawing_;
  mutable std::map<int, TSurface> scaled_;  // by quarters
  bool transparent_ = false;
  bool autoKey_ = true;
  TColor key_ = clBlack;
};
