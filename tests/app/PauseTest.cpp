// Pause and resume of the tick, and clicks on the tiles meanwhile.
#include "tests/app/TimerLogicTest.h"

namespace {

using PauseTest = TimerLogicTest;

TEST_F(PauseTest, EachClickInvertsTheTickAndThenUpdatesTheLook) {
  view.PauseButtonClick(nullptr);
  EXPECT_FALSE(view.TickEnabled);
  view.PauseButtonClick(nullptr);
  EXPECT_TRUE(view.TickEnabled);
  view.PauseButtonClick(nullptr);
  // The look is updated after the switch, from the new state.
  EXPECT_EQ(view.PauseLooks, (std::vector<bool>{false, true, false}));
}

TEST_F(PauseTest, StartsAndStopsWorkWhilePausedAndTheCountGoesOnAfterResume) {
  SetPreset("1", "0");
  Click(1);
  Click(2);
  Click(3);
  Click(3);
  view.RunSeconds(3);
  ASSERT_EQ(SecondsText(1), "57");

  view.PauseButtonClick(nullptr);
  view.RunSeconds(120);
  EXPECT_EQ(MinutesText(1), "0");
  EXPECT_EQ(SecondsText(1), "57");
  EXPECT_TRUE(Running(1));

  Click(2);  // stop: cleared and hidden at once
  EXPECT_FALSE(Running(2));
  EXPECT_EQ(SecondsText(2), "0");
  EXPECT_FALSE(SecondsShown(2));

  SetPreset("0", "30");
  Click(3);  // start: texts set, hidden labels stay hidden
  EXPECT_TRUE(Running(3));
  EXPECT_EQ(SecondsText(3), "30");
  EXPECT_FALSE(SecondsShown(3));
  view.RunSeconds(5);
  EXPECT_FALSE(SecondsShown(3));
  EXPECT_TRUE(backend.Tones().empty());

  view.PauseButtonClick(nullptr);
  view.RunSeconds(1);
  EXPECT_EQ(SecondsText(1), "56");
  EXPECT_EQ(SecondsText(3), "29");
  EXPECT_TRUE(SecondsShown(3));
  EXPECT_FALSE(SecondsShown(2));
  EXPECT_EQ(view.PauseLooks, (std::vector<bool>{false, true}));
}

}  // namespace
