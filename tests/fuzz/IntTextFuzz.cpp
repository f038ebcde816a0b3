// The integer text against the rule, read here a second way: the digits are checked against the
// range as text, without arithmetic that could overflow. Any text parses exactly when the rule
// accepts it, to the value the rule gives; StrToInt agrees with TryStrToInt; and the input's first
// four bytes, as a number, come back from their decimal and hexadecimal texts.
#include <cstring>
#include <string>

#include "platform/core/Exception.h"
#include "platform/text/IntText.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsDecDigit(char c) { return c >= '0' && c <= '9'; }

unsigned HexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  return static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

// Whether digits, without their leading zeros, stand for a number not above limit (both decimal).
bool NotAbove(const std::string& digits, const std::string& limit) {
  const std::size_t first = digits.find_first_not_of('0');
  const std::string significant = first == std::string::npos ? "" : digits.substr(first);
  if (significant.size() != limit.size()) return significant.size() < limit.size();
  return significant <= limit;
}

// The rule of integer texts, step by step.
bool ByTheRule(const std::string& text, std::int32_t& value) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return false;
  bool negative = false;
  if (text[at] == '+' || text[at] == '-') negative = text[at++] == '-';
  std::string rest = text.substr(at);
  bool hex = false;
  for (const char* prefix : {"0x", "0X", "$", "x", "X"}) {
    if (rest.compare(0, std::strlen(prefix), prefix) == 0) {
      hex = true;
      rest = rest.substr(std::strlen(prefix));
      break;
    }
  }
  if (rest.empty()) return false;
  for (char c : rest)
    if (!(hex ? IsHexDigit(c) : IsDecDigit(c))) return false;
  if (hex) {
    const std::size_t first = rest.find_first_not_of('0');
    if (first != std::string::npos && rest.size() - first > 8) return false;
    std::uint32_t pattern = 0;
    for (char c : rest) pattern = pattern << 4 | HexValue(c);
    value = static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    return true;
  }
  if (!NotAbove(rest, negative ? "2147483648" : "2147483647")) return false;
  std::int64_t magnitude = 0;
  for (char c : rest) magnitude = magnitude * 10 + (c - '0');
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

std::string Hex(std::uint32_t pattern) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  do {
    text.insert(text.begin(), kDigits[pattern & 15]);
    pattern >>= 4;
  } while (pattern);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::int32_t expected = 0;
  const bool valid = ByTheRule(text, expected);
  std::int32_t parsed = 0;
  const bool ok = TryStrToInt(text, parsed);
  FuzzCheck(ok == valid, "the text parses exactly when the rule accepts it");
  if (ok) FuzzCheck(parsed == expected, "the text parses to the rule's value");
  bool threw = false;
  try {
    FuzzCheck(StrToInt(text) == expected, "StrToInt gives TryStrToInt's value");
  } catch (const EConvertError& e) {
    threw = true;
    FuzzCheck(e.Message() == "'" + text + "' is not a valid integer value", "StrToInt names the text");
  }
  FuzzCheck(threw == !valid, "StrToInt raises exactly when TryStrToInt fails");

  std::uint32_t pattern = 0;
  for (std::size_t i = 0; i < 4 && i < size; ++i) pattern |= static_cast<std::uint32_t>(data[i]) << (8 * i);
  const auto number = static_cast<std::int32_t>(pattern);
  const AnsiString decimal = IntToStr(number);
  const std::string digits = number < 0 ? decimal.substr(1) : decimal;
  FuzzCheck((decimal[0] == '-') == (number < 0) && !digits.empty() &&
                digits.find_first_not_of("0123456789") == std::string::npos && (digits == "0" || digits[0] != '0'),
            "IntToStr writes plain decimal");
  std::int32_t back = 0;
  FuzzCheck(TryStrToInt(decimal, back) && back == number, "the decimal text reads back");
  FuzzCheck(TryStrToInt("$" + Hex(pattern), back) && back == number, "the hexadecimal text reads back");
  FuzzCheck(TryStrToInt("-0x" + Hex(pattern), back) && back == static_cast<std::int32_t>(0u - pattern),
            "a minus sign negates the hexadecimal pattern");
  return 0;
}
