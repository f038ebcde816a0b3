/*
 * Checks conversion between 1251 bytes and Unicode, for single characters and for UTF-8 strings. A
 * character without a code gives -1 from the single conversion and a question mark in a string.
 */
#include <gtest/gtest.h>

#include "platform/text/Text1251.h"

namespace {

TEST(Text1251, EveryByteSurvivesTheRoundTrip) {
  for (int c = 0; c < 256; ++c) {
    // The count constructor keeps byte 0 as a real character; a C string would end there.
    AnsiString ansi(1, static_cast<char>(c));
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(ansi)), ansi) << "byte " << c;
    EXPECT_EQ(UnicodeToAnsiChar(AnsiCharToUnicode(static_cast<unsigned char>(c))), c);
  }
}

TEST(Text1251, RussianLettersMapToTheirCodes) {
  EXPECT_EQ(Utf8ToAnsi("Таймер"), "\xD2\xE0\xE9\xEC\xE5\xF0");
  EXPECT_EQ(AnsiToUtf8("\xA8\xB8\xB9"), "Ёё№");
  EXPECT_EQ(Utf8ToAnsi("€—«»"), "\x88\x97\xAB\xBB");
  EXPECT_EQ(AnsiCharToUnicode(0xC0), U'А');
  EXPECT_EQ(AnsiCharToUnicode(0xFF), U'я');
}

TEST(Text1251, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(UnicodeToAnsiChar(U'ä'), -1);
  EXPECT_EQ(UnicodeToAnsiChar(U'\U0001F600'), -1);
  EXPECT_EQ(Utf8ToAnsi("a\xC3\xA4" "b\xE2\x82\xAC"), "a?b\x88");
  EXPECT_EQ(Utf8ToAnsi("\xF0\x9F\x98\x80"), "?");
}

// Here each rejected byte gives its own mark, so the three-byte surrogate gives three, whereas a
// well-formed character that 1251 lacks gives one.
TEST(Text1251, MalformedUtf8BecomesQuestionMarksWithoutSwallowingText) {
  EXPECT_EQ(Utf8ToAnsi("a\xFF" "b"), "a?b");
  EXPECT_EQ(Utf8ToAnsi("\xD0"), "?");           // cut short at the end
  EXPECT_EQ(Utf8ToAnsi("\xD0" "A"), "?A");      // continuation byte missing
  EXPECT_EQ(Utf8ToAnsi("\xC0\xAF"), "??");      // overlong form
  EXPECT_EQ(Utf8ToAnsi("\xED\xA0\x80"), "???");  // surrogate
}

}  // namespace
