// What a screen reader is told of a countdown tile: a name that never changes, and its state
// (stopped, the time left, run out) as its value.
#pragma once

#include "platform/core/Types.h"

enum class SlotState { Stopped, Running, RanOut };

// "Таймер 1" to "Таймер 4" (1251).
AnsiString SlotName(int slot);
// The value of a tile; minutes and seconds are the texts its labels hold while it runs.
AnsiString SlotValue(SlotState state, const AnsiString& minutes, const AnsiString& seconds, bool paused);
// What is said once when the tile runs out: "Таймер 2: время вышло".
AnsiString SlotRanOutText(int slot);
