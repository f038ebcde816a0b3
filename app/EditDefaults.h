// What each edit box of the main window holds when there is no settings file, and what a text
// in it that is not a number is put right to.
#pragma once

#include <cstdint>

constexpr std::int32_t kDefaultRepeats = 3;       // XPEdit1
constexpr std::int32_t kDefaultFrequency = 2600;  // XPEdit2, Hz
constexpr std::int32_t kDefaultDuration = 50;     // XPEdit3, ms
constexpr std::int32_t kDefaultMinutes = 10;      // TimerMinEdit
constexpr std::int32_t kDefaultSeconds = 0;       // TimerSecEdit
