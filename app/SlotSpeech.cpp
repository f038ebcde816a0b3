#include "app/SlotSpeech.h"

#include <cstdint>

#include "platform/text/IntText.h"
#include "platform/text/Text1251.h"

namespace {

// A label's text as a number; a text that is none is read as it stands.
AnsiString Number(const AnsiString& text) {
  std::int32_t value = 0;
  return TryStrToInt(text, value) ? IntToStr(value) : text;
}

bool IsZero(const AnsiString& text) {
  std::int32_t value = 0;
  return TryStrToInt(text, value) && value == 0;
}

}  // namespace

AnsiString SlotName(int slot) {
  static const AnsiString kTimer = Utf8ToAnsi("Таймер ");
  return kTimer + IntToStr(slot);
}

AnsiString SlotValue(SlotState state, const AnsiString& minutes, const AnsiString& seconds, bool paused) {
  static const AnsiString kStopped = Utf8ToAnsi("остановлен");
  static const AnsiString kRanOut = Utf8ToAnsi("время вышло");
  static const AnsiString kMinutes = Utf8ToAnsi(" мин");
  static const AnsiString kSeconds = Utf8ToAnsi(" с");
  static const AnsiString kPaused = Utf8ToAnsi(", пауза");
  if (state == SlotState::Stopped) return kStopped;
  if (state == SlotState::RanOut) return kRanOut;
  // "4 мин 53 с", "4 мин" on the whole minute, "53 с" in the last minute.
  AnsiString text;
  if (!IsZero(minutes)) text = Number(minutes) + kMinutes;
  if (!IsZero(seconds) || text.empty()) {
    // Appended piece by piece: GCC 12 at -O3 takes "" + a temporary for an overlapping copy.
    if (!text.empty()) text += ' ';
    text += Number(seconds);
    text += kSeconds;
  }
  if (paused) text += kPaused;
  return text;
}

AnsiString SlotRanOutText(int slot) {
  static const AnsiString kRanOut = Utf8ToAnsi(": время вышло");
  return SlotName(slot) + kRanOut;
}
