// Text at the edge of the Windows API, which takes UTF-16 everywhere: the program's 1251 text
// (so that Russian shows whatever the system's ANSI code page), and paths, which the class library
// holds as UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Types.h"

std::wstring AnsiToWide(std::string_view ansi);
// What 1251 cannot hold, and a broken surrogate pair, becomes '?'.
AnsiString WideToAnsi(std::wstring_view wide);

std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
