// An application icon: the 32-bit images of a Windows icon file, one per size, with their alpha.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Types.h"
#include "platform/graphics/Scale.h"
#include "platform/graphics/Surface.h"

class TIcon : public TObject {
 public:
  TIcon() = default;
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;

  // Raises EResNotFound naming the resource when the module has none of that name, and
  // EInvalidGraphic when its bytes are not an icon file that LoadFromIco reads.
  void LoadFromResourceName(unsigned instance, const AnsiString& name);
  // The 32-bit images of an icon file; entries of other depths and compressed ones are left out.
  void LoadFromIco(std::span<const std::uint8_t> bytes);

  bool Empty() const { return images_.empty(); }
  // Pixels are 0xAARRGGBB. The image of exactly that size, or nullptr.
  const TSurface* Image(int size) const;
  // The code that draws the icon at a size in pixels (0xAARRGGBB), for the sizes that a scale
  // asks for and the file lacks; each size is drawn once.
  void SetDrawing(std::function<TSurface(int size)> draw);
  // The image for a window's title bar and task switcher: 48 units, scale.Map(48) pixels, when
  // the file has that size or the drawing draws it, else 48, 32 or the largest pixels of the
  // file; nullptr for an empty icon.
  const TSurface* WindowImage(TScale scale = {}) const;
  std::vector<int> Sizes() const;

 private:
  std::vector<TSurface> images_;
  std::function<TSurface(int)> drawing_;
  mutable std::map<int, TSurface> drawn_;  // by size
};
