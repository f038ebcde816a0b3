/*
 * Closes a fake main window and compares the resulting Zorvik.ini byte for byte. A test puts
 * values into the view, runs the form's close handler through Save, and reads the file back, or
 * expects the close to raise the write error. A save changes the eight values and leaves the rest
 * of an existing file alone, and a failed save must leave the directory exactly as it was. Some
 * tests add a load before or after the save, to show that the two agree on the format.
 */
#include <filesystem>

#include "app/SettingsFile.h"
#include "platform/core/Exception.h"
#include "platform/files/FileSystem.h"
#include "tests/app/SettingsFileTest.h"

namespace {

namespace fs = std::filesystem;

class SettingsSave : public SettingsFileTest {
 protected:
  // Sets everything a save writes, in the order of the keys in the file. The texts go in raw, so a
  // test can also store what is not a number.
  void SetView(int left, int top, bool checked, const AnsiString& repeat, const AnsiString& freq,
               const AnsiString& duration, const AnsiString& min, const AnsiString& sec) {
    view.Left = left;
    view.Top = top;
    view.Checked[ViewItem::XPCheckBox1] = checked;
    view.Texts[ViewItem::XPEdit1] = repeat;
    view.Texts[ViewItem::XPEdit2] = freq;
    view.Texts[ViewItem::XPEdit3] = duration;
    view.Texts[ViewItem::TimerMinEdit] = min;
    view.Texts[ViewItem::TimerSecEdit] = sec;
  }

  // The close fails with the write error, leaves the close action alone, and the directory
  // holds what it held before.
  void ExpectSaveFails() {
    // Names and contents are both recorded, so a temporary file left behind counts as a failure
    // just as a damaged settings file does.
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      before[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    TCloseAction action = caHide;
    try {
      view.FormClose(nullptr, action);
      // Reached only when the close raised nothing. An exception of another type is not caught
      // here and fails the test by itself.
      ADD_FAILURE() << "the close raised nothing";
    } catch (const EIniFileException& e) {
      EXPECT_EQ(e.Message(), "Unable to write to " + dir.Path() + PathSeparator() + "Zorvik.ini");
    }
    EXPECT_EQ(action, caHide);
    std::map<std::string, std::string> after;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      after[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    EXPECT_EQ(after, before);
  }
};

TEST_F(SettingsSave, ANewFileHoldsTheThreeSectionsAndEightKeysInOrderWithTextsAsTyped) {
  // None of these texts is checked or converted on the way out: the leading blank, the non-digits,
  // the empty text and the hexadecimal form all reach the file as typed. Normalising is the work
  // of the load.
  SetView(-50, 1000, false, " 5", "26\xEE\xEE", "", "$1E", "0");
  Save();
  EXPECT_EQ(ReadWholeFile(IniPath()),
            "[Application]\r\nPosition_X=-50\r\nPosition_Y=1000\r\n\r\n"
            "[Beep]\r\nEnabled=False\r\nRepeat= 5\r\nFreq=26\xEE\xEE\r\nDuration=\r\n\r\n"
            "[Timer]\r\nMin=$1E\r\nSec=0\r\n");
}

TEST_F(SettingsSave, AnExistingFileKeepsEveryByteButTheEightValues) {
  WriteWholeFile(IniPath(),
                 "; Zorvik settings, edited by hand\n\n[Other]\nFreq = keep me\n[application]\n"
                 "  position_x  =  1  \n; the window's top\nPosition_Y=2\n\n[beep]\nENABLED=yes\nUnknown=1\n"
                 "Freq=\t3\t\r\n\n[Timer]\nMin=4");
  SetView(10, 20, true, "7", "2600", "50", "10", "0");
  Save();
  // Old values are replaced in place, with the spelling of their keys and the blanks around them
  // kept. Missing keys go to the end of their section, before the blank line: Repeat and Duration
  // end in CR LF like the Freq line above them, while Sec gets a bare LF after the unfinished Min
  // line has been ended.
  EXPECT_EQ(ReadWholeFile(IniPath()),
            "; Zorvik settings, edited by hand\n\n[Other]\nFreq = keep me\n[application]\n"
            "  position_x  =  10  \n; the window's top\nPosition_Y=20\n\n[beep]\nENABLED=True\nUnknown=1\n"
            "Freq=\t2600\t\r\nRepeat=7\r\nDuration=50\r\n\n[Timer]\nMin=10\nSec=0\n");
}

TEST_F(SettingsSave, AHandEditedFileSurvivesALoadAndASaveWithOnlyTheValuesChanged) {
  const std::string edited =
      "; my timer\n[Timer]\n  sec = 30\nMIN= $1E\n\n[Other]\nFreq=1\n[ BEEP ]\nduration\t=\t80\nfreq=1000\n"
      "repeat= 007\nenabled=true\n[application]\nposition_y=400\nposition_x=-50";
  WriteWholeFile(IniPath(), edited);
  Load();
  EXPECT_TRUE(backend.MessageBoxes().empty());
  Save();
  // The load had normalised the values, so $1E comes back as 30 and 007 as 7, and "true", not
  // being exactly True, was read as off and is saved as False. The last line still has no line
  // end.
  EXPECT_EQ(ReadWholeFile(IniPath()),
            "; my timer\n[Timer]\n  sec = 30\nMIN= 30\n\n[Other]\nFreq=1\n[ BEEP ]\nduration\t=\t80\nfreq=1000\n"
            "repeat= 7\nenabled=False\n[application]\nposition_y=400\nposition_x=-50");
}

TEST_F(SettingsSave, WhatIsSavedLoadsBack) {
  SetView(300, 400, true, "5", "1000", "80", "25", "30");
  Save();
  // Wipes the view, so that the values checked below can only have come from the file.
  SetView(0, 0, false, "", "", "", "", "");
  Load();
  ExpectSettingsTextLoaded();
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(SettingsSave, EachValueGoesToTheFileOfTheWorkingDirectoryThroughItsOwnAccess) {
  WriteSetting("Beep", "Freq", "1");
  AnsiString value;
  ReadSetting("Beep", "Freq", value);
  EXPECT_EQ(value, "1");
  // The file is opened afresh for every value: a change in between is seen.
  WriteWholeFile(IniPath(), "[Beep]\nFreq=2\n");
  ReadSetting("Beep", "Freq", value);
  EXPECT_EQ(value, "2");
  fs::create_directory(dir.File("elsewhere"));
  fs::current_path(dir.File("elsewhere"));
  ReadSetting("Beep", "Freq", value);
  // "Error" is the text a read gives when it finds no such key, here because this directory has no
  // file.
  EXPECT_EQ(value, "Error");
}

// A save that would grow the file past the size limit fails, as any save that cannot be written:
// the user sees the error, the window stays, and the file keeps loading as it did.
TEST_F(SettingsSave, ASaveThatWouldPassTheSizeLimitFailsAndTheFileStillLoads) {
  // The semicolon opens a comment line, and the x's fill it until the file is exactly
  // kFileSizeLimit bytes long, which still loads. Seven of the values set below equal those in the
  // file; seconds of "300" in place of "30" add the one byte too many.
  const std::string text = SettingsText() + ";";
  WriteWholeFile(IniPath(), text + std::string(static_cast<std::size_t>(kFileSizeLimit) - text.size(), 'x'));
  SetView(300, 400, true, "5", "1000", "80", "25", "300");  // one byte more than the file holds
  ExpectSaveFails();
  Load();
  ExpectSettingsTextLoaded();
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

// Pinned to the POSIX file system: the suffix keeps them off the Windows runs.
using SettingsSavePosix = SettingsSave;

TEST_F(SettingsSavePosix, AReadOnlyFileRaisesTheWriteErrorAndStaysAsItWas) {
  WriteWholeFile(IniPath(), SettingsText());
  // Permissions are taken away only after the file is written. They do not bind the superuser, so
  // these tests need an ordinary account.
  fs::permissions(IniPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  SetView(1, 2, false, "9", "9", "9", "9", "9");
  ExpectSaveFails();
}

TEST_F(SettingsSavePosix, AReadOnlyDirectoryRaisesTheWriteErrorWithoutAFileAndRewritesAFileInPlace) {
  SetView(1, 2, false, "9", "9", "9", "9", "9");
  // Read and execute remain so that the directory can still be listed and its files opened;
  // without write permission no name can be added or removed.
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  ExpectSaveFails();  // no file is created

  fs::permissions(dir.Path(), fs::perms::owner_all);
  WriteWholeFile(IniPath(), SettingsText());
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // The file itself is still writable, so the save succeeds by writing into it, although no new
  // file can be made beside it.
  Save();
  EXPECT_EQ(ReadWholeFile(IniPath()), SettingsText({{"Position_X", "1"}, {"Position_Y", "2"}, {"Enabled", "False"},
                                                    {"Repeat", "9"}, {"Freq", "9"}, {"Duration", "9"},
                                                    {"Min", "9"}, {"Sec", "9"}}));
}

TEST_F(SettingsSavePosix, AFileThatBecomesReadOnlyDuringTheSaveGetsNoKeyAtAll) {
  WriteWholeFile(IniPath(), SettingsText());
  SetView(1, 2, false, "9", "9", "9", "9", "9");
  // The switch is read after the position has been set: the file becomes read-only there.
  view.OnSwitchRead = [this] { fs::permissions(IniPath(), fs::perms::owner_read); };
  // The position was already set when the file became read-only, yet it must not reach the file
  // either: a save stores all eight values or none.
  ExpectSaveFails();
  EXPECT_EQ(ReadWholeFile(IniPath()), SettingsText());
}

}  // namespace
