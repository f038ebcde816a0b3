/*
 * Loads Zorvik.ini into a fake main window and checks what each kind of file content turns into. A
 * test writes a file into the fresh working directory, usually the complete text with one key
 * changed or left out, runs the form's create handler, and then reads the fake's fields and the
 * message boxes that the headless backend recorded. Unusable edit values fall back to defaults and
 * unusable positions leave the window where it was, with the complaints of one load gathered in
 * one box. Boxes pile up in the backend, so tests that load in a loop clear the records before
 * each load.
 */
#include <filesystem>

#include "platform/core/Types.h"
#include "tests/app/SettingsFileTest.h"

namespace {

class SettingsLoad : public SettingsFileTest {
 protected:
  // GoogleTest calls only the most derived SetUp, so the base one is called by hand; without it
  // there would be no current backend and no MainForm.
  void SetUp() override {
    SettingsFileTest::SetUp();
    // Values that no load leaves as they are, so that every one the load sets shows.
    for (ViewItem edit : {ViewItem::XPEdit1, ViewItem::XPEdit2, ViewItem::XPEdit3, ViewItem::TimerMinEdit,
                          ViewItem::TimerSecEdit})
      view.Texts[edit] = "untouched";
    // The opposite of what a load without a file gives, which is a ticked box and a width of 117.
    view.Checked[ViewItem::XPCheckBox1] = false;
    view.PanelWidth = 448;
  }

  // The count is checked with EXPECT because ASSERT cannot be used in a function that returns a
  // value. The test therefore runs on after a mismatch, and the empty check keeps front() off an
  // empty list.
  AnsiString Message() const {
    EXPECT_EQ(backend.MessageBoxes().size(), 1u);
    return backend.MessageBoxes().empty() ? AnsiString() : backend.MessageBoxes().front().Text;
  }
};

TEST_F(SettingsLoad, WithoutAFileGivesTheDefaultsAndNoMessage) {
  Load();
  EXPECT_EQ(view.PanelWidth, 117);
  EXPECT_TRUE(view.Checked.at(ViewItem::XPCheckBox1));
  EXPECT_EQ(view.Texts.at(ViewItem::XPEdit1), "3");
  EXPECT_EQ(view.Texts.at(ViewItem::XPEdit2), "2600");
  EXPECT_EQ(view.Texts.at(ViewItem::XPEdit3), "50");
  EXPECT_EQ(view.Texts.at(ViewItem::TimerMinEdit), "10");
  EXPECT_EQ(view.Texts.at(ViewItem::TimerSecEdit), "0");
  // There is no default position: the form's own 189, 170 simply stay.
  EXPECT_EQ(view.Left, 189);
  EXPECT_EQ(view.Top, 170);
  EXPECT_TRUE(backend.MessageBoxes().empty());
  EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

TEST_F(SettingsLoad, ACompleteFileLoadsWithoutAMessage) {
  WriteWholeFile(IniPath(), SettingsText());
  Load();
  EXPECT_EQ(view.PanelWidth, 117);
  ExpectSettingsTextLoaded();
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(SettingsLoad, AFileWithOnlyTheSwitchReportsTheOtherSevenKeysInOneBox) {
  WriteWholeFile(IniPath(), "[Beep]\r\nEnabled=False\r\n");
  Load();
  EXPECT_FALSE(view.Checked.at(ViewItem::XPCheckBox1));
  EXPECT_EQ(view.Texts.at(ViewItem::XPEdit1), "3");
  EXPECT_EQ(view.Texts.at(ViewItem::XPEdit2), "2600");
  EXPECT_EQ(view.Texts.at(ViewItem::XPEdit3), "50");
  EXPECT_EQ(view.Texts.at(ViewItem::TimerMinEdit), "10");
  EXPECT_EQ(view.Texts.at(ViewItem::TimerSecEdit), "0");
  EXPECT_EQ(view.Left, 189);
  EXPECT_EQ(view.Top, 170);
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  const auto& box = backend.MessageBoxes().front();
  // The lines come in the order of the sections and keys in the file layout. Positions carry no
  // reset note because nothing was put in their place.
  EXPECT_EQ(box.Text, ReadErrorLine("Application\\Position_X", false) + ReadErrorLine("Application\\Position_Y", false) +
                          ReadErrorLine("Beep\\Repeat", true) + ReadErrorLine("Beep\\Freq", true) +
                          ReadErrorLine("Beep\\Duration", true) + ReadErrorLine("Timer\\Min", true) +
                          ReadErrorLine("Timer\\Sec", true));
  EXPECT_EQ(box.Caption, kLoadErrorCaption);
  EXPECT_EQ(box.Flags, MB_OK);
}

TEST_F(SettingsLoad, TheSwitchIsOnOnlyForExactlyTrue) {
  struct Case {
    std::optional<std::string> value;  // nullopt: no Enabled key
    bool checked;
    bool reported;
  };
  // "Error" is also what reading an absent key yields, so a stored "Error" cannot be told from a
  // missing key and is reported like one. The match is exact: "error" is just another text that is
  // not True, and so means off without a message.
  const Case cases[] = {
      {"True", true, false},  {"true", false, false},  {"TRUE", false, false}, {"False", false, false},
      {"1", false, false},    {"", false, false},      {"Error", true, true},  {"error", false, false},
      {" True ", true, false},  // the blanks belong to the file's layout, not to the value
      {std::nullopt, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("Enabled=" + c.value.value_or("(none)"));
    WriteWholeFile(IniPath(), SettingsText({{"Enabled", c.value}}));
    // Starting from the opposite state means the check below passes only if the load really set
    // the box.
    view.Checked[ViewItem::XPCheckBox1] = !c.checked;
    backend.ClearRecords();
    Load();
    EXPECT_EQ(view.Checked.at(ViewItem::XPCheckBox1), c.checked);
    if (c.reported) {
      EXPECT_EQ(Message(), ReadErrorLine("Beep\\Enabled", false));
    } else {
      EXPECT_TRUE(backend.MessageBoxes().empty());
    }
  }
}

TEST_F(SettingsLoad, EditValuesAreNormalisedOrResetAndReported) {
  struct Case {
    const char* key;
    const char* value;
    ViewItem edit;
    const char* text;  // what the edit box holds afterwards
    bool reported;
  };
  // Accepted values are rewritten as plain decimal: "$1E" is 1 * 16 + 14 = 30, and "$FFFFFFFF"
  // fills all 32 bits, which reads as -1 in a signed integer. Decimal values end at 2147483647;
  // one more is refused, as are an empty text and a blank between digits, and the box then gets
  // its default.
  const Case cases[] = {
      {"Repeat", " 007", ViewItem::XPEdit1, "7", false},
      {"Min", "$1E", ViewItem::TimerMinEdit, "30", false},
      {"Freq", "0x10", ViewItem::XPEdit2, "16", false},
      {"Duration", "-0", ViewItem::XPEdit3, "0", false},
      {"Sec", "+5", ViewItem::TimerSecEdit, "5", false},
      {"Min", "$FFFFFFFF", ViewItem::TimerMinEdit, "-1", false},
      {"Sec", "2147483647", ViewItem::TimerSecEdit, "2147483647", false},
      {"Sec", "abc", ViewItem::TimerSecEdit, "0", true},
      {"Freq", "4294967296", ViewItem::XPEdit2, "2600", true},
      {"Repeat", "2147483648", ViewItem::XPEdit1, "3", true},
      {"Duration", "", ViewItem::XPEdit3, "50", true},
      {"Min", "1 0", ViewItem::TimerMinEdit, "10", true},
      {"Repeat", "Error", ViewItem::XPEdit1, "3", true},
  };
  // The report names section and key, while a case gives only the key.
  const std::map<std::string, std::string> sections = {
      {"Repeat", "Beep"}, {"Freq", "Beep"}, {"Duration", "Beep"}, {"Min", "Timer"}, {"Sec", "Timer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    WriteWholeFile(IniPath(), SettingsText({{c.key, c.value}}));
    backend.ClearRecords();
    Load();
    EXPECT_EQ(view.Texts.at(c.edit), c.text);
    if (c.reported) {
      EXPECT_EQ(Message(), ReadErrorLine(sections.at(c.key) + "\\" + c.key, true));
    } else {
      EXPECT_TRUE(backend.MessageBoxes().empty());
    }
  }
}

TEST_F(SettingsLoad, PositionsAreAppliedUnchangedOrKeptAndReported) {
  struct Case {
    const char* key;
    const char* value;
    int left;
    int top;
    bool reported;
  };
  // Any value that fits a signed 32-bit integer is applied, however far off the screen. One that
  // does not fit affects its own coordinate only: with X at 2147483648, Left stays 189 while Top
  // still becomes 400.
  const Case cases[] = {
      {"Position_X", "-50", -50, 400, false},
      {"Position_X", "100000", 100000, 400, false},
      {"Position_Y", "-100000", 300, -100000, false},
      {"Position_Y", "$FFFFFFFF", 300, -1, false},
      {"Position_X", "2147483648", 189, 400, true},
      {"Position_Y", "99999999999", 300, 170, true},
      {"Position_X", "abc", 189, 400, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    WriteWholeFile(IniPath(), SettingsText({{c.key, c.value}}));
    // A refused coordinate keeps whatever the window had, so the start position is restored for
    // every case; otherwise the fifth case would find the 300 loaded by the fourth instead of 189.
    view.Left = 189;
    view.Top = 170;
    backend.ClearRecords();
    Load();
    EXPECT_EQ(view.Left, c.left);
    EXPECT_EQ(view.Top, c.top);
    if (c.reported) {
      EXPECT_EQ(Message(), ReadErrorLine(std::string("Application\\") + c.key, false));
    } else {
      EXPECT_TRUE(backend.MessageBoxes().empty());
    }
  }
}

TEST_F(SettingsLoad, AHandEditedFileIsReadWithoutRegardToCaseOrBlanks) {
  // Freq=1 under [Other] must not be mistaken for the Beep value. The text also has sections and
  // keys out of the usual order, tabs around an equals sign, bare LF line ends and a last line
  // without any.
  WriteWholeFile(IniPath(),
                 "; my timer\n[timer]\n  sec = 30\nMIN=25\n\n[Other]\nFreq=1\n[ BEEP ]\nduration\t=\t80\n"
                 "freq=1000\nrepeat=5\nenabled=True\n[application]\nposition_y=400\nposition_x=300");
  Load();
  ExpectSettingsTextLoaded();
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(SettingsLoad, ReadsTheFileOfTheWorkingDirectory) {
  WriteWholeFile(IniPath(), SettingsText());
  std::filesystem::create_directory(dir.File("elsewhere"));
  // The same view loads twice with only the working directory changed, so the file has to be
  // looked up at each load and not once at the start.
  std::filesystem::current_path(dir.File("elsewhere"));
  Load();
  EXPECT_EQ(view.Texts.at(ViewItem::XPEdit2), "2600");  // no file here: the defaults
  std::filesystem::current_path(dir.Path());
  Load();
  EXPECT_EQ(view.Texts.at(ViewItem::XPEdit2), "1000");
}

}  // namespace
