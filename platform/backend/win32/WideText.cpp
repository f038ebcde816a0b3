/*
 * Converts text between 1251 and UTF-16 one character at a time, through Text1251's mapping.
 */
#include "platform/backend/win32/WideText.h"

#include "platform/text/Text1251.h"

std::wstring AnsiToWide(std::string_view ansi) {
  std::wstring wide;
  wide.reserve(ansi.size());
  // Plain char may be signed: uncast, bytes from 0x80 up would arrive negative.
  for (char c : ansi) wide += static_cast<wchar_t>(AnsiCharToUnicode(static_cast<unsigned char>(c)));
  return wide;
}

AnsiString WideToAnsi(std::wstring_view wide) {
  AnsiString ansi;
  ansi.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t c = static_cast<char16_t>(wide[i]);
    // A whole pair counts as one character: D83D DE00 joins into 1F600 and gives one '?', not two.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(wide[++i]) - 0xDC00);
    int a = UnicodeToAnsiChar(c);
    ansi += a < 0 ? '?' : static_cast<char>(a);
  }
  return ansi;
}
