// Integer text: the one form in which numbers live in texts, and its conversions.
#pragma once

#include <cstdint>

#include "platform/core/Types.h"

// Blanks (spaces only), at most one sign, then decimal digits or a hexadecimal number after
// "$", "x", "X", "0x" or "0X", and nothing after the digits. Decimal values must fit the signed
// 32-bit range; hexadecimal ones may use all 32 bits and are read as a signed pattern.
bool TryStrToInt(const AnsiString& text, std::int32_t& value);

// As TryStrToInt, but raises EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const AnsiString& text);

// Plain decimal: no leading zeros or blanks, a minus sign only for negative values.
AnsiString IntToStr(std::int64_t value);
