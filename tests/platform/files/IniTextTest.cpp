#include <gtest/gtest.h>

#include "platform/files/IniText.h"

namespace {

struct FindCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  const char* expected;  // nullptr: not found
};

TEST(IniText, FindsTheFirstMatchingKeyOfAMatchingSection) {
  const FindCase cases[] = {
      {"plain", "[Beep]\nFreq=2600\n", "Beep", "Freq", "2600"},
      {"names ignore case", "[bEEP]\r\nfREQ=1\r\n", "Beep", "Freq", "1"},
      {"blanks around names and values", "  [ Beep ]  \r\n\t Freq \t=  12 34 \t\r\n", "Beep", "Freq", "12 34"},
      {"only the first equals sign splits", "[Beep]\nFreq=a=b\n", "Beep", "Freq", "a=b"},
      {"empty value", "[Beep]\r\nFreq=\r\n", "Beep", "Freq", ""},
      {"first key wins", "[Beep]\nFreq=1\nFreq=2\n", "Beep", "Freq", "1"},
      {"first section holding the key wins", "[Beep]\nFreq=1\n[Beep]\nFreq=2", "Beep", "Freq", "1"},
      {"a repeated section is searched too", "[Beep]\nA=1\n[Timer]\n[Beep]\nFreq=2", "Beep", "Freq", "2"},
      {"no final line end", "[Beep]\nFreq=7", "Beep", "Freq", "7"},
      {"header without closing bracket", "[Beep\nFreq=1\n", "Beep", "Freq", "1"},
      {"text after the header", "[Beep] ; beeper\nFreq=1\n", "Beep", "Freq", "1"},
      {"byte order mark", "\xEF\xBB\xBF[Beep]\nFreq=1\n", "Beep", "Freq", "1"},
      {"quotes are part of the value", "[Beep]\nFreq=\"5\"\n", "Beep", "Freq", "\"5\""},
      {"1251 letters ignore case", "[\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8]\n\xA8\xCA\xEB\xFE\xF7=1\n",
       "\xED\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8", "\xB8\xEA\xCB\xDE\xD7", "1"},
      {"other section", "[Timer]\nFreq=1\n", "Beep", "Freq", nullptr},
      {"key before any section", "Freq=1\n[Beep]\n", "Beep", "Freq", nullptr},
      {"comment", "[Beep]\n;Freq=1\n  ; Freq=2\n", "Beep", "Freq", nullptr},
      {"line without equals sign", "[Beep]\nFreq\n", "Beep", "Freq", nullptr},
      {"prefix of a name", "[Beeper]\nFrequency=1\n[Beep]\nFreq2=1\n", "Beep", "Freq", nullptr},
      {"empty file", "", "Beep", "Freq", nullptr},
  };
  for (const auto& c : cases) {
    AnsiString value = "untouched";
    bool found = IniText(c.file).Find(c.section, c.key, value);
    EXPECT_EQ(found, c.expected != nullptr) << c.name;
    if (c.expected) EXPECT_EQ(value, c.expected) << c.name;
    else EXPECT_EQ(value, "untouched") << c.name;
  }
}

TEST(IniText, NulIsAnOrdinaryByte) {
  const std::string file("[Beep]\nFreq=1\0002\n", 15);
  AnsiString value;
  ASSERT_TRUE(IniText(file).Find("Beep", "Freq", value));
  EXPECT_EQ(value, std::string("1\0002", 3));
}

struct SetCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  const char* value;
  std::string expected;
};

TEST(IniText, SetChangesOnlyWhatItMust) {
  const SetCase cases[] = {
      {"replaces only the value", "; c\r\n[Beep]\r\n  Freq =  1 \r\n", "Beep", "Freq", "2600",
       "; c\r\n[Beep]\r\n  Freq =  2600 \r\n"},
      {"keeps the file's spelling of names", "[beep]\nFREQ=1\n", "Beep", "Freq", "2", "[beep]\nFREQ=2\n"},
      {"fills an empty value", "[B]\nk=\r\n", "B", "k", "v", "[B]\nk=v\r\n"},
      {"fills a blank value after its blanks", "[B]\nk=  \n", "B", "k", "v", "[B]\nk=  v\n"},
      {"replaces with an empty value", "[B]\nk=old\n", "B", "k", "", "[B]\nk=\n"},
      {"replaces the key that Find finds", "[B]\nx=1\n[B]\nk=old\n", "B", "k", "v", "[B]\nx=1\n[B]\nk=v\n"},
      {"replaces the last value without line end", "[B]\nk=old", "B", "k", "v", "[B]\nk=v"},
      {"new key after the section's last key line", "[Beep]\nEnabled=True\n\n; timer\n[Timer]\nMin=1\n", "Beep",
       "Repeat", "3", "[Beep]\nEnabled=True\nRepeat=3\n\n; timer\n[Timer]\nMin=1\n"},
      {"new key in a section without keys", "[Beep]\n\n[Timer]\n", "Beep", "Repeat", "3",
       "[Beep]\nRepeat=3\n\n[Timer]\n"},
      {"new key in the first of repeated sections", "[B]\nx=1\n[C]\n[B]\ny=2\n", "B", "k", "v",
       "[B]\nx=1\nk=v\n[C]\n[B]\ny=2\n"},
      {"new key after a last line without line end", "[Beep]\r\nA=1", "Beep", "Repeat", "3",
       "[Beep]\r\nA=1\r\nRepeat=3\r\n"},
      {"new key takes the line end of the line it follows", "[A]\r\n[B]\nx=1\n", "B", "k", "v",
       "[A]\r\n[B]\nx=1\nk=v\n"},
      {"new section after a blank line", "[A]\nx=1\n", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n"},
      {"new section after a last line without line end", "[A]\r\nx=1", "B", "k", "v",
       "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
      {"new section after an existing blank line", "[A]\nx=1\n\n", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n"},
      {"new section in an empty file", "", "B", "k", "v", "[B]\r\nk=v\r\n"},
      {"a key before any section is not the section's", "k=1\n", "B", "k", "v", "k=1\n\n[B]\nk=v\n"},
  };
  for (const auto& c : cases) {
    IniText text(c.file);
    text.Set(c.section, c.key, c.value);
    EXPECT_EQ(text.Bytes(), c.expected) << c.name;
    AnsiString value;
    EXPECT_TRUE(text.Find(c.section, c.key, value)) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
  }
}

TEST(IniText, NewSectionsAndKeysKeepTheOrderOfTheirFirstWrite) {
  IniText text;
  text.Set("Application", "Position_X", "189");
  text.Set("Beep", "Enabled", "True");
  text.Set("Application", "Position_Y", "170");
  text.Set("Beep", "Repeat", "3");
  EXPECT_EQ(text.Bytes(),
            "[Application]\r\nPosition_X=189\r\nPosition_Y=170\r\n\r\n[Beep]\r\nEnabled=True\r\nRepeat=3\r\n");
}

}  // namespace
