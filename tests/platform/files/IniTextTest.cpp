// The INI text against the Windows private-profile functions: each expected value is what
// GetPrivateProfileStringA returns for the file, each expected file what a user who edits it in
// Notepad would want WritePrivateProfileStringA to leave.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/IniText.h"

namespace {

// The expected result has three outcomes: text, an empty string for a key that is there with no
// value, and nullptr for no key at all. A literal assigned to the file member stops at its first
// NUL, so a file that holds one can't be a row here.
struct FindCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  const char* expected;  // nullptr: not found, the caller's default
};

// The file's bytes come as a parameter of their own, not from the row, so that the UTF-16 test can
// reuse this check with bytes it has encoded.
void ExpectFinds(const FindCase& c, const std::string& file) {
  // The starting text shows whether a failed Find leaves the caller's variable alone. If it were
  // empty, a Find that cleared its output would pass unnoticed.
  AnsiString value = "untouched";
  const bool found = IniText(file).Find(c.section, c.key, value);
  EXPECT_EQ(found, c.expected != nullptr) << c.name;
  if (c.expected) EXPECT_EQ(value, c.expected) << c.name;
  else EXPECT_EQ(value, "untouched") << c.name;
}

TEST(IniText, FindsTheFirstMatchingKeyOfTheFirstMatchingSection) {
  // Two rows need a closer look. In "a repeated section is not looked in", the search settles on
  // the first [Beep], which holds only A, and fails although Freq=2 stands further down. In the
  // 1251 row each letter of the file has the other case in the names asked for: most pairs lie
  // 0x20 apart (CD and ED), but A8 and B8 only 0x10, so a fixed offset for all letters would miss
  // the key.
  const FindCase cases[] = {
      {"plain", "[Beep]\nFreq=2600\n", "Beep", "Freq", "2600"},
      {"names ignore case", "[bEEP]\r\nfREQ=1\r\n", "Beep", "Freq", "1"},
      {"blanks around names and values", "  [ Beep ]  \r\n\t Freq \t=  12 34 \t\r\n", "Beep", "Freq", "12 34"},
      {"vertical tabs are blanks", "\v[\vBeep\v]\v\n\vFreq\v=\v12\v\n", "Beep", "Freq", "12"},
      {"only the first equals sign splits", "[Beep]\nFreq=a=b\n", "Beep", "Freq", "a=b"},
      {"empty value", "[Beep]\r\nFreq=\r\n", "Beep", "Freq", ""},
      {"first key wins", "[Beep]\nFreq=1\nFreq=2\n", "Beep", "Freq", "1"},
      {"first section wins", "[Beep]\nFreq=1\n[Beep]\nFreq=2", "Beep", "Freq", "1"},
      {"a repeated section is not looked in", "[Beep]\nA=1\n[Timer]\n[Beep]\nFreq=2", "Beep", "Freq", nullptr},
      {"nor is one of another spelling", "[Beep]\nA=1\n[ BEEP ]\nFreq=2\n", "Beep", "Freq", nullptr},
      {"no final line end", "[Beep]\nFreq=7", "Beep", "Freq", "7"},
      {"header without closing bracket", "[Beep\nFreq=1\n", "Beep", "Freq", "1"},
      {"text after the header", "[Beep] ; beeper\nFreq=1\n", "Beep", "Freq", "1"},
      {"byte order mark of UTF-8", "\xEF\xBB\xBF[Beep]\nFreq=1\n", "Beep", "Freq", "1"},
      {"1251 letters ignore case", "[\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8]\n\xA8\xCA\xEB\xFE\xF7=1\n",
       "\xED\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8", "\xB8\xEA\xCB\xDE\xD7", "1"},
      {"other section", "[Timer]\nFreq=1\n", "Beep", "Freq", nullptr},
      {"key before any section", "Freq=1\n[Beep]\n", "Beep", "Freq", nullptr},
      {"comment", "[Beep]\n;Freq=1\n  ; Freq=2\n", "Beep", "Freq", nullptr},
      {"line without equals sign", "[Beep]\nFreq\n", "Beep", "Freq", nullptr},
      {"prefix of a name", "[Beeper]\nFrequency=1\n[Beep]\nFreq2=1\n", "Beep", "Freq", nullptr},
      {"empty file", "", "Beep", "Freq", nullptr},
  };
  for (const auto& c : cases) ExpectFinds(c, c.file);
}

// One pair of quotes around the value goes, as GetPrivateProfileString's documentation says and
// Wine's conformance test checks on Windows; nothing else about quotes changes.
TEST(IniText, DropsOnePairOfQuotesAroundAValue) {
  // The rows fix the order of the steps: outer blanks go first, then one pair of equal quotes, and
  // nothing is trimmed after that. So blanks outside the quotes vanish while \" 5 \" gives 5 with
  // a blank on each side. A pair needs two characters: a lone quote is both first and last, yet it
  // stays.
  const FindCase cases[] = {
      {"double quotes", "[Timer]\nMin=\"5\"\n", "Timer", "Min", "5"},
      {"single quotes", "[Timer]\nMin='5'\n", "Timer", "Min", "5"},
      {"blanks outside the quotes", "[Timer]\nMin = \t\"5\"\t \n", "Timer", "Min", "5"},
      {"blanks inside the quotes", "[Timer]\nMin=\" 5 \"\n", "Timer", "Min", " 5 "},
      {"empty quotes", "[Timer]\nMin=\"\"\n", "Timer", "Min", ""},
      {"only the outer pair", "[Timer]\nMin=\"\"5\"\"\n", "Timer", "Min", "\"5\""},
      {"inner quotes stay", "[Timer]\nMin=\"a\"b'c\"\n", "Timer", "Min", "a\"b'c"},
      {"quotes inside the value", "[Timer]\nMin=a\"b\"c\n", "Timer", "Min", "a\"b\"c"},
      {"unpaired opening quote", "[Timer]\nMin=\"5\n", "Timer", "Min", "\"5"},
      {"unpaired closing quote", "[Timer]\nMin=5'\n", "Timer", "Min", "5'"},
      {"two kinds of quote", "[Timer]\nMin=\"5'\n", "Timer", "Min", "\"5'"},
      {"a lone quote", "[Timer]\nMin=\"\n", "Timer", "Min", "\""},
      {"a quote after the last blank", "[Timer]\nMin=\"5\" x\n", "Timer", "Min", "\"5\" x"},
      {"quotes around a name are the name's", "[Timer]\n\"Min\"=5\n", "Timer", "Min", nullptr},
  };
  for (const auto& c : cases) ExpectFinds(c, c.file);
}

// A CR ends a line as an LF does, whether alone, before an LF or before another CR.
TEST(IniText, ACarriageReturnEndsALine) {
  // In the CR CR LF rows the first CR already ends the line, so Freq= followed by CR CR LF is
  // empty and holds no CR. In the row with a CR inside a header, the header line is just [Beep,
  // which still opens the section, and the leftover ] is a line without an equals sign.
  const FindCase cases[] = {
      {"CR only", "[Beep]\rFreq=1\rRepeat=3\r[Timer]\rMin=10\r", "Beep", "Repeat", "3"},
      {"CR only, next section", "[Beep]\rFreq=1\r[Timer]\rMin=10\r", "Timer", "Min", "10"},
      {"CR only, no final line end", "[Beep]\rFreq=1", "Beep", "Freq", "1"},
      {"CR CR LF", "[Beep]\r\r\nFreq=1\r\r\nRepeat=3\r\r\n", "Beep", "Repeat", "3"},
      {"CR CR LF, empty value", "[Beep]\r\r\nFreq=\r\r\n", "Beep", "Freq", ""},
      {"last line ending with CR", "[Beep]\nFreq=\r", "Beep", "Freq", ""},
      {"a CR inside a value ends it", "[Beep]\nFreq=12\r34\n", "Beep", "Freq", "12"},
      {"the line after the CR is a line", "[Beep]\nFreq=1\rRepeat=3\n", "Beep", "Repeat", "3"},
      {"a CR inside a header ends it", "[Beep\r]\nFreq=1\n", "Beep", "Freq", "1"},
      {"a key cut by a CR is no key", "[Beep]\nFr\req=1\n", "Beep", "Freq", nullptr},
  };
  for (const auto& c : cases) ExpectFinds(c, c.file);
}

// Each CR of a run is a line of its own, found in one pass: a settings file of the largest size
// that is read, all CRs but its last line, reads and writes at once.
TEST(IniText, ALongRunOfCarriageReturnsIsReadInOnePass) {
  // 1 << 20 gives 1,048,576 CRs. Code that looked ahead to the end of the run from each of them
  // would take some 5 * 10^11 steps. No time is asserted here, so such a change shows only as a
  // test that hardly ends.
  IniText text("[B]" + std::string(1 << 20, '\r') + "k=1");
  AnsiString value;
  ASSERT_TRUE(text.Find("B", "k", value));
  EXPECT_EQ(value, "1");
  // The last line, k=1, has no line end, so Set must give it one before adding the key, and takes
  // the CR that the lines before it use.
  text.Set("B", "n", "2");
  ASSERT_TRUE(text.Find("B", "n", value));
  EXPECT_EQ(value, "2");
  // Only the last 8 bytes are compared: four for k=1 with its new CR and four for n=2 with its
  // own.
  EXPECT_EQ(text.Bytes().substr(text.Bytes().size() - 8), "k=1\rn=2\r");
}

TEST(IniText, NulIsAnOrdinaryByte) {
  // An octal escape takes at most three digits, so \0002 is a NUL and then the digit 2. The length
  // is given because a plain literal would end at the NUL: 6 bytes of header, 1 LF, 6 of Freq=1,
  // the NUL and the 2 make 15, which leaves the final LF out.
  const std::string file("[Beep]\nFreq=1\0002\n", 15);
  AnsiString value;
  ASSERT_TRUE(IniText(file).Find("Beep", "Freq", value));
  EXPECT_EQ(value, std::string("1\0002", 3));
}

// UTF-16 text, little-endian (as Notepad saves "Unicode") or big-endian, with its byte order mark.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // The loop goes by code units, not characters, so a lone surrogate passes through unchanged, and
  // a pair keeps its order of units in both byte orders. Only the two bytes within a unit swap: B,
  // 0x0042, becomes 42 00 or 00 42.
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

struct Utf16FindCase {
  const char* name;
  // Held without a byte order mark, since Utf16 puts one in front.
  std::u16string file;
  const char* section;
  const char* key;
  const char* expected;  // in 1251, as the A function gives it; nullptr: not found
};

TEST(IniText, ReadsUtf16FilesOfEitherByteOrder) {
  // U+0100 and U+0D00 hold the bytes 00, 01 and 0D, so code that looked for line ends byte by byte
  // would cut that value at the 0D. The row with Be?p shows that the ? standing for a character
  // 1251 lacks is for values only: if names were compared after that conversion, [Beép] would
  // match it.
  const Utf16FindCase cases[] = {
      {"plain", u"[Beep]\r\nFreq=2600\r\n", "Beep", "Freq", "2600"},
      {"quotes, blanks and case", u"[ beep ]\r\n\tFREQ = \"5\" \r\n", "Beep", "Freq", "5"},
      {"CR only", u"[Beep]\rA=1\rFreq=2\r", "Beep", "Freq", "2"},
      {"first section only", u"[Beep]\r\nA=1\r\n[Beep]\r\nFreq=2\r\n", "Beep", "Freq", nullptr},
      {"Cyrillic names ignore case", u"[Настройки]\r\nЁлка=Да\r\n", "\xED\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8",
       "\xB8\xCB\xCA\xC0", "\xC4\xE0"},
      {"a character 1251 lacks reads as ?", u"[Beep]\r\nFreq=1é2\r\n", "Beep", "Freq", "1?2"},
      {"a surrogate pair is one character", u"[Beep]\r\nFreq=1\U0001F600\r\n", "Beep", "Freq", "1?"},
      {"a lone surrogate is one character", u"[Beep]\r\nFreq=\xD800\r\n", "Beep", "Freq", "?"},
      {"a name 1251 lacks matches no name", u"[Beép]\r\nFreq=1\r\n", "Be?p", "Freq", nullptr},
      {"other text before the section", u"; 設定 \U0001F600\r\n[Beep]\r\nFreq=1\r\n", "Beep", "Freq", "1"},
      {"characters that look like 8-bit text", u"[Beep]\r\nFreq=\x0100\x0D00\r\n", "Beep", "Freq", "??"},
      {"byte order mark only", u"", "Beep", "Freq", nullptr},
  };
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    // The row's own file stays empty because ExpectFinds reads only its second argument.
    for (const auto& c : cases) ExpectFinds({c.name, {}, c.section, c.key, c.expected}, Utf16(c.file, bigEndian));
  }
}

TEST(IniText, AnOddLastByteOfAUtf16FileIsNoCharacter) {
  AnsiString value;
  for (bool bigEndian : {false, true}) {
    // The added 1 is a single byte, half a unit. Were it read as a character or joined to the 7,
    // the value would not be 7.
    EXPECT_TRUE(IniText(Utf16(u"[Beep]\r\nFreq=7", bigEndian) + "1").Find("Beep", "Freq", value));
    EXPECT_EQ(value, "7");
  }
  // The byte order marks' bytes as the start of 1251 text ("яю") are taken for the marks.
  EXPECT_FALSE(IniText("\xFF\xFE[Beep]\nFreq=1\n").Find("Beep", "Freq", value));
}

struct SetCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  const char* value;
  std::string expected;
};

// Comparing the whole file catches any change outside the value. The Find on the same object then
// checks that what Set left in memory can be read without loading the bytes again.
void ExpectSets(const SetCase& c) {
  IniText text(c.file);
  text.Set(c.section, c.key, c.value);
  EXPECT_EQ(text.Bytes(), c.expected) << c.name;
  AnsiString value;
  EXPECT_TRUE(text.Find(c.section, c.key, value)) << c.name;
  // This holds only for values that reading gives back unchanged. A value in quotes or with blanks
  // at its ends would come back shorter, so it can't be a row for this check.
  EXPECT_EQ(value, c.value) << c.name;
}

TEST(IniText, SetChangesOnlyWhatItMust) {
  // Blanks on both sides of an old value stay, and a value made only of blanks is filled after
  // them. A new key goes right after the last key line, ahead of blank lines and comments, so ";
  // timer" stays with [Timer]. A last line without an end first gets the one used before it: x=1
  // after [A] and CR LF becomes x=1 CR LF. With no line to copy from, CR LF is used.
  const SetCase cases[] = {
      {"replaces only the value", "; c\r\n[Beep]\r\n  Freq =  1 \r\n", "Beep", "Freq", "2600",
       "; c\r\n[Beep]\r\n  Freq =  2600 \r\n"},
      {"keeps the file's spelling of names", "[beep]\nFREQ=1\n", "Beep", "Freq", "2", "[beep]\nFREQ=2\n"},
      {"fills an empty value", "[B]\nk=\r\n", "B", "k", "v", "[B]\nk=v\r\n"},
      {"fills a blank value after its blanks", "[B]\nk=  \n", "B", "k", "v", "[B]\nk=  v\n"},
      {"fills a value of vertical tabs after them", "[B]\nk=\v\v\n", "B", "k", "v", "[B]\nk=\v\vv\n"},
      {"replaces with an empty value", "[B]\nk=old\n", "B", "k", "", "[B]\nk=\n"},
      {"replaces the quotes with the value", "[B]\nk= \"old\" \n", "B", "k", "v", "[B]\nk= v \n"},
      {"replaces the last value without line end", "[B]\nk=old", "B", "k", "v", "[B]\nk=v"},
      {"new key after the section's last key line", "[Beep]\nEnabled=True\n\n; timer\n[Timer]\nMin=1\n", "Beep",
       "Repeat", "3", "[Beep]\nEnabled=True\nRepeat=3\n\n; timer\n[Timer]\nMin=1\n"},
      {"new key in a section without keys", "[Beep]\n\n[Timer]\n", "Beep", "Repeat", "3",
       "[Beep]\nRepeat=3\n\n[Timer]\n"},
      {"new key after a last line without line end", "[Beep]\r\nA=1", "Beep", "Repeat", "3",
       "[Beep]\r\nA=1\r\nRepeat=3\r\n"},
      {"new key takes the line end of the line it follows", "[A]\r\n[B]\nx=1\n", "B", "k", "v",
       "[A]\r\n[B]\nx=1\nk=v\n"},
      {"new section after a blank line", "[A]\nx=1\n", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n"},
      {"new section after a last line without line end", "[A]\r\nx=1", "B", "k", "v",
       "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
      {"new section after an existing blank line", "[A]\nx=1\n\n", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n"},
      {"new section in an empty file", "", "B", "k", "v", "[B]\r\nk=v\r\n"},
      {"new section after a byte order mark of UTF-8", "\xEF\xBB\xBF", "B", "k", "v", "\xEF\xBB\xBF[B]\r\nk=v\r\n"},
      {"a key before any section is not the section's", "k=1\n", "B", "k", "v", "k=1\n\n[B]\nk=v\n"},
  };
  for (const auto& c : cases) ExpectSets(c);
}

// Windows reads and writes only the first section of a name: a key that only a later one holds
// is added to the first, where the next read finds it.
TEST(IniText, SetWritesOnlyTheFirstSectionOfAName) {
  // In the last row [B] and [b] are the same name, so only k=1 changes and k=2 stays, although
  // both would match.
  const SetCase cases[] = {
      {"new key in the first of repeated sections", "[B]\nx=1\n[C]\n[B]\ny=2\n", "B", "k", "v",
       "[B]\nx=1\nk=v\n[C]\n[B]\ny=2\n"},
      {"a key of a later section is added to the first", "[B]\nx=1\n[B]\nk=old\n", "B", "k", "v",
       "[B]\nx=1\nk=v\n[B]\nk=old\n"},
      {"the first section's own key is replaced", "[B]\nk=1\n[b]\nk=2\n", "B", "k", "v", "[B]\nk=v\n[b]\nk=2\n"},
  };
  for (const auto& c : cases) ExpectSets(c);
}

// The value lands where Windows reads it: before the CR that ends its line, even when more CRs
// or an LF follow; added lines copy the line end they follow, CRs and all.
TEST(IniText, SetKeepsValuesBeforeTheCarriageReturnThatEndsTheirLine) {
  // What follows a run of CRs decides how much of it is copied. In x=1 CR CR LF the whole run is
  // copied to the new line, but in x=1 CR CR [B] the second CR is a blank line, so k=v gets one CR
  // and goes in before it. Copying the whole run there would add a blank line with each new key.
  const SetCase cases[] = {
      {"CR only, value", "[B]\rk=1\rx=2\r", "B", "k", "v", "[B]\rk=v\rx=2\r"},
      {"CR only, empty value", "[B]\rk=\r", "B", "k", "v", "[B]\rk=v\r"},
      {"CR only, new key", "[B]\rx=1\r", "B", "k", "v", "[B]\rx=1\rk=v\r"},
      {"CR only, new key before a blank line", "[A]\rx=1\r\r[B]\r", "A", "k", "v", "[A]\rx=1\rk=v\r\r[B]\r"},
      {"CR only, new section", "[A]\rx=1\r", "B", "k", "v", "[A]\rx=1\r\r[B]\rk=v\r"},
      {"CR only, no final line end", "[A]\rx=1", "A", "k", "v", "[A]\rx=1\rk=v\r"},
      {"CR CR LF, empty value", "[B]\r\r\nk=\r\r\n", "B", "k", "v", "[B]\r\r\nk=v\r\r\n"},
      {"CR CR LF, blank value", "[B]\r\r\nk= \r\r\n", "B", "k", "v", "[B]\r\r\nk= v\r\r\n"},
      {"CR CR LF, value", "[B]\r\r\nk=1\r\r\n", "B", "k", "v", "[B]\r\r\nk=v\r\r\n"},
      {"CR CR LF, new key", "[B]\r\r\nx=1\r\r\n\r\r\n[C]\r\r\n", "B", "k", "v",
       "[B]\r\r\nx=1\r\r\nk=v\r\r\n\r\r\n[C]\r\r\n"},
      {"CR CR LF, new section", "[A]\r\r\nx=1\r\r\n", "B", "k", "v", "[A]\r\r\nx=1\r\r\n\r\r\n[B]\r\r\nk=v\r\r\n"},
      {"last line ending with CR, empty value", "[B]\nk=\r", "B", "k", "v", "[B]\nk=v\r"},
      {"last line ending with CR, blank value", "[B]\nk=\t\r", "B", "k", "v", "[B]\nk=\tv\r"},
      {"last line ending with CR, new key", "[B]\nx=1\r", "B", "k", "v", "[B]\nx=1\rk=v\r"},
      {"a CR inside a value", "[B]\nk=12\r34\n", "B", "k", "v", "[B]\nk=v\r34\n"},
  };
  for (const auto& c : cases) ExpectSets(c);
}

// The value goes in as 1251 while the files are UTF-16, so each row also checks the conversion
// made by Set.
struct Utf16SetCase {
  const char* name;
  std::u16string file;
  const char* section;
  const char* key;
  const char* value;  // in 1251
  std::u16string expected;
};

// A UTF-16 file stays UTF-16 in its own byte order: the written value and any added lines are
// UTF-16 too, and every other byte, even one that no 1251 text could hold, stays as it was.
TEST(IniText, WritesUtf16FilesInTheirOwnEncoding) {
  // The byte 98 has no character in 1251. It is written as U+0098 and must read back as 98, or the
  // Find below would give another value than the one set.
  const Utf16SetCase cases[] = {
      {"replaces the value", u"; 設定 \U0001F600\r\n[Beep]\r\nFreq=1é\r\nDuration=\xD800\r\n", "Beep", "Freq", "2600",
       u"; 設定 \U0001F600\r\n[Beep]\r\nFreq=2600\r\nDuration=\xD800\r\n"},
      {"fills an empty value before a stray CR", u"[Beep]\r\r\nFreq=\r\r\n", "Beep", "Freq", "1",
       u"[Beep]\r\r\nFreq=1\r\r\n"},
      {"Cyrillic value", u"[Beep]\nFreq=\n", "Beep", "Freq", "\xC4\xE0 \x98", u"[Beep]\nFreq=Да \x0098\n"},
      {"new key", u"[Beep]\r\nFreq=1\r\n\r\n[Timer]\r\n", "Beep", "Repeat", "3",
       u"[Beep]\r\nFreq=1\r\nRepeat=3\r\n\r\n[Timer]\r\n"},
      {"new key in the first of repeated sections", u"[Beep]\nA=1\n[Beep]\nFreq=2\n", "Beep", "Freq", "3",
       u"[Beep]\nA=1\nFreq=3\n[Beep]\nFreq=2\n"},
      {"new section", u"[Беп]\nA=1", "Timer", "Min", "10", u"[Беп]\nA=1\n\n[Timer]\nMin=10\n"},
      {"new Cyrillic section and key", u"", "\xC1\xE8\xEF", "\xCA", "1", u"[Бип]\r\nК=1\r\n"},
  };
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    for (const auto& c : cases) {
      IniText text(Utf16(c.file, bigEndian));
      text.Set(c.section, c.key, c.value);
      // Encoding the expected text in the same byte order makes a lost or doubled mark, or added
      // lines in the other order, fail here.
      EXPECT_EQ(text.Bytes(), Utf16(c.expected, bigEndian)) << c.name;
      AnsiString value;
      EXPECT_TRUE(text.Find(c.section, c.key, value)) << c.name;
      EXPECT_EQ(value, c.value) << c.name;
    }
  }
}

// Every byte of a UTF-16 file outside the replaced value comes back as it was, an odd last one too.
TEST(IniText, AUtf16RoundTripKeepsEveryOtherByte) {
  // The text starts with a second U+FEFF, which is an ordinary character after the mark that Utf16
  // adds, and also holds a lone surrogate. U+0A0D is made of the bytes of an LF and a CR, so a
  // search by bytes would find line ends inside it in either byte order.
  const std::u16string head = u"\xFEFF; \U0001F600 \xDC00 \x0A0D\r[Timer]\r\nMin=";
  const std::u16string tail = u"\r\nSec=\"0\"\r\n";
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    const std::string before = Utf16(head + u"25" + tail, bigEndian) + "\x7F";
    IniText text(before);
    AnsiString value;
    ASSERT_TRUE(text.Find("Timer", "Min", value));
    EXPECT_EQ(value, "25");
    // Writing the value that is already there must give back the same bytes, the odd last one
    // included.
    text.Set("Timer", "Min", "25");
    EXPECT_EQ(text.Bytes(), before);
    // One character less moves all that follows by two bytes, so the tail must move as a whole.
    text.Set("Timer", "Min", "7");
    EXPECT_EQ(text.Bytes(), Utf16(head + u"7" + tail, bigEndian) + "\x7F");
    text.Set("Beep", "Freq", "1");
    // The new section goes in before the odd byte. Put after it, each added unit would start one
    // byte off and read as other characters.
    EXPECT_EQ(text.Bytes(), Utf16(head + u"7" + tail + u"\r\n[Beep]\r\nFreq=1\r\n", bigEndian) + "\x7F");
    ASSERT_TRUE(text.Find("Timer", "Sec", value));
    EXPECT_EQ(value, "0");
  }
}

TEST(IniText, NewSectionsAndKeysKeepTheOrderOfTheirFirstWrite) {
  IniText text;
  text.Set("Application", "Position_X", "189");
  text.Set("Beep", "Enabled", "True");
  // By now [Beep] follows, so this key has to go into the middle of the text, before the blank
  // line that parts the two sections.
  text.Set("Application", "Position_Y", "170");
  text.Set("Beep", "Repeat", "3");
  EXPECT_EQ(text.Bytes(),
            "[Application]\r\nPosition_X=189\r\nPosition_Y=170\r\n\r\n[Beep]\r\nEnabled=True\r\nRepeat=3\r\n");
}

// A value that the user typed in quotes is written as typed; it then reads as Windows reads it.
TEST(IniText, AValueWrittenInQuotesReadsWithoutThem) {
  IniText text;
  // ExpectSets would fail here, since Find returns 5 and not the quoted text that was set.
  text.Set("Timer", "Min", "\"5\"");
  EXPECT_EQ(text.Bytes(), "[Timer]\r\nMin=\"5\"\r\n");
  AnsiString value;
  ASSERT_TRUE(text.Find("Timer", "Min", value));
  EXPECT_EQ(value, "5");
}

}  // namespace
