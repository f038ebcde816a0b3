// What a tile's value says for each state and count.
#include <gtest/gtest.h>

#include "app/SlotSpeech.h"
#include "platform/text/Text1251.h"

namespace {

// Zero minutes are dropped, and so are zero seconds beside minutes: "10" and "00" give only the
// minutes. With both at zero the seconds remain, as "0 с". Numbers are read by value, so "05"
// becomes 5 and "$10", being hexadecimal, becomes 16. The pause is added to a running slot's
// value; a stopped one reads the same with or without it.
TEST(SlotSpeech, TheValueSaysTheStateOrTheTimeLeftAsAPersonWouldReadIt) {
  const struct {
    SlotState State;
    const char* Minutes;
    const char* Seconds;
    bool Paused;
    const char* Value;
  } cases[] = {
      {SlotState::Stopped, "0", "0", false, "остановлен"},
      {SlotState::Stopped, "0", "0", true, "остановлен"},
      {SlotState::RanOut, "0", "0", false, "время вышло"},
      {SlotState::Running, "4", "53", false, "4 мин 53 с"},
      {SlotState::Running, "10", "00", false, "10 мин"},
      {SlotState::Running, "0", "59", false, "59 с"},
      {SlotState::Running, "00", "0", false, "0 с"},
      {SlotState::Running, "05", "07", false, "5 мин 7 с"},  // a preset as typed
      {SlotState::Running, "$10", "0", false, "16 мин"},
      {SlotState::Running, "0", "-3", false, "-3 с"},
      {SlotState::Running, "1", "x", false, "1 мин x с"},  // no number: read as it stands
      {SlotState::Running, "2", "30", true, "2 мин 30 с, пауза"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value);
    // The expected literals are UTF-8, so they are converted to the ANSI text that SlotValue is
    // compared in.
    EXPECT_EQ(SlotValue(c.State, c.Minutes, c.Seconds, c.Paused), Utf8ToAnsi(c.Value));
  }
}

TEST(SlotSpeech, NamesAndTheAnnouncementCarryTheTilesNumber) {
  EXPECT_EQ(SlotName(1), Utf8ToAnsi("Таймер 1"));
  EXPECT_EQ(SlotName(4), Utf8ToAnsi("Таймер 4"));
  EXPECT_EQ(SlotRanOutText(2), Utf8ToAnsi("Таймер 2: время вышло"));
}

}  // namespace
