/*
 * Reads decimal or hexadecimal text into a 32-bit integer, gathering the digits as an unsigned
 * magnitude and applying the sign last. On failure TryStrToInt leaves value untouched, and
 * StrToInt throws.
 */
#include "platform/text/IntText.h"

#include "platform/core/Exception.h"

namespace {

int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  return v < base ? v : -1;
}

}  // namespace

bool TryStrToInt(const AnsiString& text, std::int32_t& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // No digits are left: the text was empty, blank, or only a sign or prefix.
  if (i == n) return false;
  // Hexadecimal may fill all 32 bits, so "$FFFFFFFF" gives -1; decimal reaches 2147483648 only
  // after a minus.
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
  std::uint64_t magnitude = 0;
  for (; i < n; ++i) {
    int d = DigitValue(text[i], base);
    if (d < 0) return false;
    magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    // Checking after each digit keeps the 64-bit magnitude from overflowing on long input.
    if (magnitude > limit) return false;
  }
  auto pattern = static_cast<std::uint32_t>(magnitude);
  // Negating unsigned avoids signed overflow for -2147483648.
  if (negative) pattern = 0u - pattern;
  value = static_cast<std::int32_t>(pattern);
  return true;
}

std::int32_t StrToInt(const AnsiString& text) {
  std::int32_t value = 0;
  if (!TryStrToInt(text, value)) throw EConvertError("'" + text + "' is not a valid integer value");
  return value;
}

AnsiString IntToStr(std::int64_t value) { return std::to_string(value); }
