// Paths at the edge of the Windows API: the class library holds them as UTF-8, the wide API takes
// UTF-16.
#pragma once

#include <string>
#include <string_view>

std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
