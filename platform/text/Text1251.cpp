/*
 * Converts text between a single-byte code page and UTF-8, and changes or ignores letter case in
 * it, with Unicode code points as the middle step. One constant table gives the code point of each
 * upper-half byte, and a sorted copy of it serves the way back. Case changes take the same route:
 * byte to code point, shift to the other case, back to a byte. The only shared state is two tables
 * built on first use and never changed afterwards.
 */
#include "platform/text/Text1251.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Unicode of the bytes 0x80..0xFF; the lower half is ASCII.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The upper half sorted by Unicode, for the way back.
const auto& ReverseTable() {
  static const auto table = [] {
    std::array<std::pair<char16_t, unsigned char>, 128> t{};
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) t[i] = {kUpperHalf[i], static_cast<unsigned char>(0x80 + i)};
    // Pairs order by code point first, which the binary search in UnicodeToAnsiChar relies on.
    std::sort(t.begin(), t.end());
    return t;
  }();
  return table;
}

// Three bytes are the longest form needed, since the table's entries are 16-bit. For example,
// 0x0416 becomes 0xD0 0x96.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `at`; a malformed one yields U+FFFD and consumes one byte.
char32_t NextCodePoint(std::string_view s, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  // The length check comes before the continuation bytes are read, so a sequence cut off by the
  // end of the text is never read past it.
  if (length == 0 || at + length > s.size()) {
    ++at;
    return U'\uFFFD';
  }
  // Keeps the lead byte's payload bits: five for length 2, four for 3, three for 4.
  char32_t c = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) {
      // Skips only the lead, so the byte that broke the sequence is decoded afresh: 0xD0 0x41
      // gives U+FFFD and then "A".
      ++at;
      return U'\uFFFD';
    }
    c = (c << 6) | (next & 0x3F);
  }
  // Indexed by length, the smallest value that needs that many bytes; overlong forms such as 0xE0
  // 0x80 0x80 fall below it.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++at;
    return U'\uFFFD';
  }
  at += length;
  return c;
}

}  // namespace

char32_t AnsiCharToUnicode(unsigned char c) { return c < 0x80 ? c : kUpperHalf[c - 0x80]; }

int UnicodeToAnsiChar(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  // Without this the cast below would drop high bits, and 0x10410 would be found as 0x0410.
  if (c > 0xFFFF) return -1;
  const auto& table = ReverseTable();
  // Table bytes start at 0x80, so a pair with byte 0 sorts just before the entry for the same code
  // point.
  auto it = std::lower_bound(table.begin(), table.end(), std::pair<char16_t, unsigned char>(static_cast<char16_t>(c), 0));
  return it != table.end() && it->first == c ? it->second : -1;
}

namespace {

// The letter in the asked case; any other character as it is.
char32_t OtherCase(char32_t c, bool toUpper) {
  if (toUpper) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
    // This block lies 0x50 from its capitals: 0x0451 becomes 0x0401, that is, byte 0xB8 becomes
    // 0xA8.
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    if (c == 0x0491) return 0x0490;
  } else {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    if (c == 0x0490) return 0x0491;
  }
  return c;
}

char ChangeCase(char c, bool toUpper) {
  int mapped = UnicodeToAnsiChar(OtherCase(AnsiCharToUnicode(static_cast<unsigned char>(c)), toUpper));
  // A byte stays as it is if its other case has no place in the code page.
  return mapped < 0 ? c : static_cast<char>(mapped);
}

}  // namespace

char AnsiUpperChar(char c) { return ChangeCase(c, true); }
char AnsiLowerChar(char c) { return ChangeCase(c, false); }

AnsiString AnsiUpperCase(std::string_view text) {
  AnsiString out(text);
  for (char& c : out) c = AnsiUpperChar(c);
  return out;
}

AnsiString AnsiLowerCase(std::string_view text) {
  AnsiString out(text);
  for (char& c : out) c = AnsiLowerChar(c);
  return out;
}

bool AnsiSameText(std::string_view a, std::string_view b) {
  // INI files compare names on every line they read, so each byte's case is worked out once.
  static const auto lower = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = AnsiLowerChar(static_cast<char>(c));
    return table;
  }();
  // Given both ends, std::equal also finds texts of different lengths unequal.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return lower[static_cast<unsigned char>(x)] == lower[static_cast<unsigned char>(y)];
  });
}

AnsiString Utf8ToAnsi(std::string_view utf8) {
  AnsiString out;
  // Each decoding step consumes at least one byte and adds exactly one, so the result never
  // outgrows this.
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    int c = UnicodeToAnsiChar(NextCodePoint(utf8, at));
    out += c < 0 ? '?' : static_cast<char>(c);
  }
  return out;
}

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  // Just an estimate: byte 0x88 (U+20AC) takes three bytes, and the string then grows as needed.
  out.reserve(ansi.size() * 2);
  for (char c : ansi) AppendUtf8(out, AnsiCharToUnicode(static_cast<unsigned char>(c)));
  return out;
}
