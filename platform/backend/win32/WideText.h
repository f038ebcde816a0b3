// The program's 1251 text at the edge of the Windows API, which takes UTF-16 everywhere, so that
// Russian shows whatever the system's ANSI code page. Paths: windows/WidePath.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Types.h"

std::wstring AnsiToWide(std::string_view ansi);
// What 1251 cannot hold, and a broken surrogate pair, becomes '?'.
AnsiString WideToAnsi(std::wstring_view wide);
