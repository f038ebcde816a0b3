// The start/stop toggle of a slot and the repair of the preset edits that comes first.
#include "tests/app/TimerLogicTest.h"

namespace {

using SlotToggleTest = TimerLogicTest;

TEST_F(SlotToggleTest, EachClickStartsOnlyItsOwnSlotWithThePresetAsTyped) {
  SetPreset("05", "+7");
  // Orange beforehand makes the click's repaint visible; a tile that was blue already would prove
  // nothing.
  for (const SlotParts& parts : kSlotParts) view.Colors[parts.Tile] = kExpiredOrange;
  for (int slot = 1; slot <= 4; ++slot) {
    Click(slot);
    for (int other = 1; other <= 4; ++other) {
      SCOPED_TRACE(testing::Message() << "clicked " << slot << ", looking at " << other);
      // The slots are clicked in ascending order and none is stopped, so after the click on slot
      // 2, slots 1 and 2 run while 3 and 4 keep their first state.
      const bool started = other <= slot;
      EXPECT_EQ(Running(other), started);
      EXPECT_EQ(MinutesText(other), started ? "05" : "00");
      EXPECT_EQ(SecondsText(other), started ? "+7" : "00");
      EXPECT_EQ(TileColor(other), started ? kTileBlue : kExpiredOrange);
      // A start leaves the labels as they were: shown since the program start.
      EXPECT_TRUE(MinutesShown(other));
      EXPECT_TRUE(SecondsShown(other));
    }
  }
}

TEST_F(SlotToggleTest, SecondClickStopsClearsAndHidesWithoutAlarm) {
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    Click(slot);
    view.RunSeconds(2);
    Click(slot);
    EXPECT_FALSE(Running(slot));
    EXPECT_EQ(MinutesText(slot), "0");
    EXPECT_EQ(SecondsText(slot), "0");
    EXPECT_FALSE(MinutesShown(slot));
    EXPECT_FALSE(SecondsShown(slot));
    EXPECT_EQ(TileColor(slot), kTileBlue);
  }
  // A 10:00 countdown runs out on tick 601, so 700 ticks would bring out the alarm of a slot still
  // counting from such a preset.
  view.RunSeconds(700);
  EXPECT_TRUE(backend.Tones().empty());
  EXPECT_TRUE(backend.Sleeps().empty());
}

// A start writes the texts but leaves visibility alone. The labels hidden by the stop therefore
// reappear only with the refresh in the next tick, which by then has counted "20" down to "19".
TEST_F(SlotToggleTest, StartOnAStoppedSlotKeepsItsLabelsHiddenUntilTheNextTick) {
  Click(2);
  Click(2);
  SetPreset("3", "20");
  Click(2);
  EXPECT_EQ(MinutesText(2), "3");
  EXPECT_EQ(SecondsText(2), "20");
  EXPECT_FALSE(MinutesShown(2));
  EXPECT_FALSE(SecondsShown(2));
  view.RunSeconds(1);
  EXPECT_EQ(SecondsText(2), "19");
  EXPECT_TRUE(MinutesShown(2));
  EXPECT_TRUE(SecondsShown(2));
}

// The start copies the minutes only when their value is above zero, so the "0" left by the last
// stop stays; "000" or "-$5" would appear if it were copied. The click that ends each round stops
// the slot and restores that "0".
TEST_F(SlotToggleTest, MinutesNotAboveZeroLeaveTheMinutesText) {
  Click(3);
  Click(3);
  for (const char* minutes : {"0", "-3", "000", "-$5"}) {
    SCOPED_TRACE(minutes);
    SetPreset(minutes, "45");
    Click(3);
    EXPECT_EQ(MinutesText(3), "0");
    EXPECT_EQ(SecondsText(3), "45");
    Click(3);
  }
}

TEST_F(SlotToggleTest, ClickOnARunOutTileTurnsItBlueAndRunsAgain) {
  SetPreset("0", "1");
  Click(4);
  // Tick 1 brings the seconds to "0" and tick 2 runs the slot out.
  view.RunSeconds(2);
  ASSERT_EQ(TileColor(4), kExpiredOrange);
  SetPreset("1", "5");
  Click(4);
  EXPECT_EQ(TileColor(4), kTileBlue);
  EXPECT_TRUE(Running(4));
  EXPECT_EQ(MinutesText(4), "1");
  EXPECT_EQ(SecondsText(4), "5");
}

struct RepairCase {
  const char* minutesEdit;
  const char* secondsEdit;
  const char* minutesAfter;  // the edits after the click, and so the texts the slot starts with
  const char* secondsAfter;
};

// Each edit is repaired on its own, minutes to "10" and seconds to "0", when its text is no 32-bit
// integer. 2147483648 is one above the largest, and 4294967296 would wrap to 0 if it were cut to
// 32 bits. A trailing blank spoils the number but a leading one does not. Valid hexadecimal and
// signed forms stay as typed.
TEST_F(SlotToggleTest, ClickRepairsPresetEditsThatHoldNoIntegerText) {
  const RepairCase cases[] = {
      {"abc", "0", "10", "0"},
      {"", "", "10", "0"},
      {"7", "x", "7", "0"},
      {"2147483648", "4294967296", "10", "0"},
      {"99999999999", "30", "10", "30"},
      {"12 ", "1.5", "10", "0"},
      {" 3", "-5", " 3", "-5"},
      {"$A", "0x1F", "$A", "0x1F"},
  };
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.minutesEdit << "\" \"" << c.secondsEdit << '"');
    SetPreset(c.minutesEdit, c.secondsEdit);
    Click(1);
    EXPECT_EQ(view.Texts[ViewItem::TimerMinEdit], c.minutesAfter);
    EXPECT_EQ(view.Texts[ViewItem::TimerSecEdit], c.secondsAfter);
    EXPECT_EQ(MinutesText(1), c.minutesAfter);
    EXPECT_EQ(SecondsText(1), c.secondsAfter);
    // The stop repairs too.
    SetPreset(c.minutesEdit, c.secondsEdit);
    // The bad texts were put back before this click, so the repair seen below is the stop's own.
    // It also leaves the slot stopped for the next case.
    Click(1);
    EXPECT_FALSE(Running(1));
    EXPECT_EQ(view.Texts[ViewItem::TimerMinEdit], c.minutesAfter);
    EXPECT_EQ(view.Texts[ViewItem::TimerSecEdit], c.secondsAfter);
  }
}

}  // namespace
