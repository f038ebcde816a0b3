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
  std::vector<TSurface> images = ReadIco(bytes);
  std::sort(images.begin(), images.end(), [](const TSurface& a, const TSurface& b) { return a.Width() < b.Width(); });
  images_ = std::move(images);
}

const TSurface* TIcon::Image(int size) const {
  for (const TSurface& image : images_)
    if (image.Width() == size && image.Height() == size) return &image;
  return nullptr;
}

const TSurface* TIcon::WindowImage() const {
  for (int size : {48, 32})
    if (const TSurface* image = Image(size)) return image;
  return images_.empty() ? nullptr : &images_.back();
}

std::vector<int> TIcon::Sizes() const {
  std::vector<int> sizes;
  for (const TSurface& image : images_) sizes.push_back(image.Width());
  return sizes;
}
