/*
 * Checks case conversion and case-blind comparison of 1251 text. The byte test builds its own
 * expectation from a list of irregular pairs and two regular ranges, inverts it for the lower-case
 * direction, and expects bytes outside it to stay as they are. The other tests use whole strings.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/text/Text1251.h"

namespace {

// Every lower-case letter of 1251 above ASCII and its upper-case partner.
const std::map<unsigned char, unsigned char> kCyrillicPairs = {
    {0x83, 0x81}, {0x90, 0x80}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F},
    {0xA2, 0xA1}, {0xB3, 0xB2}, {0xB4, 0xA5}, {0xB8, 0xA8}, {0xBA, 0xAA}, {0xBC, 0xA3}, {0xBE, 0xBD},
    {0xBF, 0xAF},
};

TEST(AnsiCase, EveryByteMapsToItsPartnerOrStays) {
  std::map<unsigned char, unsigned char> upper = kCyrillicPairs;
  for (int c = 'a'; c <= 'z'; ++c) upper[static_cast<unsigned char>(c)] = static_cast<unsigned char>(c - 32);
  // This range is regular like ASCII, with partners 32 apart: 0xE0 goes to 0xC0. The map above
  // lists just the pairs that break this pattern.
  for (int c = 0xE0; c <= 0xFF; ++c) upper[static_cast<unsigned char>(c)] = static_cast<unsigned char>(c - 32);
  std::map<unsigned char, unsigned char> lower;
  // The inversion needs every upper-case byte to have a single lower-case partner; a duplicate
  // would silently overwrite the earlier pair.
  for (auto [l, u] : upper) lower[u] = l;

  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop.
  for (int c = 0; c < 256; ++c) {
    auto b = static_cast<unsigned char>(c);
    auto expectedUpper = upper.count(b) ? upper[b] : b;
    auto expectedLower = lower.count(b) ? lower[b] : b;
    EXPECT_EQ(static_cast<unsigned char>(AnsiUpperChar(static_cast<char>(b))), expectedUpper) << "byte " << c;
    EXPECT_EQ(static_cast<unsigned char>(AnsiLowerChar(static_cast<char>(b))), expectedLower) << "byte " << c;
  }
}

TEST(AnsiCase, WholeTextsChangeLetterByLetter) {
  EXPECT_EQ(AnsiUpperCase(Utf8ToAnsi("Ёлка 12, ёж and µ")), Utf8ToAnsi("ЁЛКА 12, ЁЖ AND µ"));
  EXPECT_EQ(AnsiLowerCase(Utf8ToAnsi("ТАЙМЕР Zorvik ЇҐ")), Utf8ToAnsi("таймер zorvik їґ"));
}

TEST(AnsiCase, SameTextIgnoresTheCaseOfAsciiAnd1251LettersOnly) {
  EXPECT_TRUE(AnsiSameText("Position_X", "POSITION_x"));
  EXPECT_TRUE(AnsiSameText("\xC0\xDF\xA8\x80\xA5", "\xE0\xFF\xB8\x90\xB4"));  // АЯЁЂҐ / аяёђґ
  EXPECT_FALSE(AnsiSameText("Freq", "Freq "));
  EXPECT_FALSE(AnsiSameText("[", "{"));           // 32 apart, but no letters
  EXPECT_FALSE(AnsiSameText("\xA9", "\xB9"));      // (c) and No.: 16 apart like some pairs, no letters
  EXPECT_FALSE(AnsiSameText("\xC0", "\xC1"));      // А and Б
}

}  // namespace
