/*
 * Checks how the entry's text changes through typing, deleting, pasting and assigning, and what
 * limits, masks, read-only mode and letter case do to each. Start assigns a text and then clears
 * the counters, so changes counts only what the test does afterwards. Assigned text goes past the
 * length limit but not past the letter case.
 */
#include <gtest/gtest.h>

#include "platform/text/Text1251.h"
#include "tests/platform/widgets/TextEntryFixture.h"

namespace {

using TextEntryTyping = TextEntryTest;

TEST_F(TextEntryTyping, TypedCharactersGoInAtTheCaretOneChangeEach) {
  Start("");
  Type("26");
  Key(VK_LEFT);
  Type("0");
  EXPECT_EQ(entry.Text(), "206");
  EXPECT_EQ(entry.CaretPos(), 2);
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(entry.Modified());
}

// Removing "60" and inserting "9" is reported as one change, not two.
TEST_F(TextEntryTyping, TypingReplacesTheSelection) {
  Start("2600");
  entry.SetSel(1, 3);
  Type("9");
  EXPECT_EQ(entry.Text(), "290");
  EXPECT_EQ(entry.CaretPos(), 2);
  EXPECT_EQ(changes, 1);
}

// From position 2, Backspace takes the "2" before the caret and Delete the "3" after it. The
// selection of "14" then goes as a single change.
TEST_F(TextEntryTyping, BackspaceAndDeleteRemoveOneCharacterOrTheSelection) {
  Start("12345");
  entry.SetSel(2, 2);
  Key(VK_BACK);
  EXPECT_EQ(entry.Text(), "1345");
  Key(VK_DELETE);
  EXPECT_EQ(entry.Text(), "145");
  entry.SetSel(0, 2);
  Key(VK_DELETE);
  EXPECT_EQ(entry.Text(), "5");
  EXPECT_EQ(changes, 3);
}

TEST_F(TextEntryTyping, DeletingAtTheEdgesChangesNothing) {
  Start("10");
  entry.SetSel(0, 0);
  Key(VK_BACK);
  entry.SetSel(2, 2);
  Key(VK_DELETE);
  EXPECT_EQ(entry.Text(), "10");
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(entry.Modified());
}

TEST_F(TextEntryTyping, TheLimitStopsTypingAndCutsPastesButNeverAssignedText) {
  entry.SetLimit(5);
  Start("1234567");
  EXPECT_EQ(entry.Text(), "1234567");
  entry.SetSel(7, 7);
  Type("8");
  EXPECT_EQ(entry.Text(), "1234567");

  Start("12");
  entry.SetSel(2, 2);
  backend.SetClipboardText("34567");
  // Two characters are present and the limit is 5, so only "345" of the paste fits. The refused
  // "6" after it adds no change.
  Key('V', ssCtrl);
  EXPECT_EQ(entry.Text(), "12345");
  Type("6");
  EXPECT_EQ(entry.Text(), "12345");
  EXPECT_EQ(changes, 1);

  // A full field still accepts typing over a selection, because the two replaced characters make
  // room first.
  entry.SetSel(1, 3);
  Type("9");
  EXPECT_EQ(entry.Text(), "1945");
}

TEST_F(TextEntryTyping, NoLimitForZeroOrLess) {
  for (int limit : {0, -1}) {
    entry.SetLimit(limit);
    Start("");
    Type("1234567890");
    EXPECT_EQ(entry.Text(), "1234567890") << "limit " << limit;
  }
}

TEST_F(TextEntryTyping, TheMaskHidesTheTextAndKeepsItFromTheClipboard) {
  Start("");
  entry.SetPasswordChar('*');
  Type("abc");
  EXPECT_EQ(entry.Text(), "abc");
  // With the mask each character is as wide as the mask character, whatever the real letters are.
  EXPECT_EQ(entry.PositionX(3) - entry.PositionX(0), 3 * (entry.PositionX(1) - entry.PositionX(0)));

  backend.SetClipboardText("before");
  entry.SelectAll();
  Key('C', ssCtrl);
  // Cutting is refused as a whole: nothing is copied and the text is not deleted either.
  Key('X', ssCtrl);
  EXPECT_EQ(backend.ClipboardText(), "before");
  EXPECT_EQ(entry.Text(), "abc");
}

TEST_F(TextEntryTyping, ReadOnlyRefusesChangesButSelectsAndCopies) {
  Start("2600");
  entry.SetReadOnly(true);
  entry.SelectAll();
  Type("1");
  Key(VK_BACK);
  Key(VK_DELETE);
  Key('X', ssCtrl);
  backend.SetClipboardText("9");
  Key('V', ssCtrl);
  EXPECT_EQ(entry.Text(), "2600");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(backend.ClipboardText(), "9");

  Key(VK_HOME);
  Key(VK_RIGHT, ssShift);
  Key(VK_RIGHT, ssShift);
  Key('C', ssCtrl);
  EXPECT_EQ(backend.ClipboardText(), "26");
}

// In code page 1251 the letters Ё and ё lie outside the runs А-Я and а-я, so a fixed offset
// between the cases would miss them. Each mode is tried by typing, pasting and assigning, and
// results are compared as UTF-8.
TEST_F(TextEntryTyping, LetterCaseAppliesToTypedPastedAndAssignedText) {
  struct Case {
    TextEntryCase charCase;
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {TextEntryCase::Upper, "Таймер ёж, Zorvik 5", "ТАЙМЕР ЁЖ, ZORVIK 5"},
      {TextEntryCase::Lower, "Таймер ЁЖ, Zorvik 5", "таймер ёж, zorvik 5"},
      {TextEntryCase::Normal, "Таймер ЁЖ, Zorvik 5", "Таймер ЁЖ, Zorvik 5"},
  };
  for (const Case& c : cases) {
    entry.SetCharCase(c.charCase);
    Start("");
    Type(Utf8ToAnsi(c.typed));
    EXPECT_EQ(AnsiToUtf8(entry.Text()), c.expected);

    Start("");
    backend.SetClipboardText(Utf8ToAnsi(c.typed));
    Key(VK_INSERT, ssShift);
    EXPECT_EQ(AnsiToUtf8(entry.Text()), c.expected);

    entry.SetText(Utf8ToAnsi(c.typed));
    EXPECT_EQ(AnsiToUtf8(entry.Text()), c.expected);
  }
}

TEST_F(TextEntryTyping, ControlCharactersAreLeftToTheHost) {
  Start("1");
  EXPECT_FALSE(entry.TypeChar('\r'));
  EXPECT_FALSE(entry.TypeChar('\t'));
  EXPECT_FALSE(entry.TypeChar('\x1B'));
  // The space is accepted and goes in at the caret, which Start left at 0.
  EXPECT_TRUE(entry.TypeChar(' '));
  EXPECT_EQ(entry.Text(), " 1");
}

TEST_F(TextEntryTyping, AnAssignedTextIsOneChangeEvenWhenEqualAndClearsTheModifiedFlag) {
  Start("50");
  Type("1");
  EXPECT_TRUE(entry.Modified());
  // Typing at position 0 has already made "150", so both assignments are equal to the current
  // text. They still count: one typed change and two assigned make 3.
  entry.SetText("150");
  entry.SetText("150");
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(entry.Modified());
  EXPECT_EQ(entry.CaretPos(), 0);
  EXPECT_EQ(entry.SelEnd(), 0);
}

TEST_F(TextEntryTyping, TheModifiedFlagCanBeSetAndCleared) {
  Start("3");
  entry.SetModified(true);
  EXPECT_TRUE(entry.Modified());
  entry.SetModified(false);
  // The flag was just cleared, so only the Backspace can have set it again.
  Key(VK_END);
  Key(VK_BACK);
  EXPECT_TRUE(entry.Modified());
}

}  // namespace
