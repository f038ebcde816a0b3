/*
 * Holds a picture's pixels, a canvas bound to them and a cache of versions drawn for other scales.
 * Whatever resizes or replaces the surface calls Rebind next, to keep the canvas's bounds in step.
 */
#include "platform/graphics/Bitmap.h"

#include <utility>

#include "platform/core/Exception.h"
#include "platform/core/Resources.h"
#include "platform/graphics/formats/BmpReader.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

}  // namespace

TBitmap::TBitmap() { Rebind(); }

void TBitmap::Rebind() { canvas_.Bind(&surface_, {0, 0}, {0, 0, surface_.Width(), surface_.Height()}); }

void TBitmap::SetSize(int width, int height) {
  if (width == Width() && height == Height()) return;
  surface_.Resize(width, height, kWhite);
  Rebind();
}

void TBitmap::Assign(TSurface pixels) {
  surface_ = std::move(pixels);
  Rebind();
}

TColor TBitmap::TransparentColor() const {
  if (!autoKey_) return key_;
  if (surface_.Width() == 0 || surface_.Height() == 0) return clBlack;
  return PixelToColor(surface_.Pixel(0, surface_.Height() - 1));
}

void TBitmap::SetTransparentColor(TColor color) {
  autoKey_ = false;
  key_ = color;
}

void TBitmap::SetScaledDrawing(std::function<TSurface(TScale)> draw) {
  scaledDrawing_ = std::move(draw);
  // Surfaces made by the previous function must go, or SurfaceFor would keep returning them.
  scaled_.clear();
}

const TSurface* TBitmap::SurfaceFor(TScale scale) const {
  if (!scaledDrawing_) return nullptr;
  auto found = scaled_.find(scale.Quarters());
  // Draws only on a miss. Map entries do not move, so a returned pointer survives later additions,
  // until SetScaledDrawing clears the map.
  if (found == scaled_.end()) found = scaled_.emplace(scale.Quarters(), scaledDrawing_(scale)).first;
  return &found->second;
}

void TBitmap::LoadFromResourceName(unsigned, const AnsiString& name) {
  const ResourceEntry* entry = FindResource(name);
  if (!entry) throw EResNotFound(FormatMessage("Resource %s not found", name));
  LoadFromBmp({entry->Data, entry->Size});
}

void TBitmap::LoadFromBmp(std::span<const std::uint8_t> bytes) {
  // If ReadBmp throws, the assignment is not reached and the old picture stays.
  surface_ = ReadBmp(bytes);
  Rebind();
}
