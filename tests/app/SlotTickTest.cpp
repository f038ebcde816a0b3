// The one-second tick: counting down from the label texts, running out, and the alarms.
#include <algorithm>
#include <vector>

#include "platform/text/IntText.h"
#include "tests/app/TimerLogicTest.h"

namespace {

// What the labels must hold and show after a given tick. A case lists these in ascending tick
// order, because the test moves on to the next one only when the current one has matched.
struct Checkpoint {
  int tick;  // 0: right after the start
  const char* minutes;
  const char* seconds;
  bool minutesShown;
  bool secondsShown;
};

struct CountdownCase {
  const char* name;
  int slot;
  bool fresh;  // started on a slot that never ran; otherwise on a stopped one
  const char* presetMinutes;
  const char* presetSeconds;
  // The tick on which the slot stops, one after the labels reach zero: "05" and "07" make 5 * 60 +
  // 7 = 307 seconds, so 308.
  int runsOutOn;
  std::vector<Checkpoint> checkpoints;
};

// GoogleTest finds this by its name and prints the case's name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }

class SlotCountdownTest : public TimerLogicTest, public testing::WithParamInterface<CountdownCase> {};

TEST_P(SlotCountdownTest, CountsDownAndRunsOutOnTheTickAfterZero) {
  const CountdownCase& c = GetParam();
  const int slot = c.slot;
  // A start and a stop leave "0" in both labels and hide them. A fresh slot still shows "00", and
  // this is why the checkpoints at tick 0 differ between the two kinds of case.
  if (!c.fresh) {
    Click(slot);
    Click(slot);
  }
  SetPreset(c.presetMinutes, c.presetSeconds);
  Click(slot);
  auto checkpoint = c.checkpoints.begin();
  // Three ticks past the run-out show that the slot stays stopped and orange and that the alarm
  // does not sound again.
  for (int tick = 0; tick <= c.runsOutOn + 3; ++tick) {
    if (tick > 0) view.RunSeconds(1);
    SCOPED_TRACE(testing::Message() << "tick " << tick);
    if (checkpoint != c.checkpoints.end() && checkpoint->tick == tick) {
      EXPECT_EQ(MinutesText(slot), checkpoint->minutes);
      EXPECT_EQ(SecondsText(slot), checkpoint->seconds);
      EXPECT_EQ(MinutesShown(slot), checkpoint->minutesShown);
      EXPECT_EQ(SecondsShown(slot), checkpoint->secondsShown);
      ++checkpoint;
    }
    const bool runOut = tick >= c.runsOutOn;
    // ASSERT ends the test at the first wrong tick; EXPECT would repeat the failure for hundreds
    // of ticks.
    ASSERT_EQ(Running(slot), !runOut);
    ASSERT_EQ(TileColor(slot), runOut ? kExpiredOrange : kTileBlue);
    // One alarm of the default pattern, once.
    ASSERT_EQ(backend.Tones().size(), runOut ? 3u : 0u);
  }
  // A checkpoint that is out of order or beyond the last tick is never matched and would otherwise
  // go unnoticed.
  EXPECT_EQ(checkpoint, c.checkpoints.end()) << "checkpoint after the run-out";
}

// Only the label that a tick decrements is rewritten. "05" and "07" become "05" and "6" on tick 1,
// and "05" stays as typed until tick 8 borrows a minute and leaves "4" and "59". Seconds not above
// zero borrow at once: "2" and "-5" go to "1" and "59", as "2" and "0" would, so the run-out comes
// on tick 121.
INSTANTIATE_TEST_SUITE_P(
    Presets, SlotCountdownTest,
    testing::ValuesIn(std::vector<CountdownCase>{
        {"Default", 1, true, "10", "0", 601,
         {{0, "10", "0", true, true},
          {1, "9", "59", true, true},
          {541, "0", "59", false, true},
          {599, "0", "1", false, true},
          {600, "0", "0", false, false},
          {601, "0", "0", false, false}}},
        {"TypedFormKeptUntilFirstDecrement", 2, false, "05", "07", 308,
         {{0, "05", "07", false, false},
          {1, "05", "6", true, true},
          {7, "05", "0", true, true},
          {8, "4", "59", true, true},
          {308, "0", "0", false, false}}},
        {"NoMinutesOnAFreshSlot", 3, true, "0", "45", 46,
         {{0, "00", "45", true, true},
          {1, "00", "44", false, true},
          {44, "00", "1", false, true},
          {45, "00", "0", false, false},
          {46, "00", "0", false, false}}},
        {"SecondsAbove59NotCarried", 4, false, "0", "90", 91,
         {{1, "0", "89", false, true}, {30, "0", "60", false, true}, {31, "0", "59", false, true}}},
        {"NegativeSecondsWithMinutes", 1, false, "2", "-5", 121,
         {{1, "1", "59", true, true},
          {60, "1", "0", true, true},
          {61, "0", "59", false, true},
          {121, "0", "0", false, false}}},
        {"OneMinute", 2, false, "1", "0", 61, {{1, "0", "59", false, true}}},
        {"BlankAndSign", 3, false, " 1", "+2", 63,
         {{0, " 1", "+2", false, false}, {1, " 1", "1", true, true}, {3, "0", "59", false, true}}},
        {"Zero", 4, false, "0", "0", 1, {{1, "0", "0", false, false}}},
        {"NegativeBothShowsSecondsOnTheOrangeTile", 1, false, "-3", "-5", 1, {{1, "0", "-5", false, true}}},
        {"TripleZeroShownOnTheOrangeTile", 2, false, "0", "000", 1, {{1, "0", "000", false, true}}},
    }),
    [](const testing::TestParamInfo<CountdownCase>& info) { return std::string(info.param.name); });

using SlotTickTest = TimerLogicTest;

// Zero minutes with "-5" seconds leave nothing to count, so the four slots run out on the first
// tick. The hook takes a snapshot at each alarm. The lists are filled in slot order, so the alarm
// order shows in which slot is new: {3}, then {1, 3}, then {1, 2, 3}.
TEST_F(SlotTickTest, SlotsRunningOutOnOneTickSoundInTheOrder3124WithSettingsReadAfresh) {
  // Labels still shown from the program start, so that hiding them before the alarm shows.
  SetPreset("0", "-5");
  for (int slot = 1; slot <= 4; ++slot) Click(slot);
  std::vector<std::vector<int>> orangeAtAlarm;
  std::vector<std::vector<int>> runningAtAlarm;
  view.OnSwitchRead = [&] {
    std::vector<int> orange, running;
    for (int slot = 1; slot <= 4; ++slot) {
      if (TileColor(slot) == kExpiredOrange) {
        orange.push_back(slot);
        // Hidden before the alarm; the refresh at the end of the tick decides at last.
        EXPECT_FALSE(MinutesShown(slot) || SecondsShown(slot)) << "slot " << slot;
      }
      if (Running(slot)) running.push_back(slot);
    }
    orangeAtAlarm.push_back(orange);
    runningAtAlarm.push_back(running);
    // The n-th alarm plays n beeps if the repeats are read again.
    view.Texts[ViewItem::XPEdit1] = IntToStr(static_cast<std::int64_t>(orangeAtAlarm.size()));
  };
  view.RunSeconds(1);
  const std::vector<std::vector<int>> expectedOrange = {{3}, {1, 3}, {1, 2, 3}, {1, 2, 3, 4}};
  // A slot is already stopped when its own alarm sounds, while those whose turn is still to come
  // are running: at slot 3's alarm, 1, 2 and 4 run.
  const std::vector<std::vector<int>> expectedRunning = {{1, 2, 4}, {2, 4}, {4}, {}};
  EXPECT_EQ(orangeAtAlarm, expectedOrange);
  EXPECT_EQ(runningAtAlarm, expectedRunning);
  ASSERT_EQ(backend.Tones().size(), 1u + 2u + 3u + 4u);
  // The patterns play one after the other: each beep starts where the last pause ended.
  std::int64_t at = 0;
  // With 83 ms a step the ten tones start at 0, 83 and so on to 747, and the clock ends at 830. An
  // overlap or a gap between two slots' patterns would break the sequence.
  for (const HeadlessBackend::Tone& tone : backend.Tones()) {
    EXPECT_EQ(tone.StartMs, at);
    at += 50 + 33;
  }
  EXPECT_EQ(backend.NowMs(), at);
  // "-5" is not one of the texts that hide a label, so the closing refresh shows the seconds again
  // after the alarms. The minutes hold "00" from the program start and stay hidden.
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_FALSE(MinutesShown(slot));
    EXPECT_TRUE(SecondsShown(slot));
    EXPECT_EQ(SecondsText(slot), "-5");
  }
}

TEST_F(SlotTickTest, RunOutIsTheSameForEverySlot) {
  SetPreset("0", "0");
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    // Without this the tones of the slots before would be counted too, and the count of 3 would
    // hold for slot 1 alone.
    backend.ClearRecords();
    Click(slot);
    view.RunSeconds(1);
    EXPECT_FALSE(Running(slot));
    EXPECT_EQ(TileColor(slot), kExpiredOrange);
    EXPECT_EQ(backend.Tones().size(), 3u);
    // Only later slots are checked, because the earlier ones have already run out and turned
    // orange.
    for (int other = slot + 1; other <= 4; ++other) EXPECT_EQ(TileColor(other), kTileBlue);
  }
}

}  // namespace
