/*
 * Loads icons from a resource and from icon files built in memory, then checks which sizes they
 * hold, how transparency is decided and which image a window gets. OneImageIco builds the smallest
 * useful file with PutLe, and its parameters let a test vary the size, the depth field and the
 * alpha. Pixels are read back as alpha, red, green, blue from the high byte down. Failed loads
 * must raise and leave the icon empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/graphics/Icon.h"

namespace {

// Appends the low bytes of value, lowest first, as icon files store their numbers.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// An icon file with one image of the given size and depth: every pixel (b, g, r, alpha), the mask
// bit set in the left half of each row.
std::vector<std::uint8_t> OneImageIco(int size, int bits, std::uint8_t alpha) {
  std::vector<std::uint8_t> image;
  PutLe(image, 40, 4);
  PutLe(image, static_cast<std::uint32_t>(size), 4);
  // The height field counts the colour rows and the mask rows together, hence twice the size.
  PutLe(image, static_cast<std::uint32_t>(size * 2), 4);
  PutLe(image, 1, 2);
  PutLe(image, static_cast<std::uint32_t>(bits), 2);
  for (int i = 0; i < 6; ++i) PutLe(image, 0, 4);
  // Four bytes a pixel whatever bits says, so a depth of 24 changes only the header fields.
  for (int i = 0; i < size * size; ++i) image.insert(image.end(), {0x30, 0x20, 0x10, alpha});
  // Mask rows hold one bit a pixel, padded to whole 32-bit words: 8 pixels still take 4 bytes.
  const int stride = ((size + 31) / 32) * 4;
  for (int y = 0; y < size; ++y)
    for (int b = 0; b < stride; ++b) image.push_back(b == 0 ? 0xF0 : 0x00);  // 8 px wide: 4 masked
  std::vector<std::uint8_t> file;
  PutLe(file, 0, 2);
  PutLe(file, 1, 2);
  PutLe(file, 1, 2);
  file.insert(file.end(), {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size), 0, 0});
  PutLe(file, 1, 2);
  PutLe(file, static_cast<std::uint32_t>(bits), 2);
  PutLe(file, static_cast<std::uint32_t>(image.size()), 4);
  // The image starts right after the 6-byte file header and the single 16-byte directory entry.
  PutLe(file, 22, 4);
  file.insert(file.end(), image.begin(), image.end());
  return file;
}

TEST(Icon, TheApplicationIconHasFourOpaqueSizes) {
  TIcon icon;
  icon.LoadFromResourceName(0, "MAINICON");
  EXPECT_EQ(icon.Sizes(), (std::vector<int>{16, 24, 32, 48}));
  ASSERT_NE(icon.WindowImage(), nullptr);
  EXPECT_EQ(icon.WindowImage()->Width(), 48);
  for (int size : {16, 24, 32, 48}) {
    const TSurface* image = icon.Image(size);
    ASSERT_NE(image, nullptr) << size;
    EXPECT_EQ(image->Height(), size);
    // The dark frame at the top left, the blue first tile below and right of it: top-down rows.
    EXPECT_EQ(image->Pixel(0, 0), 0xFF141E3Cu) << size;
    EXPECT_EQ(image->Pixel(size / 8 + 1, size / 8 + 1), 0xFF73AAE8u) << size;
    EXPECT_EQ(image->Pixel(size - 1 - size / 8 - 1, size - 1 - size / 8 - 1), 0xFFFFAA55u) << size;
  }
  // An absent size gives null, not the nearest image.
  EXPECT_EQ(icon.Image(20), nullptr);
}

// At a scale the window's image is 48 units: the file's 48 pixels at 1, the drawing's larger
// sizes above, each drawn once; without a drawing, the file's largest window image.
TEST(Icon, AtAScaleTheWindowImageIsDrawnAtTheMappedSizeOnce) {
  TIcon icon;
  icon.LoadFromResourceName(0, "MAINICON");
  ASSERT_NE(icon.WindowImage(TScale::FromQuarters(8)), nullptr);
  // Eight quarters is a scale of 2, but with no drawing set the file's 48-pixel image is used.
  EXPECT_EQ(icon.WindowImage(TScale::FromQuarters(8)), icon.Image(48));
  std::vector<int> drawn;
  icon.SetDrawing([&drawn](int size) {
    drawn.push_back(size);
    // The size is stored in the pixel colour, so the checks below can tell which drawing they were
    // given.
    return TSurface(size, size, 0xFF000000u + static_cast<std::uint32_t>(size));
  });
  // 48 units times quarters / 4: 5 gives 60 and 16 gives 192. The second {6, 72} must reuse the
  // kept image, so 72 appears once in drawn.
  const struct {
    int quarters, size;
  } cases[] = {{4, 48}, {5, 60}, {6, 72}, {8, 96}, {16, 192}, {6, 72}};
  for (const auto& c : cases) {
    const TSurface* image = icon.WindowImage(TScale::FromQuarters(c.quarters));
    ASSERT_NE(image, nullptr) << c.quarters;
    EXPECT_EQ(image->Width(), c.size);
    EXPECT_EQ(image->Height(), c.size);
    if (c.size == 48) EXPECT_EQ(image, icon.Image(48)) << "the file's own at 1";
    else EXPECT_EQ(image->Pixel(0, 0), 0xFF000000u + static_cast<std::uint32_t>(c.size));
  }
  EXPECT_EQ(drawn, (std::vector<int>{60, 72, 96, 192}));
}

TEST(Icon, WithoutAlphaTheMaskDecidesTransparency) {
  TIcon icon;
  // With alpha 0 in every pixel the mask takes over: columns 0 to 3 are masked and become
  // transparent but keep their colour, columns 4 to 7 become opaque.
  icon.LoadFromIco(OneImageIco(8, 32, 0));
  const TSurface* image = icon.Image(8);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Pixel(0, 0), 0x00102030u);
  EXPECT_EQ(image->Pixel(3, 7), 0x00102030u);
  EXPECT_EQ(image->Pixel(4, 0), 0xFF102030u);
  EXPECT_EQ(image->Pixel(7, 7), 0xFF102030u);
  EXPECT_EQ(icon.WindowImage(), image) << "the largest when there is neither 48 nor 32";
}

TEST(Icon, AlphaWinsOverTheMask) {
  TIcon icon;
  icon.LoadFromIco(OneImageIco(8, 32, 0x80));
  // This pixel is masked, yet keeps its alpha of 0x80 because the image has alpha of its own.
  EXPECT_EQ(icon.Image(8)->Pixel(0, 0), 0x80102030u);
}

TEST(Icon, BadBytesAndMissingResourcesRaise) {
  TIcon icon;
  EXPECT_THROW(icon.LoadFromIco(std::vector<std::uint8_t>{0, 0, 1}), EInvalidGraphic);
  EXPECT_THROW(icon.LoadFromIco(OneImageIco(8, 24, 0)), EInvalidGraphic) << "no 32-bit image in it";
  std::vector<std::uint8_t> cut = OneImageIco(8, 32, 0);
  // The image is 40 + 256 + 32 = 328 bytes, so the cut takes the whole mask and the last 68 bytes
  // of colour, while the directory still gives the full length.
  cut.resize(cut.size() - 100);
  EXPECT_THROW(icon.LoadFromIco(cut), EInvalidGraphic);
  try {
    icon.LoadFromResourceName(0, "NOICON");
    FAIL();
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), "Resource NOICON not found");
  }
  EXPECT_TRUE(icon.Empty());
}

}  // namespace
