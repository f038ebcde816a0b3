// Draws the check box bitmaps and the application icon into resources/data/ (run by hand after
// changing a picture: build/resources/draw_resources resources/data), and the same icon as PNGs
// for the desktop's icon theme (run by the build: draw_resources --icon-theme DIR NAME).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppIcon.h"
#include "controls/CheckBoxPictures.h"
#include "resources/PngEncoder.h"

namespace {

// Channels are ints from 0 to 255; Bmp24 narrows them to bytes as it writes them.
struct Rgb {
  int r, g, b;
};

using Picture = std::function<Rgb(int x, int y)>;

// Appends the low `bytes` bytes of v, least significant first, whatever the host's byte order: 40
// over 4 bytes becomes 28 00 00 00. `bytes` must not exceed 4, because a shift by 32 is undefined.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The 40-byte header that BMP and icon images share. The height is written as given: positive, it
// declares the rows bottom-up, which is the order in which both callers write them.
void PutInfoHeader(std::vector<std::uint8_t>& out, int w, int h, int bits, std::uint32_t imageSize) {
  PutLe(out, 40, 4);
  PutLe(out, static_cast<std::uint32_t>(w), 4);
  PutLe(out, static_cast<std::uint32_t>(h), 4);
  PutLe(out, 1, 2);
  PutLe(out, static_cast<std::uint32_t>(bits), 2);
  PutLe(out, 0, 4);  // no compression
  PutLe(out, imageSize, 4);
  // Pixels per metre: 96 / 0.0254 is 3779.5, rounded up.
  PutLe(out, 3780, 4);  // 96 dpi
  PutLe(out, 3780, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
}

// Binary mode keeps Windows from expanding 0x0A bytes into line ends. If the file can't be opened,
// the stream is already failed, the write does nothing and the result is false.
bool Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

// An uncompressed 24-bit bottom-up BMP without a colour table.
std::vector<std::uint8_t> Bmp24(int w, int h, const Picture& picture) {
  // BMP rows are padded to a multiple of 4 bytes: 11 pixels take 33 bytes and a stride of 36, 7
  // pixels take 21 and a stride of 24.
  const int stride = (w * 3 + 3) & ~3;
  const auto imageSize = static_cast<std::uint32_t>(stride * h);
  std::vector<std::uint8_t> out{'B', 'M'};
  PutLe(out, 14 + 40 + imageSize, 4);
  PutLe(out, 0, 4);
  PutLe(out, 14 + 40, 4);
  PutInfoHeader(out, w, h, 24, imageSize);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      Rgb c = picture(x, y);
      out.push_back(static_cast<std::uint8_t>(c.b));
      out.push_back(static_cast<std::uint8_t>(c.g));
      out.push_back(static_cast<std::uint8_t>(c.r));
    }
    for (int pad = w * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

// A check box picture at 100 %, drawn by the code that draws it for every scale.
Picture CheckBox(CheckBoxPicture which) {
  // std::function needs a callable that can be copied, so the surface is held by a shared pointer:
  // copies of the picture share it, and it lives as long as the last of them.
  auto surface = std::make_shared<TSurface>(DrawCheckBoxPicture(which, TScale()));
  return [surface](int x, int y) {
    // The pixel is 0xAARRGGBB; the alpha is dropped, since the 24-bit BMP has no place for it.
    std::uint32_t p = surface->Pixel(x, y);
    return Rgb{static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
  };
}

// A Windows icon file with one 32-bit image per size.
std::vector<std::uint8_t> Icon(const std::vector<int>& sizes) {
  std::vector<std::vector<std::uint8_t>> images;
  for (int size : sizes) {
    std::vector<std::uint8_t> img;
    // The 1-bit mask's rows are padded to 32 bits: 16 and 32 pixels take 4 bytes, 48 pixels take
    // 8.
    const int maskStride = ((size + 31) / 32) * 4;
    const auto imageSize = static_cast<std::uint32_t>(size * size * 4 + maskStride * size);
    // The icon format counts the colour rows and the mask rows together, hence twice the height.
    PutInfoHeader(img, size, size * 2, 32, imageSize);
    const TSurface icon = DrawAppIcon(size);
    for (int y = size - 1; y >= 0; --y)
      for (int x = 0; x < size; ++x) PutLe(img, icon.Pixel(x, y), 4);  // b, g, r, alpha
    img.insert(img.end(), static_cast<std::size_t>(maskStride * size), 0);  // alpha decides
    images.push_back(std::move(img));
  }
  std::vector<std::uint8_t> out;
  // The directory: a reserved 0, type 1 for an icon, then the number of images.
  PutLe(out, 0, 2);
  PutLe(out, 1, 2);
  PutLe(out, static_cast<std::uint32_t>(sizes.size()), 2);
  // Image data starts after the 6-byte directory header and a 16-byte entry per image: four sizes
  // put the first image at byte 70.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // Width and height have one byte each, and the format writes 256 as 0.
    out.push_back(static_cast<std::uint8_t>(sizes[i] % 256));
    out.push_back(static_cast<std::uint8_t>(sizes[i] % 256));
    out.push_back(0);
    out.push_back(0);
    PutLe(out, 1, 2);
    PutLe(out, 32, 2);
    PutLe(out, static_cast<std::uint32_t>(images[i].size()), 4);
    PutLe(out, offset, 4);
    // The images follow in the same order as their entries, so each offset is the previous one
    // plus that image's size.
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const auto& img : images) out.insert(out.end(), img.begin(), img.end());
  return out;
}

// The icon at one size as an 8-bit RGBA PNG.
std::vector<std::uint8_t> IconPng(int size) {
  const TSurface icon = DrawAppIcon(size);
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::uint32_t p = icon.Pixel(x, y);
      // PNG wants the bytes in the order r, g, b, a, so the 0xAARRGGBB pixel is taken apart from
      // bit 16 down and the alpha comes last.
      pixels.insert(pixels.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                   static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
    }
  }
  return EncodePng(size, size, PngColour::Rgba, pixels);
}

// DIR/<size>x<size>/apps/NAME.png at every size the hicolor theme asks an application for.
int DrawIconTheme(const std::string& dir, const std::string& name) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string folder = dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    // With an error code, create_directories reports a failure here instead of throwing; a folder
    // that already exists is no error. After a failure the icon is not even drawn.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !Save(folder + "/" + name + ".png", IconPng(size))) {
      std::fprintf(stderr, "cannot write %s/%s.png\n", folder.c_str(), name.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--icon-theme") return DrawIconTheme(argv[2], argv[3]);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n       %s --icon-theme DIR NAME\n", argv[0], argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  // The array is filled before the loop below, so each picture is drawn before the first file is
  // written.
  struct Output {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } outputs[] = {
      {"CB_UNPRESS.bmp", Bmp24(11, 11, CheckBox(CheckBoxPicture::Unpress))},
      {"CB_PRESS.bmp", Bmp24(11, 11, CheckBox(CheckBoxPicture::Press))},
      {"CB_BORDER.bmp", Bmp24(11, 11, CheckBox(CheckBoxPicture::Border))},
      {"CB_FLAG.bmp", Bmp24(7, 7, CheckBox(CheckBoxPicture::Flag))},
      {"CB_GRAYED.bmp", Bmp24(7, 7, CheckBox(CheckBoxPicture::Grayed))},
      {"CB_DISFLAG.bmp", Bmp24(7, 7, CheckBox(CheckBoxPicture::DisFlag))},
      {"CB_DISGRAYED.bmp", Bmp24(7, 7, CheckBox(CheckBoxPicture::DisGrayed))},
      {"MAINICON.ico", Icon({16, 24, 32, 48})},
  };
  for (const auto& output : outputs) {
    if (!Save(dir + "/" + output.name, output.bytes)) {
      std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), output.name);
      return 1;
    }
  }
  return 0;
}
