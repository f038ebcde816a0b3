/*
 * Builds a PNG in memory as a signature followed by the chunks IHDR, IDAT and IEND. EncodePng puts
 * a filter byte before each pixel row, ZlibStored wraps the result without compressing it, and
 * PutChunk frames each part with its length and checksum. PNG and zlib numbers are big-endian, but
 * the lengths of deflate blocks are little-endian, hence the two writers.
 */
#include "resources/PngEncoder.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

void PutBe(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutLe16(std::vector<std::uint8_t>& out, std::size_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The reflected CRC-32 that PNG uses. The table is built on the first call and kept for later
// ones.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  // The length counts the data alone, while the checksum also covers the four type letters, hence
  // `start` after the length.
  PutBe(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBe(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks, each at most 65535 bytes.
std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> out{0x78, 0x01};
  std::size_t pos = 0;
  // Runs at least once, so that empty input still yields a final block.
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    // 1 marks the last block. 70000 bytes make two blocks: 65535 marked 0, then 4465 marked 1.
    out.push_back(pos + n == raw.size() ? 1 : 0);
    PutLe16(out, n);
    // The length's complement, which deflate requires after it.
    PutLe16(out, ~n & 0xFFFF);
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
               raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the unwrapped bytes, which ends a zlib stream.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBe(out, (b << 16) | a);
  return out;
}

}  // namespace

// `pixels` must hold at least height rows of `line` bytes; this is not checked.
std::vector<std::uint8_t> EncodePng(int width, int height, PngColour colour, const std::vector<std::uint8_t>& pixels) {
  const std::size_t line = static_cast<std::size_t>(width) * (colour == PngColour::Rgba ? 4 : 3);
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(height) * (line + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(line * static_cast<std::size_t>(y));
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(line));
  }
  std::vector<std::uint8_t> header;
  PutBe(header, static_cast<std::uint32_t>(width));
  PutBe(header, static_cast<std::uint32_t>(height));
  // 8 bits a channel, deflate, no filter, no interlace.
  header.insert(header.end(), {8, static_cast<std::uint8_t>(colour), 0, 0, 0});
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", ZlibStored(raw));
  PutChunk(out, "IEND", {});
  return out;
}
