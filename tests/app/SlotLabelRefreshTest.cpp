// What each slot shows: the refresh compares exact texts, not values.
#include "tests/app/TimerLogicTest.h"

namespace {

using SlotLabelRefreshTest = TimerLogicTest;

// Fresh labels are visible although they hold "00", because the hiding is the refresh's work and
// no refresh runs before the first tick. That tick changes visibility alone, so the texts stay
// "00".
TEST_F(SlotLabelRefreshTest, EveryLabelShows00UntilTheFirstTickHidesIt) {
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(MinutesText(slot), "00");
    EXPECT_TRUE(MinutesShown(slot));
    EXPECT_TRUE(SecondsShown(slot));
  }
  view.RunSeconds(1);
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(MinutesShown(slot));
    EXPECT_FALSE(SecondsShown(slot));
    EXPECT_EQ(MinutesText(slot), "00");
    EXPECT_EQ(SecondsText(slot), "00");
  }
}

struct RefreshCase {
  const char* minutes;
  const char* seconds;
  bool minutesShown;
  bool secondsShown;
};

// Minutes hide for exactly "0" or "00". Seconds hide for the same two texts, but only beside
// hidden minutes: "9" and "0" show both, while "0" and "0" show neither. Other spellings of zero
// count as different texts, so "000", "-0" and " 0" stay visible.
TEST_F(SlotLabelRefreshTest, ShowsOrHidesFromTheExactTexts) {
  const RefreshCase cases[] = {
      {"9", "59", true, true},   {"9", "0", true, true},     {"12", "00", true, true},
      {"0", "59", false, true},  {"0", "0", false, false},   {"00", "00", false, false},
      {"0", "-5", false, true},  {"000", "0", true, true},   {"-0", "00", true, true},
      {" 0", "0", true, true},   {"00", "000", false, true}, {"0", " 0", false, true},
      {"00", "0", false, false}, {"5", "-0", true, true},
  };
  for (const RefreshCase& c : cases) {
    for (int slot = 1; slot <= 4; ++slot) {
      // Start each label from the opposite of its expected state; the other slots hold "7".
      for (int other = 1; other <= 4; ++other) {
        const bool self = other == slot;
        view.Texts[kSlotParts[other - 1].Minutes] = self ? c.minutes : "7";
        view.Texts[kSlotParts[other - 1].Seconds] = self ? c.seconds : "7";
        view.Shown[kSlotParts[other - 1].Minutes] = self ? !c.minutesShown : false;
        view.Shown[kSlotParts[other - 1].Seconds] = self ? !c.secondsShown : false;
      }
      RefreshSlotLabels();
      SCOPED_TRACE(testing::Message() << "slot " << slot << " \"" << c.minutes << "\" \"" << c.seconds
                                      << '"');
      // The neighbours hold "7" and began hidden, so they must come out shown whatever the slot
      // under test holds. A refresh that mixed up two slots' labels would fail here.
      for (int other = 1; other <= 4; ++other) {
        EXPECT_EQ(MinutesShown(other), other == slot ? c.minutesShown : true);
        EXPECT_EQ(SecondsShown(other), other == slot ? c.secondsShown : true);
      }
      // The refresh must leave the texts as they are, since the next tick counts down from them.
      EXPECT_EQ(MinutesText(slot), c.minutes);
      EXPECT_EQ(SecondsText(slot), c.seconds);
    }
  }
}

}  // namespace
