/*
 * Keeps an icon's images sorted by width and picks one for a window, drawing and caching a missing
 * size when a drawing function is set. The pointers it hands out lead into its own containers, so
 * a new load or SetDrawing can invalidate them.
 */
#include "platform/graphics/Icon.h"

#include <algorithm>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/core/Resources.h"
#include "platform/graphics/formats/IcoReader.h"

void TIcon::LoadFromResourceName(unsigned, const AnsiString& name) {
  const ResourceEntry* entry = FindResource(name);
  if (!entry) throw EResNotFound(FormatMessage("Resource %s not found", name));
  LoadFromIco({entry->Data, entry->Size});
}

void TIcon::LoadFromIco(std::span<const std::uint8_t> bytes) {
  // Read into a local first: when ReadIco throws, the icon keeps its former images.
  std::vector<TSurface> images = ReadIco(bytes);
  // Ascending width is what lets WindowImage take the last image as the largest.
  std::sort(images.begin(), images.end(), [](const TSurface& a, const TSurface& b) { return a.Width() < b.Width(); });
  images_ = std::move(images);
}

const TSurface* TIcon::Image(int size) const {
  for (const TSurface& image : images_)
    if (image.Width() == size && image.Height() == size) return &image;
  return nullptr;
}

void TIcon::SetDrawing(std::function<TSurface(int size)> draw) {
  drawing_ = std::move(draw);
  // The cached pictures came from the former drawing.
  drawn_.clear();
}

const TSurface* TIcon::WindowImage(TScale scale) const {
  const int scaled = scale.Map(48);
  if (const TSurface* image = Image(scaled)) return image;
  if (drawing_) {
    auto it = drawn_.find(scaled);
    // A map's elements stay put when others are added, so pointers returned earlier remain valid.
    // At a scale of 1.5 the key is 72.
    if (it == drawn_.end()) it = drawn_.emplace(scaled, drawing_(scaled)).first;
    return &it->second;
  }
  for (int size : {48, 32})
    if (const TSurface* image = Image(size)) return image;
  return images_.empty() ? nullptr : &images_.back();
}

std::vector<int> TIcon::Sizes() const {
  std::vector<int> sizes;
  for (const TSurface& image : images_) sizes.push_back(image.Width());
  return sizes;
}
