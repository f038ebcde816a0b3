// Conversions between the single-byte Windows Cyrillic code page (1251) used inside and Unicode
// used at the OS edge.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Types.h"

// Characters that 1251 cannot hold, and malformed UTF-8, become '?'.
AnsiString Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);

// 0x98, the one byte that 1251 leaves undefined, maps to U+0098 as Windows maps it.
char32_t AnsiCharToUnicode(unsigned char c);
// -1 when 1251 has no such character.
int UnicodeToAnsiChar(char32_t c);

// Letter case in 1251: Latin and Cyrillic letters change, everything else stays.
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
AnsiString AnsiUpperCase(std::string_view text);
AnsiString AnsiLowerCase(std::string_view text);
// Equal without regard to letter case in 1251, Latin and Cyrillic.
bool AnsiSameText(std::string_view a, std::string_view b);
