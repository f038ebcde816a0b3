// The alarm's beep pattern: the switch, the settings and their repair, repeats and pauses.
#include <vector>

#include "app/AlarmBeeper.h"
#include "tests/app/TimerLogicTest.h"

namespace {

using AlarmBeeperTest = TimerLogicTest;

// Fills the three boxes in the order repeats, frequency, duration, as raw text, so that a test can
// also put in text that is no number.
void SetBeeper(FakeTimerForm& view, const char* repeats, const char* frequency, const char* duration) {
  view.Texts[ViewItem::XPEdit1] = repeats;
  view.Texts[ViewItem::XPEdit2] = frequency;
  view.Texts[ViewItem::XPEdit3] = duration;
}

TEST_F(AlarmBeeperTest, DefaultPatternIsThreeBeepsEachFollowedBy33Ms) {
  SoundAlarm();
  ASSERT_EQ(backend.Tones().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(backend.Tones()[i].Frequency, 2600);
    EXPECT_EQ(backend.Tones()[i].DurationMs, 50);
    // A beep starts 50 + 33 = 83 ms after the one before it, so three of them end at 249 ms.
    EXPECT_EQ(backend.Tones()[i].StartMs, static_cast<std::int64_t>(i) * 83);
  }
  EXPECT_EQ(backend.Sleeps(), (std::vector<int>{33, 33, 33}));
  EXPECT_EQ(backend.NowMs(), 249);
  EXPECT_EQ(view.EditReads, (std::vector<ViewItem>{ViewItem::XPEdit1, ViewItem::XPEdit2, ViewItem::XPEdit3}));
}

TEST_F(AlarmBeeperTest, SwitchedOffNeitherSoundsNorReadsNorRepairs) {
  view.Checked[ViewItem::XPCheckBox1] = false;
  SetBeeper(view, "abc", "", "x");
  SoundAlarm();
  EXPECT_TRUE(backend.Tones().empty());
  EXPECT_TRUE(backend.Sleeps().empty());
  EXPECT_TRUE(view.EditReads.empty());
  EXPECT_EQ(view.Texts[ViewItem::XPEdit1], "abc");
  EXPECT_EQ(view.Texts[ViewItem::XPEdit2], "");
  EXPECT_EQ(view.Texts[ViewItem::XPEdit3], "x");
}

// The texts typed into the boxes, what they must read after the alarm, and the beeps that must
// have sounded.
struct SettingsCase {
  const char* repeats;
  const char* frequency;
  const char* duration;
  const char* repeatsAfter;
  const char* frequencyAfter;
  const char* durationAfter;
  int beeps;
  int beepFrequency;
  int beepDuration;
};

// A text that is no number or does not fit an int gives way to its default (3, 2600 or 50) and the
// box shows it. 4294967296 becomes 3 rather than wrapping to 0. Texts that do parse stay as typed,
// including a leading space, a plus sign and hexadecimal: $1F4 sounds at 500.
TEST_F(AlarmBeeperTest, EachSettingIsRepairedOnItsOwn) {
  const SettingsCase cases[] = {
      {"abc", "440", "20", "3", "440", "20", 3, 440, 20},
      {"2", "", "20", "2", "2600", "20", 2, 2600, 20},
      {"1", "440", "99999999999", "1", "440", "50", 1, 440, 50},
      {"4294967296", "2147483648", "1x", "3", "2600", "50", 3, 2600, 50},
      {" 2", "$1F4", "+10", " 2", "$1F4", "+10", 2, 500, 10},
      {"1", "-5", "10", "1", "-5", "10", 1, -5, 10},  // any frequency is passed on
      {"0", "x", "y", "0", "2600", "50", 0, 0, 0},    // all three are read before the repeats count
      {"-2", "440", "20", "-2", "440", "20", 0, 0, 0},
      {"-$1", "440", "20", "-$1", "440", "20", 0, 0, 0},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.repeats << "\" \"" << c.frequency << "\" \"" << c.duration
                                    << '"');
    // Without this, the tones and sleeps of the earlier cases would be counted again.
    backend.ClearRecords();
    SetBeeper(view, c.repeats, c.frequency, c.duration);
    SoundAlarm();
    EXPECT_EQ(view.Texts[ViewItem::XPEdit1], c.repeatsAfter);
    EXPECT_EQ(view.Texts[ViewItem::XPEdit2], c.frequencyAfter);
    EXPECT_EQ(view.Texts[ViewItem::XPEdit3], c.durationAfter);
    // With no beeps expected, the loop below has nothing to compare, so the zeros in those cases
    // are placeholders.
    ASSERT_EQ(backend.Tones().size(), static_cast<std::size_t>(c.beeps));
    EXPECT_EQ(backend.Sleeps().size(), static_cast<std::size_t>(c.beeps));
    for (const HeadlessBackend::Tone& tone : backend.Tones()) {
      EXPECT_EQ(tone.Frequency, c.beepFrequency);
      EXPECT_EQ(tone.DurationMs, c.beepDuration);
    }
  }
}

struct PauseCase {
  const char* duration;
  int beepMs;
  int pauseMs;
};

// Two thirds, rounded to the nearest: 50 gives 33.3 and so 33, 100 gives 66.7 and so 67, 1 gives
// 0.67 and so 1.
TEST_F(AlarmBeeperTest, PauseIsTwoThirdsOfTheDurationRoundedAfterEveryBeep) {
  const PauseCase cases[] = {
      {"50", 50, 33}, {"3", 3, 2}, {"75", 75, 50}, {"100", 100, 67}, {"1", 1, 1},
      {"2", 2, 1},    {"0", 0, 0}, {"2147483647", 2147483647, 1431655765},
      // Below zero: as long as a duration of 0, no longer.
      {"-30", 0, 0}, {"-2147483648", 0, 0},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.duration);
    backend.ClearRecords();
    // The time is measured from here, so the case does not depend on where the clock stands.
    const std::int64_t start = backend.NowMs();
    SetBeeper(view, "2", "1000", c.duration);
    SoundAlarm();
    // A negative duration is a valid number: it acts as 0, but its text is not repaired.
    EXPECT_EQ(view.Texts[ViewItem::XPEdit3], c.duration);
    ASSERT_EQ(backend.Tones().size(), 2u);
    EXPECT_EQ(backend.Tones()[0].DurationMs, c.beepMs);
    EXPECT_EQ(backend.Tones()[1].DurationMs, c.beepMs);
    // Summed in 64 bits, because 2147483647 + 1431655765 does not fit an int.
    EXPECT_EQ(backend.Tones()[1].StartMs - backend.Tones()[0].StartMs, std::int64_t{c.beepMs} + c.pauseMs);
    EXPECT_EQ(backend.Sleeps(), (std::vector<int>{c.pauseMs, c.pauseMs}));
    EXPECT_EQ(backend.NowMs() - start, 2 * (std::int64_t{c.beepMs} + c.pauseMs));
  }
}

}  // namespace
